#include "import/stream/dispatcher.h"

#include "import/cells/declared_value.h"
#include "import/dom/reader/conditional_comment.h"
#include "import/road/document_road.h"
#include "parser/html/lexer.h"

using stream::ValueRule;

namespace {

enum class Role {
    Unsupported,
    // Has an end, and holds rows or cells or is a cell.
    Container,
    Inline,
    // Closed at once: it has no content, or none but its text.
    Empty,
    StyleSource,
    // Neither shows nor styles anything.
    Unseen,
};

Role RoleOf(RFNodeID id) {
    switch (id) {
    case Html::Html:
    case Html::Body:
    case Html::Div:
    case Html::NoScript:
    case Html::Table:
    case Html::ColGroup:
    case Html::THead:
    case Html::TBody:
    case Html::Tr:
    case Html::Td:
    case Html::Th:
        return Role::Container;
    case Html::A:
    case Html::B:
    case Html::Span:
    case Html::Font:
        return Role::Inline;
    case Html::Br:
    case Html::Col:
        return Role::Empty;
    case Html::Style:
    case Html::Link:
        return Role::StyleSource;
    case Html::Head:
    case Html::Title:
    case Html::Meta:
    case Html::Script:
        return Role::Unseen;
    default:
        return Role::Unsupported;
    }
}

bool IsCell(RFNodeID id) {
    return id == Html::Td || id == Html::Th;
}

bool MayHold(RFNodeID parent, RFNodeID child) {
    switch (child) {
    case Html::Html:
        return parent == RFNodeID::None;
    case Html::Body:
        return parent == Html::Html;
    case Html::NoScript:
        return parent == Html::Body;
    case Html::Div:
        return parent == Html::Body || parent == Html::Div;
    case Html::Table:
        return parent == Html::Body || parent == Html::Div || IsCell(parent);
    case Html::Tr:
        return parent == Html::Table || parent == Html::THead || parent == Html::TBody;
    case Html::Td:
    case Html::Th:
        return parent == Html::Tr;
    default:
        return parent == Html::Table;
    }
}

bool IsBlank(std::string_view utf8) {
    return std::ranges::all_of(Utf8ToWide(utf8), [](char16_t c) { return IsSpace(c) || c == kNoBreakSpace; });
}

// The table itself has left the tree by the time its cell is finished.
bool HoldsOnlyItsTable(const Node& cell) {
    for (const Node* child = cell.firstChild; child; child = child->next) {
        if (child->IsText() || (child->IsElement() && child->id != Html::Br && child->id != Html::Table))
            return false;
    }
    return !stream::HasSpans(cell);
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
}

void AppendStartTag(std::string& out, const Node& element) {
    // The parser lists the attributes backwards.
    std::vector<const AttrValue*> attributes;
    for (const AttrValue* attribute = element.attributes; attribute; attribute = attribute->next)
        attributes.push_back(attribute);
    out += '<';
    out += element.name;
    for (auto attribute = attributes.rbegin(); attribute != attributes.rend(); ++attribute) {
        out += ' ';
        out += (*attribute)->name;
        if ((*attribute)->HasValue()) {
            out += "=\"";
            AppendEscaped(out, (*attribute)->value);
            out += '"';
        }
    }
    out += '>';
}

}  // namespace

KHtmlDispath::KHtmlDispath(IKBookImporter& importer, const FilterMedium& source, IOVModuleCreateHelper& factory)
    : writer_(importer, source, factory, styles_) {}

void KHtmlDispath::SetBaseUrl(WStringView url) {
    styles_.SetBaseUrl(url);
    baseUrl_ = url;
}

void KHtmlDispath::Abort() {
    ok_ = false;
    if (lexer_)
        lexer_->Stop();
}

void KHtmlDispath::Require(bool condition) {
    if (!condition)
        Abort();
}

bool KHtmlDispath::IsInCell() const {
    return !open_.empty() && IsCell(open_.back().id);
}

void KHtmlDispath::NoteHeadElement(const Node& element) {
    if (writer_.HasHead())
        return;
    if (element.id == Html::Html || element.id == Html::Head || element.id == Html::Body || element.id == Html::Link)
        AppendStartTag(head_, element);
}

