// Parses any bytes as a page, into a tree and into events. The tree must keep its promises, and must be the same when
// the page arrives a few bytes at a time.

#include <cstdlib>
#include <set>

#include "base/objects/object_base.h"
#include "parser/html/parse_html.h"
#include "win32/stream.h"

namespace {

void Expect(bool condition) {
    if (!condition)
        std::abort();
}

// A source that can only be read forwards, in pieces of 1 to 13 bytes, so that tokens and
// characters get cut at many places.
class TrickleStream : public Implements<IStream> {
public:
    explicit TrickleStream(std::string_view bytes) : bytes_(bytes) {}

    // The size depends on what is left: 100 bytes give 1 + 100 % 13 = 10, then 90 give 13. The
    // count asked for is not looked at, so the buffer must hold at least 13 bytes. At the end the
    // read succeeds with zero bytes.
    HRESULT Read(void* bytes, ULONG, ULONG* read) override {
        *read = static_cast<ULONG>(bytes_.copy(static_cast<char*>(bytes), 1 + bytes_.size() % 13));
        bytes_.remove_prefix(*read);
        return S_OK;
    }
    HRESULT Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Seek(int64_t, STREAM_SEEK, uint64_t*) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG*) override { return E_NOTIMPL; }

private:
    std::string_view bytes_;
};

// Checks the node and what is under it, and appends all that they hold to `out`.
void Describe(const HtmlLexer& lexer, const Node& node, int depth, std::string& out) {
    Expect(depth <= kMaxTreeDepth);
    Expect(!node.IsText() || node.start < node.End());
    // Only tags are exempt from the range check; any other node that is not empty must end within
    // the lexer's text.
    Expect(node.IsTag() || node.start == node.End() || node.End() <= lexer.TextSize());
    Expect(!node.IsElement() || node.TagEntry());
    out.append(node.name).append("(").append(lexer.TextOf(node));
    std::set<std::string_view> names;
    for (const AttrValue* record = node.attributes; record; record = record->next) {
        // In a node with a tag entry no attribute name may come twice, server blocks aside. The
        // insertion happens inside the condition, so the condition must be evaluated even where
        // checks are switched off.
        Expect(!node.TagEntry() || record->IsServerBlock() || names.insert(record->name).second);
        out.append(record->name).append("=").append(record->value).append(" ");
    }
    for (const Node* child = node.firstChild; child; child = child->next)
        Describe(lexer, *child, depth + 1, out);
    out += ')';
}

std::string Describe(const HtmlLexer& lexer, const Node& node) {
    std::string out;
    Describe(lexer, node, 0, out);
    // One check at the end covers every name, text and attribute value gathered on the way.
    Expect(ValidUtf8Length(out) == out.size());
    return out;
}

// Reads all that it is sent, and stops the parse after so many events.
class Receiver final : public IKHtmlSax {
public:
    explicit Receiver(size_t mostEvents) : eventsLeft_(mostEvents) {}

    void StartElement(const Node& element) override { Read(&element); }
    void Text(const Node* text) override { Read(text); }
    // A real end tag is counted but not described; any other node that arrives here is read like
    // the rest.
    void EndElement(const Node& endTag) override { Read(endTag.IsEndTag() ? nullptr : &endTag); }
    void Comment(const Node& comment) override { Read(&comment); }
    void Section(const Node& section) override { Read(&section); }
    void CData(const Node& section) override { Read(&section); }
    void CellFinished(const Node& cell) override { Read(&cell); }
    // This must come before the first event, because Read uses the lexer without testing it.
    void SetLexer(HtmlLexer& lexer) override { lexer_ = &lexer; }

private:
    void Read(const Node* node) {
        Expect(eventsLeft_ > 0);
        if (node)
            Describe(*lexer_, *node);
        // Once the count is at zero the lexer is told to stop, and a further event would fail the
        // check above.
        if (--eventsLeft_ == 0)
            lexer_->Stop();
    }

    HtmlLexer* lexer_ = nullptr;
    size_t eventsLeft_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const auto whole = ParseHtmlText(page);
    const auto trickled = ParseHtmlStream(*rud::MakeObject<TrickleStream>(page));
    // Both descriptions hold names, text and attributes in tree order, so a difference in any of
    // them shows.
    Expect(Describe(*whole, whole->Root()) == Describe(*trickled, trickled->Root()));

    // The length of the input steers the run, so no byte of the page is spent on it. 32 bytes stop
    // the parse after 32 / 16 + 1 = 3 events; a length not divisible by 8 lets it run on.
    Receiver receiver(size % 8 == 0 ? size / 16 + 1 : SIZE_MAX);
    const auto streamed = ParseHtmlText(page, &receiver);
    Describe(*streamed, streamed->Root());

    if (size % 8 == 1) {
        // A length of 17 turns token mode on and 25 leaves it off; both pass encoding number 1.
        // The numbers run from 0 to 12.
        const ParseOptions options{
            .logicalEmphasis = true, .word2000 = true, .clean = true, .tokenMode = size % 16 == 1};
        const auto encoding = static_cast<HtmlEncoding>(size / 16 % 13);
        ParseHtmlStream(*rud::MakeObject<TrickleStream>(page), encoding, &options);
    }
    return 0;
}
