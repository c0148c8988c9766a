#include "import/stream/give_up_lookahead.h"

#include <system_error>

#include "import/dom/reader/page_start.h"
#include "import/stream/dispatcher.h"
#include "nvo/streams.h"
#include "parser/decode/utf8_conversion.h"
#include "parser/html/lexer.h"
#include "parser/html/parse_html.h"

namespace {

// Follows the parse as the importer does, as far as its give-ups at an element's start depend on the page alone.
class Watcher final : public IKHtmlSax {
public:
    Watcher(std::atomic<bool>& givesUp, const std::atomic<bool>& stopped) : givesUp_(givesUp), stopped_(stopped) {}

    void StartElement(const Node& element) override {
        if (!ShouldStop() && KHtmlDispath::GivesUpAt(element, sections_))
            Found();
    }
    void Text(const Node*) override { ShouldStop(); }
    void EndElement(const Node&) override { ShouldStop(); }
    void Comment(const Node&) override { ShouldStop(); }
    void Section(const Node& section) override {
        if (ShouldStop())
            return;
        if (!section.name.empty())
            return Found();
        sections_.HandleSection(lexer_->TextOf(section));
    }
    void CData(const Node&) override { Found(); }
    void SetLexer(HtmlLexer& lexer) override { lexer_ = &lexer; }

private:
    bool ShouldStop() {
        if (!stopped_.load(std::memory_order_relaxed))
            return false;
        lexer_->Stop();
        return true;
    }

    void Found() {
        givesUp_.store(true, std::memory_order_relaxed);
        lexer_->Stop();
    }

    std::atomic<bool>& givesUp_;
    const std::atomic<bool>& stopped_;
    HtmlLexer* lexer_ = nullptr;
    SectionStack sections_;
};

}  // namespace

GiveUpLookahead::GiveUpLookahead(WStringView path) : path_(path) {
    try {
        reader_ = std::thread([this] { Read(); });
    } catch (const std::system_error&) {
        // Without a thread, the importer reads on alone.
    }
}

GiveUpLookahead::~GiveUpLookahead() {
    stopped_.store(true, std::memory_order_relaxed);
    if (reader_.joinable())
        reader_.join();
}

bool GiveUpLookahead::Finish() {
    if (reader_.joinable())
        reader_.join();
    return givesUp_.load(std::memory_order_relaxed);
}

// The importer's reading of the page, from the same bytes: a failure to read is the importer's to find.
void GiveUpLookahead::Read() {
    try {
        KComPtr<IStream> file;
        KComPtr<IStream> page;
        UINT codePage = 0;
        if (FAILED(_XCreateStreamOnFile(path_.c_str(), STGM_SHARE_DENY_NONE, file.Put())) ||
            FAILED(ConvertStreamToUtf8(file.Get(), page.Put(), &codePage)) ||
            FAILED(page->Seek(static_cast<int64_t>(FindPageStart(*page)), STREAM_SEEK_SET, nullptr)))
            return;
        Watcher watcher(givesUp_, stopped_);
        ParseHtmlStream(*page, HtmlEncoding::Utf8, nullptr, &watcher);
    } catch (...) {
    }
}