void KHtmlDispath::WriteHead() {
    if (!hasSeenBody_)
        head_ += "<body>";
    head_ += "</body></html>";
    // The part of the page before the first table, with an empty body, goes through the document road.
    const RefPtr<RFDocument> head = ReadPageHead(head_, baseUrl_);
    if (!head)
        return Abort();
    writer_.WriteHead(*head);
    head_ = {};
}

bool KHtmlDispath::GivesUpAt(const Node& element, const SectionStack& sections) {
    if (RoleOf(element.id) == Role::Unsupported)
        return true;
    if (!IsCell(element.id))
        return stream::HasSpans(element);
    return !element.implicit && !sections.SkipsElements() && stream::SpansRowsAndColumns(element);
}

void KHtmlDispath::StartElement(const Node& element) {
    if (!ok_)
        return;
    if (lookaheadGivesUp_ && lookaheadGivesUp_->load(std::memory_order_relaxed))
        return Abort();
    // A section of notes is no part of the sheet: its elements and its text are dropped.
    if (sections_.DropsText())
        return;
    if (!IsCell(element.id) && stream::HasSpans(element))
        return Abort();
    NoteContent(element);
    NoteHeadElement(element);
    NoteLeafChild(element);
    switch (RoleOf(element.id)) {
    case Role::Unsupported:
        return Abort();
    case Role::Container:
        return Open(element);
    case Role::Inline:
        return StartInline(element);
    case Role::Empty:
        return StartEmptyElement(element);
    case Role::StyleSource:
        return StartStyleSource(element);
    case Role::Unseen:
        // After a body, a head makes the parser start the page again.
        return Require(!sections_.SkipsElements() && (element.id != Html::Head || !hasSeenBody_));
    }
}

[[gnu::always_inline]] inline void KHtmlDispath::NoteContent(const Node& node) {
    if (open_.empty() || IsInCell())
        return;
    open_.back().isEmpty = false;
    // Outside the tables, an inline element that holds anything is a cell of the sheet, which this road cannot place.
    Require(RoleOf(node.parent->id) != Role::Inline);
}

void KHtmlDispath::NoteChild(const Node& child, Lands lands) {
    if (open_.empty() || child.depth != open_.size() + 1 || sections_.SkipsElements())
        return;
    OpenElement& parent = open_.back();
    // The mark of a section may leave nothing in the parser's tree.
    parent.keepsChild = parent.keepsChild || child.type != Node::Type::Section;
    if (lands == Lands::InPlace)
        parent.content.Note(child.type == Node::Type::Comment ? RFNodeID::Comment : child.id);
    else if (lands == Lands::Unknown)
        parent.content.NoteUnknown();
}

void KHtmlDispath::NoteLeafChild(const Node& element) {
    const Role role = RoleOf(element.id);
    if (role != Role::Unseen && role != Role::StyleSource && role != Role::Empty)
        return;
    // The document road moves a title or a style into the head.
    const bool isMoved = element.id == Html::Title || element.id == Html::Style;
    NoteChild(element, isMoved ? Lands::InHead : Lands::InPlace);
}

// The parser ends an inline element where a table begins, and opens it again inside each cell. It mostly drops the
// empty one; one that stays takes up a row of the sheet.
void KHtmlDispath::StartInline(const Node& element) {
    if (IsInCell())
        return;
    Require(!open_.empty() && open_.back().id == Html::Body && !sections_.SkipsElements());
    if (!beforeLooseInline_)
        beforeLooseInline_ = element.previous;
}

void KHtmlDispath::StartStyleSource(const Node& element) {
    Require(!sections_.SkipsElements() && !(element.id == Html::Link && tables_.HasSeenTable()));
    if (ok_ && element.id == Html::Link)
        styles_.FollowLink(element, *lexer_);
}

void KHtmlDispath::AddStyleSheet(std::string_view text) {
    // A style sheet reaches the cells before it too, and those were written already.
    if (writer_.HasHead())
        return Abort();
    head_.append("<style>").append(text).append("</style>");
    styles_.AddStyleSheet(Utf8ToWide(text));
}

void KHtmlDispath::StartEmptyElement(const Node& element) {
    if (open_.empty())
        return Abort();
    if (element.id == Html::Br)
        open_.back().holdsBreak = true;
    if (element.id != Html::Col || sections_.SkipsElements())
        return;
    if (!tables_.IsInTable() || element.depth != open_.size() + 1 || !open_.back().style)
        return Abort();
    OpenElement& table = open_.back();
    writer_.SetColumns(element, *styles_.StyleOf(element, table.style.Get(), *lexer_, table.children++)->computed);
}

