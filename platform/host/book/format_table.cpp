/*
 * Builds complete formats by laying the masked fields of a record over a base. Styles build on the
 * first style, cell formats on their parent style, and both on the default while there are no
 * styles. The base is copied when a format is added, so styles have to be there before the formats
 * that use them, and later additions do not change earlier results.
 */
#include "host/book/format_table.h"

#include <utility>

#include "host/units.h"

namespace host {
namespace {

using ov::XfField;

// Chooses, field by field, between what a record gives and what is there already.
struct FieldChoice {
    // Held by reference, so a choice must not outlive the mask; here it lives for a single call.
    const XfMask& mask;

    template <class Value>
    Value operator()(XfField field, Value given, Value kept) const {
        return mask.Has(field) ? given : kept;
    }
};

void ApplyAttributes(const FieldChoice& choose, const XfAttributes& from, XfAttributes& to) {
    to.locked = choose(XfField::Locked, from.locked, to.locked);
    to.hidden = choose(XfField::Hidden, from.hidden, to.hidden);
    to.hAlign = choose(XfField::HAlign, from.hAlign, to.hAlign);
    to.vAlign = choose(XfField::VAlign, from.vAlign, to.vAlign);
    to.wrap = choose(XfField::Wrap, from.wrap, to.wrap);
    to.shrinkToFit = choose(XfField::ShrinkToFit, from.shrinkToFit, to.shrinkToFit);
    // Four bits are kept, whichever value is chosen: 15 stays 15, while 16 becomes 0.
    to.indent = choose(XfField::Indent, from.indent, to.indent) & 0xF;
    to.readingOrder = choose(XfField::ReadingOrder, from.readingOrder, to.readingOrder);
    to.rotation = choose(XfField::Rotation, from.rotation, to.rotation);
    to.pattern = choose(XfField::Pattern, from.pattern, to.pattern);
    to.patternColor = choose(XfField::PatternColor, from.patternColor, to.patternColor);
    to.backgroundColor = choose(XfField::BackgroundColor, from.backgroundColor, to.backgroundColor);
    for (const ov::BorderSide side : ov::kBorderSides) {
        to.SetBorderStyle(side, choose(ov::BorderStyleField(side), from.BorderStyle(side), to.BorderStyle(side)));
        to.SetBorderColor(side, choose(ov::BorderColorField(side), from.BorderColor(side), to.BorderColor(side)));
    }
}

void ApplyFont(const FieldChoice& choose, const XfFont& from, XfFont& to) {
    to.height = choose(XfField::FontHeight, from.height, to.height);
    to.family = choose(XfField::FontFamily, from.family, to.family);
    to.charset = choose(XfField::FontCharset, from.charset, to.charset);
    to.bold = choose(XfField::FontBold, from.bold, to.bold);
    to.italic = choose(XfField::FontItalic, from.italic, to.italic);
    to.strikeThrough = choose(XfField::FontStrikeThrough, from.strikeThrough, to.strikeThrough);
    to.underline = choose(XfField::FontUnderline, from.underline, to.underline);
    to.escapement = choose(XfField::FontEscapement, from.escapement, to.escapement);
    to.color = choose(XfField::FontColor, from.color, to.color);
    // The face is set through a method, not by assignment, so it cannot go through `choose`.
    if (choose.mask.Has(XfField::FontFace))
        to.SetFace(from.face);
}

}  // namespace

CellFormat CellFormat::Default() {
    CellFormat format;
    format.attributes.locked = true;
    format.attributes.vAlign = ov::VAlign::Center;
    format.attributes.patternColor = ov::kAutomaticColor;
    format.attributes.backgroundColor = ov::kNoColor;
    // Heights are in twips, twenty to the point, so 10 points give 200.
    format.font.height = kDefaultFontPoints * kTwipsPerPoint;
    format.font.color = ov::kAutomaticColor;
    format.font.SetFace(kDefaultFontName);
    format.numberFormat = kGeneralFormat;
    return format;
}

void CellFormat::Apply(const XfMask& mask, const XfRecord& record) {
    ApplyAttributes({mask}, record, attributes);
    // The font is dereferenced whatever the mask names, so a record must always bring one. The
    // number format is read only if the mask has it, and an empty text there becomes General.
    ApplyFont({mask}, *record.font, font);
    if (mask.Has(XfField::NumberFormat))
        numberFormat = record.numFmt->text[0] ? record.numFmt->text : kGeneralFormat;
}

XfRecord CellFormat::ToRecord() const {
    XfRecord record;
    static_cast<XfAttributes&>(record) = attributes;
    record.ownFont = font;
    record.ownNumFmt.SetText(numberFormat);
    record.mask = XfMask::Full();
    return record;
}

CellFormat FormatTable::StyleFormat(int style) const {
    if (styles_.empty())
        return CellFormat::Default();
    // With three styles, both -1 and 3 fall back to style 0.
    const bool exists = 0 <= style && static_cast<size_t>(style) < styles_.size();
    return styles_[exists ? static_cast<size_t>(style) : 0].format;
}

int FormatTable::AddStyle(std::u16string name, const XfMask& mask, const XfRecord& record) {
    // For the very first style the table is still empty, so this gives the default.
    CellFormat format = StyleFormat(0);
    format.Apply(mask, record);
    // The size before the insertion is the index that the new style gets; it replaces the index
    // copied from the base.
    format.style = static_cast<int>(styles_.size());
    styles_.push_back({std::move(name), std::move(format)});
    return styles_.back().format.style;
}

int FormatTable::AddFormat(const XfMask& mask, const XfRecord& record, int parentStyle) {
    // The copy also brings the parent's index in `style`, which ties the format to that style.
    CellFormat format = StyleFormat(parentStyle);
    format.Apply(mask, record);
    // The first call overwrites the default that stands at index 0 and returns 0; the second
    // appends and returns 1. Cells that were given no format thus show the first one added.
    if (std::exchange(hasOwnFormats_, true))
        formats_.push_back(std::move(format));
    else
        formats_.front() = std::move(format);
    return Count() - 1;
}

}  // namespace host
