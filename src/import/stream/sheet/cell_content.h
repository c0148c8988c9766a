#pragma once

#include "import/context/rich_runs_builder.h"
#include "import/stream/format/cell_attr_cache.h"
#include "import/stream/format/cell_formats.h"

namespace stream {

// Gathers the text, the format and the runs of one finished cell after another.
class CellContent {
public:
    CellContent(KHtmlCellAttrCache& styles, CellFormats& formats) : styles_(styles), formats_(formats) {}

    // False for content that only the document road can lay out.
    bool Read(const Node& cell, ElementStyle& style, const HtmlLexer& lexer);

    const WString& Text() const { return text_; }
    // That of the cell, or of the inline elements that hold all its text.
    CellFormat& Format() const { return *format_; }
    // Those that start within a text of that length; valid until the next call.
    RichRuns Runs(size_t textLength);

private:
    struct Run {
        size_t start;
        const XfFont* font;
    };

    bool Gather(const Node& parent, ElementStyle& style, bool holdsAllText);
    bool GatherElement(const Node& element, ElementStyle& parent, bool holdsAllText);
    void AppendText(const Node& text, ElementStyle& style);

    KHtmlCellAttrCache& styles_;
    CellFormats& formats_;
    const HtmlLexer* lexer_ = nullptr;
    WString text_;
    CellFormat* format_ = nullptr;
    std::vector<Run> runs_;
    RichRunsBuilder hostRuns_;
};

}  // namespace stream
