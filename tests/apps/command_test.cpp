// The built command, with the plug-in that it loads.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "support/files.h"
#include "support/import.h"
#include "support/written_page.h"

namespace {

#if defined(__has_feature)
// Where __has_feature exists it yields 0 or 1 at compile time; the answer only decides whether the
// valgrind test at the end is skipped.
constexpr bool kIsSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kIsSanitized = false;
#endif

// Runs the built program through a shell inside a fresh scratch folder, so relative names in the
// arguments and in the expected messages refer to that folder. It starts out with a.htm: one row
// with the number 1 in A1 and the text b in B1.
class Command : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };

    // The arguments are read by the shell, in the scratch folder; so are the settings, such as "TMPDIR=x".
    Outcome Run(const std::string& arguments, const std::string& settings = "") {
        // The redirections to out and err stand first, so a later one in the arguments, as in
        // "a.htm >/dev/full", replaces them. The settings stand right before the program, where
        // the shell takes "TMPDIR=x" as a variable for this run alone and another command, such as
        // valgrind, as a wrapper around the program.
        const std::string line =
            "cd '" + folder.Path() + "' && >out 2>err " + settings + " '" + BuildPath("bin/ovhost") + "' " + arguments;
        // The result is a wait status, not the exit code: a program that ends with 1 gives 256
        // here, and WEXITSTATUS turns that back into 1.
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), ReadFile(folder.Path("out")), ReadFile(folder.Path("err"))};
    }

    // Must stay declared before page, whose initialiser writes into this folder; members are
    // initialised in the order of their declaration.
    ScratchFolder folder;
    const std::string page = folder.Write("a.htm", "<table><tr><td>1</td><td>b</td></tr></table>");
};

TEST_F(Command, PrintsTheWorkbookOrItsSummary) {
    const Outcome whole = Run("import a.htm");
    EXPECT_EQ(whole.status, 0);
    // The expected text comes from importing the same page inside the test, so this checks that
    // the command prints the library's JSON and nothing around it.
    EXPECT_EQ(whole.out, ToJson(*ImportFile(page)));
    EXPECT_EQ(whole.err, "");
    EXPECT_EQ(Run("import --summary a.htm").out, "{\"sheets\": 1, \"cells\": 2, \"restarts\": 0}\n");
}

TEST_F(Command, ExportsABookAndCopiesARange) {
    using Cells = std::map<std::string, std::string>;
    EXPECT_EQ(Run("export a.htm saved.htm").status, 0);
    EXPECT_EQ(CellTexts(*ImportFile(folder.Path("saved.htm"))), (Cells{{"A1", "1"}, {"B1", "'b'"}}));
    EXPECT_EQ(Run("copy a.htm B1 copied.htm").status, 0);
    // The copied cell B1 lands in A1: a copy starts at the top left corner of the new page, not at
    // the address it was taken from.
    EXPECT_EQ(CellTexts(*ImportFile(folder.Path("copied.htm"))), (Cells{{"A1", "'b'"}}));
}

TEST_F(Command, WritesIntoAPipeInsteadOfReplacingIt) {
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    // Without O_NONBLOCK this open would wait for a writer, and the command that writes starts
    // only later. With a reader already there, the command's own open does not have to wait
    // either.
    const int reader = open(folder.Path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // An ordinary export of the same page supplies the bytes, and their number, that the pipe
    // should deliver.
    Run("export a.htm saved.htm");
    EXPECT_EQ(Run("export a.htm pipe").status, 0);

    const std::string saved = ReadFile(folder.Path("saved.htm"));
    std::string piped(saved.size(), ' ');
    // The command has ended by now, but its bytes wait in the pipe because this end stayed open.
    // The page has to fit into the pipe's buffer, as nobody reads while the command runs; a much
    // larger one would block it for good.
    EXPECT_EQ(read(reader, piped.data(), piped.size()), std::ssize(piped));
    EXPECT_EQ(piped, saved);
    close(reader);
}

TEST_F(Command, AFailureIsOneLineThatNamesTheFile) {
    folder.Write("empty.htm", "");
    // The closing boundary follows the headers at once, so the archive has no part to unpack.
    folder.Write("cut.mht", "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"b\"\r\n\r\n--b--\r\n");
    const std::pair<const char*, const char*> cases[] = {
        {"absent.htm", "ovhost: absent.htm: no such file\n"},
        {"empty.htm", "ovhost: empty.htm: the file is empty\n"},
        {"tmp", "ovhost: tmp: is a folder\n"},
        {"/dev/zero", "ovhost: /dev/zero: is not a regular file\n"},
        {"cut.mht", "ovhost: cut.mht: needs too much memory, or is an archive with nothing to unpack\n"},
        {"a.htm >/dev/full", "ovhost: a.htm: the workbook could not be written to standard output\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = Run(std::string("import ") + arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        // For /dev/full this holds because the arguments send the output past the file; for the
        // others it shows that nothing is printed before the failure is found.
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_EQ(outcome.err, message);
    }
}

TEST_F(Command, ASaveThatFailsNamesTheCause) {
    // The owner may list and enter this folder but not write, so a new file in it is refused.
    ASSERT_EQ(mkdir(folder.Path("locked").c_str(), S_IRUSR | S_IXUSR), 0);
    // A vector, not an array as in the other tests, because one case is added below only for
    // ordinary users.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"export a.htm tmp", "ovhost: tmp: is a folder\n"},
        {"export a.htm absent/out.htm", "ovhost: absent/out.htm: no such folder\n"},
        {"copy a.htm A1 a.htm/out.htm", "ovhost: a.htm/out.htm: a part of the path is not a folder\n"},
        // A folder that is there, though the system answers as if it were not.
        {"export a.htm /proc/out.htm",
         "ovhost: /proc/out.htm: the folder /proc cannot be written: it takes no new files\n"},
    };
    // The administrator writes into any folder that is not read-only.
    if (geteuid() != 0)
        cases.push_back({"export a.htm locked/out.htm",
                         "ovhost: locked/out.htm: the folder locked cannot be written: permission denied\n"});
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_EQ(outcome.err, message);
    }
}

