#include "import/stream/sheet/cell_content.h"

#include <cstring>

#include "import/dom/reader/section_stack.h"
#include "parser/html/lexer.h"

namespace stream {
namespace {

// On the document road such an element decides the cell's value, or vanishes with its text.
bool ChangesValue(const ElementStyle& element) {
    const cssengine::Attribute& style = *element.computed;
    const WStringView numberFormat = style.GetMsoNumberFormat();
    return Has(style.GetMsoIgnore(), cssengine::MsoIgnore::VgLayout) ||
           (!numberFormat.empty() && numberFormat != element.parent->computed->GetMsoNumberFormat());
}

// Most texts of cells are a few ASCII characters, which go into the text in one piece; any other text is decoded in
// full.
[[gnu::always_inline]] inline void AppendCellText(WString& text, std::string_view utf8) {
    constexpr size_t kMostShortUnits = 32;
    if (utf8.size() <= kMostShortUnits) {
        char16_t units[kMostShortUnits];
        size_t count = 0;
        // Eight bytes at a time while they are all ASCII, then one at a time.
        constexpr uint64_t kHighBits = 0x8080808080808080;
        for (uint64_t word; count + sizeof word <= utf8.size(); count += sizeof word) {
            std::memcpy(&word, utf8.data() + count, sizeof word);
            if (word & kHighBits)
                break;
            for (size_t i = 0; i < sizeof word; ++i)
                units[count + i] = static_cast<char16_t>(utf8[count + i]);
        }
        for (; count < utf8.size() && static_cast<unsigned char>(utf8[count]) < 0x80; ++count)
            units[count] = static_cast<char16_t>(utf8[count]);
        if (count == utf8.size())
            return void(text.append(units, count));
    }
    AppendWide(text, utf8);
}

}  // namespace

bool CellContent::Read(const Node& cell, ElementStyle& style, const HtmlLexer& lexer) {
    lexer_ = &lexer;
    text_.clear();
    runs_.clear();
    links_.clear();
    anchorNames_.clear();
    linkDepth_ = 0;
    StartRun(formats_.Of(style));
    // Most cells hold one text and nothing else, which takes the cell's own format and no run of its own.
    if (const Node* only = cell.firstChild; only && !only->next && only->IsText()) {
        AppendCellText(text_, lexer_->TextOf(*only));
        return true;
    }
    return Gather(cell, style);
}

bool CellContent::Gather(const Node& parent, ElementStyle& style) {
    size_t elements = 0;
    // The marks of notes stand between the sections of their children.
    SectionStack sections;
    for (const Node* child = parent.firstChild; child; child = child->next) {
        if (child->type == Node::Type::Section)
            sections.HandleSection(lexer_->TextOf(*child));
        else if (sections.DropsText())
            continue;
        else if (child->IsText())
            AppendText(*child, style);
        else if (child->IsElement() && !GatherElement(*child, style, elements++))
            return false;
    }
    return true;
}

bool CellContent::GatherElement(const Node& element, ElementStyle& parent, size_t place) {
    if (element.id == Html::Script)
        return true;
    if (element.id != Html::A && element.id != Html::B && element.id != Html::Span && element.id != Html::Font)
        return false;
    const RefPtr<ElementStyle> style = styles_.StyleOf(element, &parent, *lexer_, place);
    if (ChangesValue(*style))
        return false;
    StartRun(formats_.Of(*style));
    if (element.id != Html::A)
        return Gather(element, *style);
    NoteLink(element);
    ++linkDepth_;
    const bool gathered = Gather(element, *style);
    --linkDepth_;
    return gathered;
}

void CellContent::NoteLink(const Node& anchor) {
    // The document road takes the outermost anchor of a nest.
    if (linkDepth_ > 0)
        return;
    if (const AttrValue* href = anchor.AttributeNamed("href")) {
        const AttrValue* tip = anchor.AttributeNamed("title");
        links_.push_back({Utf8ToWide(href->value), tip ? Utf8ToWide(tip->value) : WString()});
    } else if (const AttrValue* name = anchor.AttributeNamed("name")) {
        anchorNames_.push_back(Utf8ToWide(name->value));
    }
}

void CellContent::AppendText(const Node& text, ElementStyle& style) {
    StartRun(formats_.Of(style));
    const size_t start = text_.size();
    AppendCellText(text_, lexer_->TextOf(text));
    // Office pages write a row of spaces as no-break spaces inside a marked span.
    if (style.id == Html::Span && style.computed->GetMsoSpacerun())
        std::replace(text_.begin() + static_cast<ptrdiff_t>(start), text_.end(), kNoBreakSpace, u' ');
}

CellFormat& CellContent::Format() const {
    return runs_.empty() ? formats_.None() : *runs_.front().format;
}

const RichRunsBuilder& CellContent::RunsOf(const ExecToken* value, CellFormat* cellFormat) {
    hostRuns_.Clear();
    const size_t textLength = IsStrToken(value) ? WStringView(msrGetStringResourceValue(value->string)).size() : 0;
    const XfFont* fontBefore = &formats_.RunFont(cellFormat);
    for (auto run = runs_.begin() + 1; run != runs_.end() && run->start < textLength; ++run) {
        const XfFont& font = formats_.RunFont(run->format);
        if (font != *fontBefore)
            hostRuns_.Add(run->start, font);
        fontBefore = &font;
    }
    return hostRuns_;
}

}  // namespace stream