[[gnu::always_inline]] inline void KHtmlDispath::Open(const Node& element) {
    // A row is the only element that may end without its end tag.
    if (element.id == Html::Tr && element.depth == open_.size() && open_.back().id == Html::Tr)
        Close();
    OpenElement* parent = open_.empty() ? nullptr : &open_.back();
    if (element.depth != open_.size() + 1 || !MayHold(parent ? parent->id : RFNodeID::None, element.id) ||
        lexer_->HasUnsentContent())
        return Abort();

    if (std::exchange(beforeLooseInline_, std::nullopt).value_or(element.previous) != element.previous)
        return Abort();

    RefPtr<stream::ElementStyle> style;
    if (!sections_.SkipsElements()) {
        if (parent && !parent->style)
            return Abort();
        if (parent)
            parent->holdsBlock = true;
        style =
            styles_.StyleOf(element, parent ? parent->style.Get() : nullptr, *lexer_, parent ? parent->children++ : 0);
        Begin(element, *style);
    }
    open_.push_back({element.id, std::move(style)});
}

[[gnu::always_inline]] inline void KHtmlDispath::Begin(const Node& element, stream::ElementStyle& style) {
    if (element.id == Html::Tr) {
        tables_.OnRowStart();
        Require(SUCCEEDED(writer_.BeginRow(element, style)));
    } else if (element.id == Html::Table) {
        BeginTable(element, style);
    } else if (element.id == Html::Body) {
        Require(!std::exchange(hasSeenBody_, true));
    } else if (element.id == Html::Html) {
        const AttrValue* prefix = element.AttributeNamed("xmlns:x");
        isExcelPage_ = prefix && Utf8ToWide(prefix->value) == kExcelNamespace;
    }
}

void KHtmlDispath::BeginTable(const Node& table, const stream::ElementStyle& style) {
    // A nested table gives the cells around it the borders and sizes of its own, which only the document road lays
    // out.
    if (tables_.IsInTable())
        return Abort();
    if (!writer_.HasHead())
        WriteHead();
    if (!ok_)
        return;
    const bool isText = isExcelPage_ && table.AttributeNamed("x:str");
    if (!tables_.OnTableStart(isText))
        return Abort();
    const ValueRule excelRule = isText            ? ValueRule::Text
                                : showsTextAlone_ ? ValueRule::ByShownText
                                                  : ValueRule::ByNumberFormat;
    Require(writer_.BeginTable(isExcelPage_ ? excelRule : ValueRule::Recognise,
                               shown_text::SeparatorsOfTable(style.computed.Get())));
}

void KHtmlDispath::CellFinished(const Node& cell) {
    if (!ok_)
        return;
    if (!IsInCell() || cell.depth != open_.size())
        return Abort();
    stream::ElementStyle* style = open_.back().style.Get();
    // The parser gives every empty row a cell, which has no end tag.
    if (cell.implicit && !cell.firstChild)
        return Close();
    if (!style)
        return;
    if (tables_.IsTopLevel() && tables_.IsNested())
        return Require(open_.back().holdsBlock && HoldsOnlyItsTable(cell));

    const stream::CellAttributes attributes(cell);
    const std::optional<stream::CellSpans> spans = stream::ReadCellSpans(attributes, *style->computed);
    Require(spans && (spans->IsSingle() || tables_.IsTopLevel()) && tables_.OnCell() &&
            SUCCEEDED(writer_.WriteCell(cell, attributes, *style, *spans, *lexer_)));
}

void KHtmlDispath::Text(const Node* text) {
    if (!ok_ || !text || sections_.DropsText())
        return;
    const RFNodeID parent = text->parent->id;
    if (parent == Html::Style)
        return AddStyleSheet(lexer_->TextOf(*text));
    if (RoleOf(parent) == Role::Unseen)
        return;
    if (!IsInCell())
        return Abort();
    // A section for browsers keeps its text for the sheet, but not the elements that place it.
    if (const bool isCellSkipped = !open_.back().style; isCellSkipped || sections_.SkipsElements())
        Require(isCellSkipped && IsBlank(lexer_->TextOf(*text)));
}

