#include "import/stream/sheet/cell_content.h"

#include "parser/html/lexer.h"

namespace stream {
namespace {

bool IsContent(const Node& node) {
    return node.IsText() || node.IsElement();
}

bool HasOneChild(const Node& parent) {
    int count = 0;
    for (const Node* child = parent.firstChild; child && count < 2; child = child->next)
        count += IsContent(*child);
    return count == 1;
}

// On the document road such an element decides the cell's value, or vanishes with its text.
bool ChangesValue(const ElementStyle& element) {
    const cssengine::Attribute& style = *element.computed;
    const WStringView numberFormat = style.GetMsoNumberFormat();
    return Has(style.GetMsoIgnore(), cssengine::MsoIgnore::VgLayout) ||
           (!numberFormat.empty() && numberFormat != element.parent->computed->GetMsoNumberFormat());
}

}  // namespace

bool CellContent::Read(const Node& cell, ElementStyle& style, const HtmlLexer& lexer) {
    lexer_ = &lexer;
    text_.clear();
    runs_.clear();
    format_ = &formats_.Of(style);
    return Gather(cell, style, HasOneChild(cell));
}

bool CellContent::Gather(const Node& parent, ElementStyle& style, bool holdsAllText) {
    for (const Node* child = parent.firstChild; child; child = child->next) {
        if (child->IsText())
            AppendText(*child, style);
        else if (child->IsElement() && !GatherElement(*child, style, holdsAllText))
            return false;
    }
    return true;
}

bool CellContent::GatherElement(const Node& element, ElementStyle& parent, bool holdsAllText) {
    if (element.id == Html::Script)
        return true;
    if (element.id != Html::A && element.id != Html::B && element.id != Html::Span && element.id != Html::Font)
        return false;
    const RefPtr<ElementStyle> style = styles_.StyleOf(element, &parent, *lexer_);
    if (ChangesValue(*style) || (holdsAllText && !HasOneChild(element)))
        return false;
    if (holdsAllText)
        format_ = &formats_.Of(*style);
    return Gather(element, *style, holdsAllText);
}

void CellContent::AppendText(const Node& text, ElementStyle& style) {
    const size_t start = text_.size();
    AppendWide(text_, lexer_->TextOf(text));
    // Office pages write a row of spaces as no-break spaces inside a marked span.
    if (style.id == Html::Span && style.computed->GetMsoSpacerun())
        std::replace(text_.begin() + static_cast<ptrdiff_t>(start), text_.end(), kNoBreakSpace, u' ');

    const XfFont* font = &formats_.Of(style).record.ownFont;
    const XfFont* fontBefore = runs_.empty() ? &format_->record.ownFont : runs_.back().font;
    if (font != fontBefore && text_.size() > start && *font != *fontBefore)
        runs_.push_back({start, font});
}

RichRuns CellContent::Runs(size_t textLength) {
    hostRuns_.Clear();
    for (const Run& run : runs_) {
        if (run.start < textLength)
            hostRuns_.Add(run.start, *run.font);
    }
    return hostRuns_.Record();
}

}  // namespace stream
