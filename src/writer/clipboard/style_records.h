#pragma once

#include <array>

#include "writer/common/cell_content.h"
#include "writer/common/format_pool.h"
#include "writer/common/style_sheet.h"

using ClipFontRecord = XfFont;

// A font as it is before its attributes are read.
ClipFontRecord InitFontRecord();

struct ClipStyleHead : XfAttributes {
    std::optional<WString> numberFormat;
    // A number in the font list.
    std::optional<int32_t> font;
};

struct ClipStyleRecord {
    ClipStyleHead head{writer::InitStyleHead()};
    // A style number; one that is not in the list counts as none.
    int32_t parent = -1;
    XfMask mask;
};

// The colours, fonts and styles of a copied range. Fonts and styles are numbered in the order in which they come.
class ClipStyleList {
public:
    ClipStyleList();

    // False for an index outside the palette.
    bool SetColor(int32_t index, uint32_t rgb);
    void AddFont(const ClipFontRecord& font) { fonts_.push_back(font); }
    bool HasFont(int32_t number) const { return number >= 0 && number < std::ssize(fonts_); }
    void AddStyleRecord(ClipStyleRecord style);

    void WriteStyleSheet(RFNode& styleElement);

    // Both mark the rules that they name. A style number outside the list has no style.
    const writer::CellStyle* UseStyle(int32_t number);
    WsString UseFont(int32_t number) { return fontRules_.Use(number); }
    // A copy has the rule for line breaks only when one of its cells needs it.
    void UseLineBreaks();

private:
    bool HasStyle(int32_t number) const { return number >= 0 && number < std::ssize(styles_); }
    void MergeParentStyles();
    writer::CellStyle MakeCellStyle(int32_t number);
    writer::FormatView ViewOf(int32_t number) const;
    writer::FormatSources SourcesOf(int32_t number) const;

    // 0x00RRGGBB; the top byte is ignored.
    std::array<uint32_t, ov::kPaletteSize> palette_;
    std::vector<ClipFontRecord> fonts_;
    std::vector<ClipStyleRecord> styles_;
    // For each style, the first that is equal to it.
    std::vector<int32_t> styleMap_;

    writer::FormatPool equalStyles_;
    writer::ClassRules fontRules_ = writer::ClassRules::OfFonts();
    writer::ClassRules styleRules_ = writer::ClassRules::OfFormats();
    RefPtr<HtmlNode> lineBreakRule_;
    std::unordered_map<int32_t, writer::CellStyle> cellStyles_;
};
