#pragma once

#include "import/actions/spreadsheet/body/node_formats.h"
#include "import/cells/cell_text.h"
#include "import/dom/text_node.h"

namespace spreadsheet {

// Gathers the text that a cell shows, and where its format changes.
class CellText {
public:
    explicit CellText(NodeFormats& formats) : formats_(formats) {}

    // Forgets the last cell and gathers this one.
    void Collect(RFNode& content);

    WsString Text() const { return onlyPiece_ ? *onlyPiece_ : WsString(text_); }

    // The format of the first text that has one, or kSsNoXf.
    SsXfIndex Format() const { return runs_.empty() ? kSsNoXf : runs_.front().format; }

    // The runs after the first, as far as they start inside a text of this length.
    std::span<const SsRun> FurtherRuns(size_t textLength) const {
        // Most cells are in one format.
        return runs_.size() < 2 ? std::span<const SsRun>() : RunsAfterFirst(textLength);
    }

private:
    std::span<const SsRun> RunsAfterFirst(size_t textLength) const;
    void CollectCellText(RFNode& node, SsXfIndex enclosingFormat);
    void AppendText(const RFTextNode& node);
    void StartRun(SsXfIndex format) { cells::StartRun(runs_, Length(), format, format != kSsNoXf); }
    size_t Length() const { return onlyPiece_ ? onlyPiece_->Length() : text_.size(); }
    // Copies the only piece into the text, before anything joins it.
    void Unshare();

    NodeFormats& formats_;
    WString text_;
    // Set while the text is that of one node, which is then shared rather than copied: the text stays empty.
    const WsString* onlyPiece_ = nullptr;
    bool atEdgeOfBlock_ = false;
    std::vector<SsRun> runs_;
};

}  // namespace spreadsheet
