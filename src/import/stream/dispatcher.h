#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "import/dom/reader/section_stack.h"
#include "import/layout/node_classes.h"
#include "import/stream/sheet/sheet_writer.h"
#include "import/stream/table_tracker.h"
#include "import/stream/xml_import.h"
#include "parser/html/html_sax.h"

// Turns the events of the HTML parser into rows and cells of the host's first sheet, without building a document.
//
// The head of the page, up to its first table, is small: the document road reads it, and gives the book its styles,
// names and settings. The rows of the tables are then streamed into that book, and take their formats, values and
// places by the rules of a cell (import/cells) that the document road asks too. Where that cannot be promised, the
// dispatcher gives up: it stops the parser, and at the end the host discards what it was given.
class KHtmlDispath final : public IKHtmlSax {
public:
    KHtmlDispath(IKBookImporter& importer, const FilterMedium& source, IOVModuleCreateHelper& factory);

    // Whether the start of the element makes the importer give up, whatever came before it: an element that it does
    // not read, one other than a cell that spans rows or columns, and, outside a section for browsers, a cell that
    // spans both, which gives up when it is finished.
    static bool GivesUpAt(const Node& element, const SectionStack& sections);

    void Abort();
    bool IsOk() const { return ok_; }
    // Set, from another thread, once the page is known to hold what makes the importer give up; it then gives up at
    // the next element instead of reading on to that point.
    void WatchLookahead(const std::atomic<bool>* givesUp) { lookaheadGivesUp_ = givesUp; }
    bool HasSeenBody() const { return hasSeenBody_; }

    // Against which linked style sheets are resolved.
    void SetBaseUrl(WStringView url);
    void SetPageCodePage(UINT codePage) { styles_.SetPageCodePage(codePage); }
    // No cell of the page declares its value: each shows its text alone.
    void SetShowsTextAlone(bool showsTextAlone) { showsTextAlone_ = showsTextAlone; }
    // The parse has returned or failed, and its lexer is about to go.
    void EndParse(bool completed);

    void StartElement(const Node& element) override;
    void Text(const Node* text) override;
    void EndElement(const Node& endTag) override;
    void Comment(const Node& comment) override;
    void Section(const Node& section) override;
    void CData(const Node&) override { Abort(); }
    void SetLexer(HtmlLexer& lexer) override { lexer_ = &lexer; }
    void StartDocument() override {}
    void EndDocument() override;
    void Reserved9(void*) override { Abort(); }
    void Reserved10(void*) override { Abort(); }
    void Reserved11(void*) override { Abort(); }
    void Reserved12(void*) override { Abort(); }
    void CellFinished(const Node& cell) override;

private:
    // An element that holds rows or cells, or a cell. What is inside a cell is read when the cell is finished.
    struct OpenElement {
        RFNodeID id = RFNodeID::None;
        // Null inside a section that is only meant for browsers.
        RefPtr<stream::ElementStyle> style;
        // The children that have been opened in it so far.
        size_t children = 0;
        bool isEmpty = true;
        bool holdsBlock = false;
        bool holdsBreak = false;
        // The parser keeps it even without its end tag: it holds a child that stays.
        bool keepsChild = false;
        // For a div: the children that the document road finds in it, which tell whether it is a cell.
        layout::DivChildren content;
    };

    void Require(bool condition);
    bool IsInCell() const;
    void NoteContent(const Node& node);
    // Where the document road puts a child that the parser gives.
    enum class Lands { InPlace, InHead, Unknown };
    // Notes a child of the open element.
    void NoteChild(const Node& child, Lands lands);
    // Notes an element that has no end: a script, a style, a break.
    void NoteLeafChild(const Node& element);
    void StartInline(const Node& element);
    void StartStyleSource(const Node& element);
    void AddStyleSheet(std::string_view text);
    void StartEmptyElement(const Node& element);
    void Open(const Node& element);
    void Begin(const Node& element, stream::ElementStyle& style);
    void BeginTable(const Node& table, const stream::ElementStyle& style);
    // `byEndTag`: the element ends with its own end tag; else the parser ended it, and drops it if it holds nothing.
    void Close(bool byEndTag = false);
    // Notes the markup of the head, which the document road will read.
    void NoteHeadElement(const Node& element);
    void WriteHead();

    bool ok_ = true;
    const std::atomic<bool>* lookaheadGivesUp_ = nullptr;
    HtmlLexer* lexer_ = nullptr;
    KHtmlCellAttrCache styles_;
    KHtmlSheetWriter writer_;
    KXmlImport islands_{*this};
    KHtmlTableTracker tables_;
    SectionStack sections_;
    std::vector<OpenElement> open_;
    // The sibling before an inline element of the body. If that element is dropped, the next block follows the same.
    std::optional<const Node*> beforeLooseInline_;
    bool isExcelPage_ = false;
    bool showsTextAlone_ = false;
    bool hasSeenBody_ = false;
    WString baseUrl_;
    // The page up to the first table, as far as it bears on the book: the html, head and body elements, style sheets
    // and conditional comments.
    std::string head_;
};
