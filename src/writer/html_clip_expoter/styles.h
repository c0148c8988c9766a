/*
 * Adapts the host's style interface to the exporter's style table, which holds all that is
 * received except the default index; that waits here until the style sheet is written.
 */
#pragma once

#include "ovhtmrw/exporter.h"
#include "writer/html_clip_expoter/style_table.h"

namespace per_imp::ov_html {

// Receives the host's palette, fonts and formats into the exporter's style table.
class KStyles final : public IStyles {
public:
    explicit KStyles(ExpStyleTable& table) : table_(table) {}

    void SetPalette(const uint32_t* colors, int32_t count) override;
    void AddFonts(const XfFont* fonts, int32_t count) override;
    int32_t AddXf(uint16_t hostIndex, const XfRecord* data, const XfMask* mask, uint32_t) override;
    int32_t AddXfWithParent(uint16_t hostIndex, const XfRecord* data, const XfMask* mask, uint16_t parent) override;
    // Counts every entry added, equal ones included, so it can exceed the number of distinct
    // formats.
    int32_t EndXfs() override { return table_.EntryCount(); }
    // Takes effect at the next WriteStyleSheet.
    int32_t SetDefaultIndex(uint16_t hostIndex) override { return defaultIndex_ = hostIndex; }
    void AddStyleName(const char16_t* formatText, const char16_t* replacement) override;

    // Adds a style element to the document's head.
    HRESULT WriteStyleSheet(const RFNode* document);

    void Slot2() override {}
    void Slot5() override {}
    void Slot6() override {}
    int32_t Slot9() override { return 1; }
    void Slot11() override {}

private:
    // Host index 0 is the default unless the host sets another.
    uint16_t defaultIndex_ = 0;
    // Not owned; the table must outlive this object.
    ExpStyleTable& table_;
};

}  // namespace per_imp::ov_html