void KHtmlDispath::EndElement(const Node& endTag) {
    if (sections_.DropsText())
        return;
    const Role role = RoleOf(endTag.id);
    // The parser frees an element at its end tag, so whether the page keeps it can no longer be seen.
    if (role == Role::Inline)
        return Require(IsInCell());
    if (!ok_ || (role != Role::Container && role != Role::Unsupported))
        return;
    // The last row of a table or a row group may leave out its end tag too.
    if (!open_.empty() && open_.back().id == Html::Tr && MayHold(endTag.id, Html::Tr))
        Close();
    if (open_.empty() || open_.back().id != endTag.id)
        return Abort();
    Close(/*byEndTag=*/true);
}

void KHtmlDispath::Close(bool byEndTag) {
    const OpenElement closed = std::move(open_.back());
    open_.pop_back();
    if (!closed.style)
        return;
    if (!open_.empty()) {
        // The parser drops a block that it has to end itself when nothing stays in it. It keeps every table.
        OpenElement& parent = open_.back();
        const bool isKept = byEndTag || closed.id == Html::Table || closed.keepsChild;
        parent.keepsChild = parent.keepsChild || isKept;
        if (isKept)
            parent.content.Note(closed.id);
        else
            parent.content.NoteUnknown();
    }
    if (closed.id == Html::Tr && tables_.IsTopLevel()) {
        Require(writer_.EndRow());
    } else if (closed.id == Html::Table) {
        Require(tables_.OnTableEnd());
        writer_.EndTable();
    } else if (closed.id == Html::Div) {
        // A div that is one cell of the sheet holds nothing that this road would show there: the document road makes
        // a blank cell of it, and this road none. When that turns on what the parser made of a child, it cannot tell.
        Require(closed.content.IsSimple(/*fillsItsCell=*/false) == false);
        if (!closed.holdsBlock && !closed.isEmpty)
            tables_.OnBlankContent();
    } else if (closed.id == Html::NoScript) {
        Require(!closed.holdsBreak);
    }
}

void KHtmlDispath::Comment(const Node& comment) {
    if (!ok_)
        return;
    NoteContent(comment);
    // What a conditional comment holds becomes part of the page where it stands.
    const bool isConditional = Trim(lexer_->TextOf(comment)).starts_with('[');
    NoteChild(comment, isConditional ? Lands::Unknown : Lands::InPlace);
    if (!isConditional)
        return;
    const WString text = Utf8ToWide(lexer_->TextOf(comment));
    const ConditionalComment conditional = ParseConditionalComment(text, /*readsVml=*/true);
    // What a conditional comment holds bears on the whole book.
    if (conditional.kind == ConditionalComment::Kind::Html || writer_.HasHead())
        return Abort();
    head_.append("<!--").append(lexer_->TextOf(comment)).append(">");
    // What is meant for later versions is passed over, so there HTML is no part of the page.
    islands_.Read(conditional.content, /*showsHtml=*/conditional.kind != ConditionalComment::Kind::Unsupported);
}

void KHtmlDispath::Section(const Node& section) {
    if (!ok_)
        return;
    NoteContent(section);
    NoteChild(section, Lands::Unknown);
    // A title in the body moves to the head, and there a section of it would come before all the cells.
    Require(section.name.empty() && !(hasSeenBody_ && section.parent->id == Html::Title));
    sections_.HandleSection(lexer_->TextOf(section));
}

void KHtmlDispath::EndParse(bool completed) {
    // A parse that has failed has taken its lexer with it.
    const HtmlLexer* lexer = std::exchange(lexer_, nullptr);
    Require(completed && !lexer->HasUnsentContent());
}

void KHtmlDispath::EndDocument() {
    // An inline element after the last block may stay, as a row of its own.
    Require(hasSeenBody_ && std::ranges::none_of(open_, IsCell, &OpenElement::id) && !beforeLooseInline_);
    // The texts of an Excel page none of whose cells declares a value are read back through their number formats
    // (cells::ShownTextReading); what the page held before its parse only told whether any such attribute stands in
    // it, which matters to the cells that its number formats typed.
    Require(!isExcelPage_ || showsTextAlone_ != writer_.SawDeclaredValue() || !writer_.SawCellTypedByFormat());
    while (ok_ && !open_.empty())
        Close();
    open_.clear();
    if (ok_ && !writer_.HasHead())
        WriteHead();
    if (ok_)
        writer_.Finish();
    else
        writer_.Abandon();
}
