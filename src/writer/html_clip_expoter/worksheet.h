/*
 * Gives the host one sheet's face of the export: BeginTable opens a table on the sheet's target,
 * EndTbl takes it back, and the slots answer fixed values or do nothing.
 */
#pragma once

#include "ovhtmrw/exporter.h"
#include "writer/html_clip_expoter/export_target.h"

namespace per_imp::ov_html {

// A page shows nothing of a sheet but its table.
class KWorksheet final : public IWorkSheet {
public:
    explicit KWorksheet(ExportTarget target) : target_(std::move(target)) {}

    // Puts the same pointer in the out parameter as it returns, null when no table can be made;
    // the caller holds it until EndTbl.
    ITable* BeginTable(uint32_t, const ExpTableInfo* info, uint32_t, uint32_t, ITable** table) override;
    void EndTbl(ITable* table) override;

    int32_t Slot0() override { return -1; }
    int32_t Slot1() override { return 1; }
    void Slot4(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void Slot5(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void Slot6(uint32_t) override {}
    void Slot7(uint32_t) override {}
    void Slot8(uint32_t) override {}
    int32_t Slot9(uint32_t) override { return 0; }
    void Slot10() override {}
    void Slot11(uint32_t, uint32_t) override {}

private:
    ExportTarget target_;
};

}  // namespace per_imp::ov_html
