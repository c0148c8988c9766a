#pragma once

#include "import/cells/cell_text.h"
#include "import/context/rich_runs_builder.h"
#include "import/stream/format/cell_attr_cache.h"
#include "import/stream/format/cell_formats.h"
#include "nvo/tokens.h"

namespace stream {

// Gathers the text, the format and the runs of one finished cell after another.
class CellContent {
public:
    CellContent(KHtmlCellAttrCache& styles, CellFormats& formats) : styles_(styles), formats_(formats) {}

    // False for content that only the document road can lay out.
    bool Read(const Node& cell, ElementStyle& style, const HtmlLexer& lexer);

    const WString& Text() const { return text_; }
    // That of the first text that has one: a cell takes the format of its first run.
    CellFormat& Format() const;
    // Where the font changes after the start of a cell of that format, within the text of its value (none but a
    // string has runs); valid until the next call.
    const RichRunsBuilder& Runs(const ExecToken* value, CellFormat* cellFormat) {
        // Most cells have no runs.
        if (runs_.size() < 2) {
            hostRuns_.Clear();
            return hostRuns_;
        }
        return RunsOf(value, cellFormat);
    }
    // The targets and tips of the links in the cell, outermost first.
    struct Link {
        WString href;
        WString tip;
    };
    const std::vector<Link>& Links() const { return links_; }
    // The names of the anchors in the cell that lead nowhere.
    const std::vector<WString>& AnchorNames() const { return anchorNames_; }

private:
    struct Run {
        size_t start;
        CellFormat* format;
    };

    const RichRunsBuilder& RunsOf(const ExecToken* value, CellFormat* cellFormat);
    bool Gather(const Node& parent, ElementStyle& style);
    // `place` counts the elements before it in its parent.
    bool GatherElement(const Node& element, ElementStyle& parent, size_t place);
    void StartRun(CellFormat& format) { cells::StartRun(runs_, text_.size(), &format, format.model != kSsNoXf); }
    void NoteLink(const Node& anchor);
    void AppendText(const Node& text, ElementStyle& style);

    KHtmlCellAttrCache& styles_;
    CellFormats& formats_;
    const HtmlLexer* lexer_ = nullptr;
    WString text_;
    std::vector<Run> runs_;
    RichRunsBuilder hostRuns_;
    std::vector<Link> links_;
    std::vector<WString> anchorNames_;
    int linkDepth_ = 0;
};

}  // namespace stream
