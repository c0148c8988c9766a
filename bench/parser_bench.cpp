// Times decoding and parsing of a page, with a receiver that does nothing and into a tree, against the time that
// `xmllint --html --noout` takes for the same file.
//
//     parser_bench [PAGE]      without a page, generated reports of 20,000 rows

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "base/io/files.h"
#include "parser/decode/utf8_conversion.h"
#include "parser/html/parse_html.h"
#include "support/measure.h"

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

void DecodeAndParse(const std::string& path, IKHtmlSax* receiver) {
    const KComPtr<IStream> page = OpenRegularFile(LocalToWide(path));
    KComPtr<IStream> utf8;
    if (FAILED(ConvertStreamToUtf8(page.Get(), utf8.Put())))
        throw std::runtime_error("cannot read " + path);
    ParseHtmlStream(*utf8, HtmlEncoding::Utf8, nullptr, receiver);
}

double MedianSeconds(const std::string& path, IKHtmlSax* receiver) {
    std::array<double, 5> times;
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        DecodeAndParse(path, receiver);
        time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Page {
    std::string name;
    std::string path;
    double xmllintSeconds = MeasureXmllint(path).seconds;
};

void Measure(const std::vector<Page>& pages, const char* way, IKHtmlSax* receiver) {
    for (const Page& page : pages) {
        const double seconds = MedianSeconds(page.path, receiver);
        std::printf("%-8s %-8s %8.1f ms  %.2f of xmllint  peak so far %ld MB\n", page.name.c_str(), way, seconds * 1000,
                    seconds / page.xmllintSeconds, PeakMegabytes());
    }
}

}  // namespace

int main(int count, char** arguments) {
    constexpr int kRows = 20000;
    const PageFolder folder;
    std::vector<Page> pages;
    if (count > 1) {
        pages.push_back({"page", arguments[1]});
    } else {
        pages.push_back({"plain", folder.Page(PageKind::Plain, kRows)});
        pages.push_back({"office", folder.Page(PageKind::Office, kRows)});
    }
    // Events first, so that the peak shown for them is their own.
    IdleReceiver receiver;
    Measure(pages, "events", &receiver);
    Measure(pages, "tree", nullptr);
}
