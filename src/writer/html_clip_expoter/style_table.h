#pragma once

#include "base/text/text_map.h"
#include "writer/common/cell_content.h"
#include "writer/common/format_pool.h"
#include "writer/common/style_sheet.h"

// The record and the mask are the host's.
struct ExpXfEntry {
    static constexpr int32_t kNoParent = -1;

    const XfRecord* data = nullptr;
    const XfMask* mask = nullptr;
    // A host index.
    int32_t parent = kNoParent;

    bool IsInUse() const { return data || mask || parent != kNoParent; }
};

// The formats, fonts and colours of the workbook that is being saved. A class and its rule both bear the number of
// the first entry that is equal to the cell's, whatever the order of the host's indexes.
class ExpStyleTable {
public:
    void AppendColors(std::span<const uint32_t> colors);
    void AddFont(const XfFont& font);
    void AddFormatAlias(WStringView format, WStringView replacement);
    // Answers the number of the first equal entry.
    int32_t FindOrAddXf(uint16_t hostIndex, const ExpXfEntry& entry);
    int32_t EntryCount() const { return static_cast<int32_t>(entries_.size()); }

    void WriteStyleSheet(RFNode& styleElement, uint16_t defaultHostIndex);

    // Both mark the rules that they name. A host index that was never added has no style.
    const writer::CellStyle* UseFormat(int32_t hostIndex);
    WsString UseFont(const XfFont& font);

private:
    static constexpr int32_t kNoEntry = -1;

    void WriteFontClasses(RFNode& styleElement, const writer::CssWriter& css);
    void WriteXfRules(RFNode& styleElement, const writer::CssWriter& css);
    writer::CellStyle MakeCellStyle(int32_t entry);
    int32_t FindFont(const XfFont& font) const;
    int32_t EntryOf(int32_t hostIndex) const;
    writer::FormatView ViewOf(int32_t entry) const;
    writer::FormatSources SourcesOf(int32_t entry) const;

    std::vector<ExpXfEntry> entries_;
    std::vector<int32_t> hostMap_;
    std::vector<XfFont> fonts_;
    std::vector<uint32_t> palette_;
    TextMap<WString> formatAliases_;
    int32_t defaultEntry_ = kNoEntry;

    writer::FormatPool equalEntries_;
    TextMap<int32_t> fontsByKey_;
    writer::ClassRules fontRules_ = writer::ClassRules::OfFonts();
    writer::ClassRules formatRules_ = writer::ClassRules::OfFormats();
    std::unordered_map<int32_t, writer::CellStyle> cellStyles_;
};
