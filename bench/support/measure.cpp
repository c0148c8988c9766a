/*
 * Runs commands through the shell and takes the time and peak memory of each, and keeps the pages
 * they read in a temporary folder named after the process. A measurement repeats its command and
 * reports the run in the middle by time. Pages are written when first asked for and go with the
 * folder.
 */
#include "support/measure.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

// Within single quotes the shell leaves all but the quote itself alone, so a quote closes the
// string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Cost MeasureOnce(const std::vector<std::string>& command) {
    // A child starts with its parent's peak memory, so a small program in between does the measuring.
    std::string line = "exec /usr/bin/time -q -f %M -o /dev/fd/3";
    for (const std::string& word : command)
        line += ' ' + Quoted(word);
    // Redirections apply from left to right: descriptor 3 takes the pipe before standard output is
    // sent away, so only the memory figure comes back through popen.
    line += " 3>&1 >/dev/null 2>&1";

    const auto start = std::chrono::steady_clock::now();
    FILE* report = popen(line.c_str(), "r");
    long kilobytes = 0;
    const bool reported = report && std::fscanf(report, "%ld", &kilobytes) == 1;
    // pclose stands before the test of the number, so that the child is waited for even if it
    // reported nothing.
    if (!report || pclose(report) != 0 || !reported)
        throw std::runtime_error("failed: " + line);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), kilobytes / 1024.0};
}

}  // namespace

Cost MeasureCommand(const std::vector<std::string>& command, int runs) {
    std::vector<Cost> costs(runs);
    std::generate(costs.begin(), costs.end(), [&command] { return MeasureOnce(command); });
    std::sort(costs.begin(), costs.end(),
              [](const Cost& left, const Cost& right) { return left.seconds < right.seconds; });
    // The memory is that of the run with the median time, not a median of its own. There must be
    // at least one run.
    return costs[runs / 2];
}

Cost MeasureXmllint(const std::string& page) {
    return MeasureCommand({"xmllint", "--html", "--noout", "--nowarning", page});
}

PageFolder::PageFolder()
    : folder_(std::filesystem::temp_directory_path() / ("ovhtmrw-bench-" + std::to_string(getpid()))) {
    // A folder that already exists is refused, so pages left by another run are never measured.
    if (!std::filesystem::create_directory(folder_))
        throw std::runtime_error(folder_.string() + " is in the way");
}

PageFolder::~PageFolder() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string PageFolder::Page(PageKind kind, int rows) const {
    // Kind and row count settle what a page holds, so they make its name: Office with 20,000 rows
    // is 1-20000.htm.
    const std::string path =
        Path(std::to_string(static_cast<int>(kind)) + '-' + std::to_string(rows) +
             (kind == PageKind::Archive || kind == PageKind::ArchiveWithUnusedPart ? ".mht" : ".htm"));
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        WriteReportPage(kind, rows, out);
    }
    return path;
}
