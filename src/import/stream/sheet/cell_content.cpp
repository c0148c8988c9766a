/*
 * Walks the node tree of a cell and flattens it into one string, with format runs that are offsets
 * into that string, and the links and anchor names met on the way. Gather and GatherElement call
 * each other down the tree, and a false from either ends the walk up to Read's caller, with the
 * results only partly filled. Each Read overwrites the results of the one before.
 */
#include "import/stream/sheet/cell_content.h"

#include <cstring>

#include "import/dom/reader/section_stack.h"
#include "import/dom/reader/wide_names.h"
#include "parser/html/lexer.h"

namespace stream {
namespace {

// Such an element decides the cell's value, or vanishes with its text, which only the cell read whole can tell.
bool ChangesValue(const ElementStyle& element) {
    // An inherited number format equals the parent's and changes nothing; a span that states
    // another one inside the cell does. The element needs a parent style, which is read without a
    // test.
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
    links_.clear();
    anchorNames_.clear();
    linkDepth_ = 0;
    // The text must be empty by now, so that the cell's own format starts at 0.
    StartRun(formats_.Of(style));
    // Most cells hold one text and nothing else, which takes the cell's own format and no run of its own.
    if (const Node* only = cell.firstChild; only && !only->next && only->IsText()) {
        AppendWideText(text_, lexer_->TextOf(*only));
        return true;
    }
    return Gather(cell, style);
}

bool CellContent::Gather(const Node& parent, ElementStyle& style) {
    size_t elements = 0;
    // The marks of notes stand between the sections of their children.
    SectionStack sections;
    for (const Node* child = parent.firstChild; child; child = child->next) {
        // Markers are handled before the test for dropped text, as the one that ends a dropped
        // section must still be seen.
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
    // An element of another kind, such as an image, fails the whole cell.
    if (element.id != Html::A && element.id != Html::B && element.id != Html::Span && element.id != Html::Font)
        return false;
    const RefPtr<ElementStyle> style = styles_.StyleOf(element, &parent, *lexer_, place);
    if (ChangesValue(*style))
        return false;
    StartRun(formats_.Of(*style));
    if (element.id != Html::A)
        return Gather(element, *style);
    // The link is noted before the depth goes up, or the outermost anchor would itself pass for a
    // nested one.
    NoteLink(element);
    ++linkDepth_;
    // The result is held back so that the depth is lowered on failure too.
    const bool gathered = Gather(element, *style);
    --linkDepth_;
    return gathered;
}

void CellContent::NoteLink(const Node& anchor) {
    // A nest of anchors links the cell to its outermost one.
    if (linkDepth_ > 0)
        return;
    // A target takes precedence: an anchor with both href and name is noted as a link only.
    if (const AttrValue* href = anchor.AttributeNamed("href")) {
        const AttrValue* tip = anchor.AttributeNamed("title");
        links_.push_back({Utf8ToWide(href->value), tip ? Utf8ToWide(tip->value) : WString()});
    } else if (const AttrValue* name = anchor.AttributeNamed("name")) {
        anchorNames_.push_back(Utf8ToWide(name->value));
    }
}

void CellContent::AppendText(const Node& text, ElementStyle& style) {
    // Started again for each text, since a child element may have changed the format in between.
    // In "ab", a bold "cd" and "ef", the bold run starts at 2, and "ef" returns to the parent's
    // format at 4.
    StartRun(formats_.Of(style));
    const size_t start = text_.size();
    AppendWideText(text_, lexer_->TextOf(text));
    // Only what was just appended, from `start` on, is treated as a space run.
    if (cells::IsSpaceRun(style.id == Html::Span, style.computed->GetMsoSpacerun()))
        cells::SpacesOfSpaceRun(text_, start);
}

CellFormat& CellContent::Format() const {
    return runs_.empty() ? formats_.None() : *runs_.front().format;
}

const RichRunsBuilder& CellContent::RunsOf(const ExecToken* value, CellFormat* cellFormat) {
    hostRuns_.Clear();
    const size_t textLength = IsStrToken(value) ? WStringView(msrGetStringResourceValue(value->string)).size() : 0;
    // The first run is left out, as it is the start of the cell. Runs calls this only with two
    // runs or more, so there is a first one to skip.
    hostRuns_.AddFontChanges(std::span(runs_).subspan(1), textLength, formats_.RunFont(cellFormat),
                             [&](CellFormat* format) -> const XfFont& { return formats_.RunFont(format); });
    return hostRuns_;
}

}  // namespace stream
