// Whole runs of ovhost, against what xmllint needs only to parse the same page.

#include <cstdio>

#include "support/measure.h"

namespace {

constexpr int kRows = 20'000;
constexpr int kRowsOfHugePage = 1'000'000;
// The document road holds a whole page, so its large page is a fifth of the streamed one.
constexpr int kRowsOfLargeDocument = 200'000;
constexpr int kRowsBesideUnusedPart = 4'000;

struct Job {
    const char* name;
    PageKind page;
    bool saves = false;
};

// The order matters: main takes the first two entries for the huge page and the third for the
// large document.
constexpr Job kJobs[] = {
    {"stream-plain", PageKind::Plain}, {"stream-office", PageKind::Office}, {"document", PageKind::OfficeWithBlock},
    {"archive", PageKind::Archive},    {"export", PageKind::Office, true},  {"stream-report", PageKind::Settled},
};

// Runs the ovhost that lies beside this benchmark. The page is made before the timing starts, and
// an import prints only its counts, so that writing the whole workbook as JSON is not part of the
// figure.
Cost Measure(const Job& job, int rows, const PageFolder& folder, int runs = 5) {
    const std::string ovhost = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ovhost");
    const std::string page = folder.Page(job.page, rows);
    if (job.saves)
        return MeasureCommand({ovhost, "export", page, folder.Path("saved.htm")}, runs);
    return MeasureCommand({ovhost, "import", "--summary", page}, runs);
}

}  // namespace

int main() {
    // Lives through all the measurements, so that a job and its yardstick read the same generated
    // file.
    const PageFolder folder;
    std::printf("%d cells      seconds      MB   against xmllint: time  memory   4 times the rows\n",
                kRows * kReportColumns);
    for (const Job& job : kJobs) {
        // xmllint cannot read an archive, so the archive job is set against the Office page, which
        // is what the archive wraps.
        const Cost yardstick =
            MeasureXmllint(folder.Page(job.page == PageKind::Archive ? PageKind::Office : job.page, kRows));
        const Cost cost = Measure(job, kRows, folder);
        // The last column divides the time for 20,000 rows by that for 5,000. Time that grows in
        // step with the rows gives about 4, a fixed start-up cost pulls it below, and faster
        // growth pushes it above.
        std::printf("%-16s %8.2f %7.0f %22.2fx %6.2fx %17.1fx\n", job.name, cost.seconds, cost.megabytes,
                    cost.seconds / yardstick.seconds, cost.megabytes / yardstick.megabytes,
                    cost.seconds / Measure(job, kRows / 4, folder).seconds);
    }

    std::printf("\n%d cells\n", kRowsOfHugePage * kReportColumns);
    for (const Job& job : {kJobs[0], kJobs[1]}) {
        // One run each, so these figures are not medians.
        const Cost cost = Measure(job, kRowsOfHugePage, folder, 1);
        std::printf("%-16s %8.2f %7.0f\n", job.name, cost.seconds, cost.megabytes);
    }

    std::printf("\n%d cells%40s\n", kRowsOfLargeDocument * kReportColumns, "against xmllint: time  memory");
    const Job& document = kJobs[2];
    // Yardstick and job share the page here too, but the job's figure comes from one run and that
    // of xmllint from the usual five.
    const Cost large = Measure(document, kRowsOfLargeDocument, folder, 1);
    const Cost largeYardstick = MeasureXmllint(folder.Page(document.page, kRowsOfLargeDocument));
    std::printf("%-16s %8.2f %7.0f %22.2fx %6.2fx\n", document.name, large.seconds, large.megabytes,
                large.seconds / largeYardstick.seconds, large.megabytes / largeYardstick.megabytes);

    // The part is decoded into its file as it is read, so the archive costs what its page costs.
    std::printf("\n%d cells in an archive beside a part of %zu MB that the page does not show\n",
                kRowsBesideUnusedPart * kReportColumns, kUnusedPartBytes >> 20);
    const Cost cost = Measure({"archive", PageKind::ArchiveWithUnusedPart}, kRowsBesideUnusedPart, folder, 1);
    std::printf("%-16s %8.2f %7.0f\n", "archive", cost.seconds, cost.megabytes);
}
