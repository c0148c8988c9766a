// The built command, with the plug-in that it loads.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/files.h"
#include "support/import.h"

namespace {

class Command : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };

    // The arguments are read by the shell, in the scratch folder.
    Outcome Run(const std::string& arguments) {
        const std::string line =
            "cd '" + folder.Path() + "' && >out 2>err '" + BuildPath("bin/ovhost") + "' " + arguments;
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), ReadFile(folder.Path("out")), ReadFile(folder.Path("err"))};
    }

    ScratchFolder folder;
    const std::string page = folder.Write("a.htm", "<table><tr><td>1</td><td>b</td></tr></table>");
};

TEST_F(Command, PrintsTheWorkbookOrItsSummary) {
    const Outcome whole = Run("import a.htm");
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out, ToJson(*ImportFile(page)));
    EXPECT_EQ(whole.err, "");
    EXPECT_EQ(Run("import --summary a.htm").out, "{\"sheets\": 1, \"cells\": 2, \"restarts\": 0}\n");
}

TEST_F(Command, ExportsABookAndCopiesARange) {
    using Cells = std::map<std::string, std::string>;
    EXPECT_EQ(Run("export a.htm saved.htm").status, 0);
    EXPECT_EQ(CellTexts(*ImportFile(folder.Path("saved.htm"))), (Cells{{"A1", "1"}, {"B1", "'b'"}}));
    EXPECT_EQ(Run("copy a.htm B1 copied.htm").status, 0);
    EXPECT_EQ(CellTexts(*ImportFile(folder.Path("copied.htm"))), (Cells{{"A1", "'b'"}}));
}

TEST_F(Command, WritesIntoAPipeInsteadOfReplacingIt) {
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    const int reader = open(folder.Path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Run("export a.htm saved.htm");
    EXPECT_EQ(Run("export a.htm pipe").status, 0);

    const std::string saved = ReadFile(folder.Path("saved.htm"));
    std::string piped(saved.size(), ' ');
    EXPECT_EQ(read(reader, piped.data(), piped.size()), std::ssize(piped));
    EXPECT_EQ(piped, saved);
    close(reader);
}

TEST_F(Command, AFailureIsOneLineThatNamesTheFile) {
    folder.Write("empty.htm", "");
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
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_EQ(outcome.err, message);
    }
}

TEST_F(Command, AWrongCommandLineEndsWithStatusTwo) {
    for (const char* arguments : {"", "open a.htm", "import", "import a.htm b.htm", "import --fast a.htm",
                                  "export a.htm", "copy a.htm nowhere b.htm"})
        EXPECT_EQ(Run(arguments).status, 2) << arguments;
    EXPECT_EQ(Run("--help").status, 0);
}

}  // namespace