TEST_F(Command, APictureFolderThatCannotBeUsedIsNamedWithTheReason) {
    folder.Write("p.png", PngHeader(8, 6));
    // The page has to refer to a picture, since the export is expected to fail over the pictures
    // folder.
    folder.Write("p.htm", "<table><tr><td>a<td><img src=p.png></table>");
    // Puts a regular file at the very path where the pictures folder would be, nvohtml below
    // TMPDIR.
    folder.Write("file/nvohtml", "in the way");
    ASSERT_EQ(mkdir(folder.Path("other").c_str(), S_IRWXU), 0);
    ASSERT_EQ(mkdir(folder.Path("other/nvohtml").c_str(), S_IRWXU), 0);
    const std::string temp = folder.Path();
    std::vector<std::pair<std::string, std::string>> cases = {
        {"file", "the pictures folder " + temp + "/file/nvohtml is not a folder; TMPDIR chooses another"},
        {"absent", "the pictures folder " + temp + "/absent/nvohtml cannot be made: no such folder " + temp +
                       "/absent; TMPDIR chooses another"},
    };
    // Only the administrator can give a folder to another user.
    constexpr uid_t kSomeoneElse = 4242;
    // The case is added only if chown succeeded, which even the administrator may be denied, for
    // instance in a container. Otherwise the folder would still belong to the user who runs the
    // command, and no such message would come.
    if (geteuid() == 0 && chown(folder.Path("other/nvohtml").c_str(), kSomeoneElse, kSomeoneElse) == 0)
        cases.push_back({"other", "the pictures folder " + temp +
                                      "/other/nvohtml belongs to another user; TMPDIR chooses another"});
    for (const auto& [temporary, message] : cases) {
        const Outcome outcome = Run("export p.htm out.htm", "TMPDIR='" + folder.Path(temporary) + "'");
        EXPECT_EQ(outcome.status, 1) << temporary;
        EXPECT_EQ(outcome.err, "ovhost: out.htm: " + message + "\n");
        // The failure must leave no page behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(folder.Path("out.htm"))) << temporary;
    }
}

TEST_F(Command, ACopyEndsWhereTheUsedRangeEnds) {
    folder.Write("b.htm", "<table><tr><td>1<td>2<tr><td>3<td>4</table>");
    // These two copies, whose ranges end exactly at the last used cell B2, are the pages that the
    // larger ranges must reproduce.
    ASSERT_EQ(Run("copy b.htm A1:B2 used.htm").status, 0);
    ASSERT_EQ(Run("copy b.htm B2:B2 corner.htm").status, 0);
    // The first range is a whole sheet, 1048576 rows by 16384 columns, the second is one row short
    // of it, and the others stop earlier in rows, columns or both, so the cut cannot depend on
    // recognising a full sheet. B2:ZZ70000 starts inside the table and leaves the single cell B2.
    const std::pair<const char*, const char*> cases[] = {
        {"A1:XFD1048576", "used.htm"}, {"A1:XFD1048575", "used.htm"}, {"A1:G100000", "used.htm"},
        {"A1:B1048575", "used.htm"},   {"B2:ZZ70000", "corner.htm"},
    };
    for (const auto& [range, expected] : cases) {
        const Outcome outcome = Run(std::string("copy b.htm ") + range + " out.htm");
        EXPECT_EQ(outcome.status, 0) << range;
        EXPECT_EQ(outcome.err, "") << range;
        // Pages of a sea of empty cells would not be worth printing.
        const std::string copied = ReadFile(folder.Path("out.htm"));
        EXPECT_EQ(copied.size(), ReadFile(folder.Path(expected)).size()) << range;
        EXPECT_TRUE(copied == ReadFile(folder.Path(expected))) << range;
    }
}

TEST_F(Command, AWrongCommandLineEndsWithStatusTwoAndOneLine) {
    // In turn: no command, an unknown one, too few names, too many, an unknown option, a missing
    // target and a range that is no address.
    for (const char* arguments : {"", "open a.htm", "import", "import a.htm b.htm", "import --fast a.htm",
                                  "export a.htm", "copy a.htm nowhere b.htm"}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        // The pattern has to match the whole text, so a second line of output would fail here.
        EXPECT_THAT(outcome.err, testing::MatchesRegex("ovhost: [^\n]+\n")) << arguments;
    }
    const Outcome unknown = Run("frob x");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "ovhost: unknown command frob; the commands are import, export and copy\n");
    EXPECT_EQ(Run("--help").status, 0);
    const Outcome version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, testing::MatchesRegex("ovhost [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(version.err, "");
}

// The command leaves the workbook to the end of the process on purpose; a leak check must still find it.
TEST_F(Command, TheWorkbookIsNotLost) {
    // Valgrind cannot run a program built with the address sanitizer, so such a build leaves this
    // check out.
    if (kIsSanitized)
        GTEST_SKIP() << "the sanitizers keep their own account of memory";
    if (std::system("command -v valgrind >/dev/null") != 0)
        GTEST_SKIP() << "valgrind is not installed";
    // With --quiet, valgrind writes nothing to err unless it finds something. Only blocks that no
    // pointer reaches any more count as definite and turn the status into 3; a workbook that is
    // still referred to at the end keeps it at 0.
    const Outcome outcome =
        Run("import a.htm", "valgrind --quiet --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=3");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
}

}  // namespace
