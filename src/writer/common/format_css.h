#pragma once

// Cell formats and fonts as CSS.

#include <optional>
#include <span>
#include <vector>

#include "import/dom/html_node.h"
#include "ov/cell_format.h"

// The keywords of the codes. A code that has none gives an empty text.
WStringView HAlignText(ov::HAlign alignment);
WStringView VAlignText(ov::VAlign alignment);
WStringView PatternText(ov::FillPattern pattern);

// The colour as 0x00RRGGBB. Black for an index that the palette does not have.
uint32_t PaletteColorRgb(uint8_t index, std::span<const uint32_t> palette);

namespace writer {

using CssDeclarations = std::vector<HtmlAttr>;

// The text of a fixed field, which a careless host may have filled to the brim.
template <size_t Size>
WStringView FixedText(const char16_t (&field)[Size]) {
    return {field, std::find(field, field + Size, u'\0')};
}

// Locked and vertically centred, without borders or fill.
XfAttributes InitStyleHead();

// One format as far as CSS shows it. The font and the text are borrowed.
struct FormatView {
    XfAttributes attributes = InitStyleHead();
    XfMask mask;
    const XfFont* font = nullptr;
    // Nothing for General.
    std::optional<WStringView> numberFormat;
};

// A format with the two that stand behind it.
struct FormatSources {
    FormatView own;
    FormatView parent;
    FormatView fallback;

    const FormatView& For(ov::XfField field) const {
        return own.mask.Has(field) ? own : parent.mask.Has(field) ? parent : fallback;
    }
};

// Saved pages and copied ones differ in the blanks before borders, and in how font sizes are rounded.
enum class CssDialect { Saved, Copied };

class CssWriter {
public:
    CssWriter(std::span<const uint32_t> palette, CssDialect dialect);

    CssDeclarations WriteFontCss(const XfFont& font) const;
    // The face and the number format are those of `format`; all else is taken from `look`.
    CssDeclarations WriteStyleCss(const FormatSources& format, const FormatSources& look) const;
    // Has neither face nor number format, so no text from the workbook stands in a style attribute.
    CssDeclarations WriteInlineCss(const FormatSources& format) const;

private:
    CssDeclarations WriteXfProperties(const FormatSources& look, const FormatSources* format) const;
    void AddFont(CssDeclarations& out, const FormatSources& look, const FormatSources* format) const;
    void AddBorders(CssDeclarations& out, const FormatSources& look) const;
    void AddFill(CssDeclarations& out, const FormatSources& look) const;
    WString ColorText(uint8_t index) const;
    WString FillColorText(uint8_t index) const;
    WString LineColorText(uint8_t index) const;

    std::span<const uint32_t> palette_;
    CssDialect dialect_;
    bool bordersInPoints_;
};

}  // namespace writer
