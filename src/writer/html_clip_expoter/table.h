#pragma once

#include <unordered_map>

#include "ovhtmrw/exporter.h"
#include "writer/common/table_grid.h"
#include "writer/html_clip_expoter/export_target.h"

namespace per_imp::ov_html {

// Appends a table to the body and fills it with one sheet.
class KTable final : public ITable {
public:
    KTable(ExportTarget target, const ExpTableInfo& info, int64_t rows, int64_t columns);

    void SetColumnWidth(const ExpColumnInfo* columns, uint32_t count) override;
    void SetRowHeight(const ExpRowInfo* row) override;
    void SetCell(const ExpCellInfo* cell, const ExpRunList* runs, const char16_t* shownText) override;
    void AddMergedCells(const ExpMergeRect* rect) override;
    void AddHyperlink(const ExpHyperlinkInfo* link) override;
    int32_t GetDrawingHandler(IKContentHandler** handler) override;
    ULONG ReleaseObject(IUnknown* object) override { return object ? object->Release() : 0; }
    void EndTable() override;

    int32_t Slot0() override { return 0; }
    void Slot1() override {}
    void Slot2(uint32_t, uint32_t, uint32_t, uint32_t) override {}
    int32_t Slot3() override { return 0; }
    void Slot4() override {}
    void Slot5(uint32_t, uint32_t, uint32_t) override {}
    int32_t Slot6() override { return 0; }
    void Slot7() override {}
    void Slot8(uint32_t) override {}
    int32_t Slot9() override { return 1; }
    void Slot10() override {}
    int32_t Slot12() override { return 1; }
    void Slot13() override {}
    uint32_t* Slot18(uint32_t* value) override;
    void Slot21() override {}

private:
    struct MergePair {
        HtmlNode* firstCell;
        HtmlNode* lastCell;
    };

    void WriteCellSpans(const ExpCellInfo& cell);
    void WriteCellRuns(HtmlNode& cell, const ExpRunList& runs);
    void UnshareCellStyle(HtmlNode* cell) const;
    static void CopyMergeBorders(const MergePair& pair);

    ExportTarget target_;
    writer::TableGrid grid_;
    int32_t defaultRowHeight_;
    int32_t currentRow_ = -1;
    std::vector<MergePair> mergePairs_;
    // The first cells of the merges that come without a cell.
    std::vector<HtmlNode*> mergedCells_;
    // The shown text of a cell that comes without one.
    WString shownRoom_;
    // The declarations of each shared inline style, by the place of its text.
    std::unordered_map<const char16_t*, const writer::CssDeclarations*> sharedStyles_;
};

}  // namespace per_imp::ov_html
