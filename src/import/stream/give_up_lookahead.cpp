#include "import/stream/give_up_lookahead.h"

#include "base/objects/small_blocks.h"
#include "import/dom/reader/page_start.h"
#include "import/stream/dispatcher.h"
#include "nvo/streams.h"
#include "parser/decode/encoding_detection.h"
#include "parser/html/lexer.h"
#include "parser/html/parse_html.h"
#include "win32/code_page.h"
#include "win32/com_object.h"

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

// The page as the lexer reads it, which ends where the lookahead is told to stop: a comment or a text of megabytes is
// one event, and the lexer reads it in many pieces.
class StoppingStream : public Implements<IStream> {
public:
    StoppingStream(IStream& page, const std::atomic<bool>& stopped) : page_(&page), stopped_(stopped) {}

    HRESULT Read(void* bytes, ULONG count, ULONG* read) override {
        if (!stopped_.load(std::memory_order_relaxed))
            return page_->Read(bytes, count, read);
        if (read)
            *read = 0;
        return S_FALSE;
    }
    HRESULT Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override {
        return page_->Seek(offset, origin, position);
    }
    HRESULT Stat(STATSTG* status) override { return page_->Stat(status); }

private:
    KComPtr<IStream> page_;
    const std::atomic<bool>& stopped_;
};

}  // namespace

GiveUpLookahead::GiveUpLookahead(WStringView path) : path_(path) {
    try {
        reader_ = std::thread([this] { Read(); });
    } catch (...) {
        // Without a thread, for whatever reason the system gives none, the importer reads on alone.
        failed_.store(true, std::memory_order_relaxed);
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

// The importer's reading of the page, from the same bytes. Whatever fails here, the file, the memory or the parse,
// ends only the lookahead, which then has found nothing: the importer reads on alone, and meets the failure itself
// where the page causes it.
void GiveUpLookahead::Read() {
    const small_blocks::HelperThread helper;
    try {
        KComPtr<IStream> file;
        if (FAILED(_XCreateStreamOnFile(path_.c_str(), STGM_SHARE_DENY_NONE, file.Put())))
            return failed_.store(true, std::memory_order_relaxed);
        // A page in another code page is decoded as it is read, not whole first as the importer does: that would take
        // as much memory again, and find nothing before the whole file is decoded. One that can only be decoded whole
        // is left to the importer alone.
        KComPtr<IStream> page;
        const HRESULT opened = OpenUtf8Stream(MakeComObject<StoppingStream>(*file, stopped_).Get(), page.Put());
        if (opened == S_FALSE)
            return;
        if (FAILED(opened))
            return failed_.store(true, std::memory_order_relaxed);
        if (FAILED(page->Seek(static_cast<int64_t>(FindPageStart(*page)), STREAM_SEEK_SET, nullptr)))
            return failed_.store(true, std::memory_order_relaxed);
        Watcher watcher(givesUp_, stopped_);
        ParseHtmlStream(*page, HtmlEncoding::Utf8, nullptr, &watcher);
    } catch (...) {
        failed_.store(true, std::memory_order_relaxed);
    }
}
