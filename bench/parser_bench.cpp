// Times decoding and parsing of a page, with a receiver that does nothing and into a tree, against the time that
// `xmllint --html --noout` takes for the same file.
//
//     parser_bench PAGE

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <limits>

#include "frame/base/files.h"
#include "parser/decode/utf8_conversion.h"
#include "parser/html/parse_html.h"

namespace {

class IdleReceiver final : public IKHtmlSax {
public:
    void StartElement(const Node&) override {}
    void Text(const Node*) override {}
    void EndElement(const Node&) override {}
    void Comment(const Node&) override {}
    void Section(const Node&) override {}
    void CData(const Node&) override {}
    void SetLexer(HtmlLexer&) override {}
};

bool DecodeAndParse(const char* path, IKHtmlSax* receiver) {
    const KComPtr<IStream> page = OpenRegularFile(LocalToWide(path));
    KComPtr<IStream> utf8;
    return SUCCEEDED(ConvertStreamToUtf8(page.Get(), utf8.Put())) &&
           ParseHtmlStream(*utf8, HtmlEncoding::Utf8, nullptr, receiver);
}

bool RunXmllint(const char* path) {
    const char* arguments[] = {"xmllint", "--html", "--noout", "--nowarning", path, nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// The best of a few runs, in milliseconds. Ends the program when the job fails.
template <class Job>
double BestTime(const char* name, Job job) {
    constexpr int kRuns = 5;
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!job()) {
            std::fprintf(stderr, "parser_bench: %s failed\n", name);
            std::exit(EXIT_FAILURE);
        }
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        best = std::min(best, time.count());
    }
    return best;
}

void Report(const char* name, double time, double yardstick) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-8s %8.1f ms  %.2f of xmllint  peak so far %ld MB\n", name, time, time / yardstick,
                usage.ru_maxrss / 1024);
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: parser_bench PAGE\n", stderr);
        return 2;
    }
    const char* const path = arguments[1];
    const double yardstick = BestTime("xmllint", [&] { return RunXmllint(path); });
    std::printf("%-8s %8.1f ms\n", "xmllint", yardstick);
    IdleReceiver receiver;
    Report("events", BestTime("events", [&] { return DecodeAndParse(path, &receiver); }), yardstick);
    Report("tree", BestTime("tree", [&] { return DecodeAndParse(path, nullptr); }), yardstick);
    return 0;
}
