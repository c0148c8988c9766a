/*
 * Turns the model's formats, which hold only the fields a page set and may have parents, into full
 * host records. ConvertXf is the main path: it lays the chain of ancestors over a record that
 * already holds defaults, sets the number format, builds the mask and lastly puts solid fill
 * colours in the host's order. The values thus come from the whole chain, but the mask from the
 * format alone. Each merge step writes just the fields that are marked as present, which is what
 * lets earlier values show through.
 */
#include "import/book/xf_conversion.h"

#include <utility>
#include <vector>

#include "base/check.h"
#include "import/context/fetch.h"
#include "nvo/number_format.h"

namespace {

using ov::XfField;

constexpr uint8_t kMaxIndent = 15;

// Fields whose presence carries over one to one. Borders go by side and rotation has a condition
// on its value, so MapXfMask handles those apart.
constexpr std::pair<SsXfField, XfField> kFormatFields[] = {
    {SsXfField::Locked, XfField::Locked},
    {SsXfField::Hidden, XfField::Hidden},
    {SsXfField::HorizontalAlignment, XfField::HAlign},
    {SsXfField::VerticalAlignment, XfField::VAlign},
    {SsXfField::Wrap, XfField::Wrap},
    {SsXfField::Shrink, XfField::ShrinkToFit},
    {SsXfField::Indent, XfField::Indent},
    {SsXfField::ReadingOrder, XfField::ReadingOrder},
    {SsXfField::Pattern, XfField::Pattern},
    {SsXfField::PatternColor, XfField::PatternColor},
    {SsXfField::BackgroundColor, XfField::BackgroundColor},
    {SsXfField::NumberFormat, XfField::NumberFormat},
};

constexpr std::pair<SsFontField, XfField> kFontFields[] = {
    {SsFontField::Height, XfField::FontHeight},       {SsFontField::Family, XfField::FontFamily},
    {SsFontField::Charset, XfField::FontCharset},     {SsFontField::Weight, XfField::FontBold},
    {SsFontField::Italic, XfField::FontItalic},       {SsFontField::StrikeOut, XfField::FontStrikeThrough},
    {SsFontField::Underline, XfField::FontUnderline}, {SsFontField::Escapement, XfField::FontEscapement},
    {SsFontField::Color, XfField::FontColor},         {SsFontField::Face, XfField::FontFace},
};

// A rotation of 0 counts as none. The merge and the mask both ask here, so they cannot disagree.
bool IsRotated(const SsXfValues& format) {
    return format.Has(SsXfField::Rotation) && format.rotation != 0;
}

void MergeBordersAndFill(const SsXfValues& format, XfAttributes& record) {
    // Style and colour are taken separately for each side, so a format can recolour a border whose
    // style comes from an ancestor.
    for (const ov::BorderSide side : ov::kBorderSides) {
        if (format.HasBorderStyle(side))
            record.SetBorderStyle(side, format.Border(side).style);
        if (format.HasBorderColor(side))
            record.SetBorderColor(side, format.Border(side).color);
    }
    if (format.Has(SsXfField::Pattern))
        record.pattern = format.pattern;
    if (format.Has(SsXfField::PatternColor))
        record.patternColor = format.patternColor;
    if (format.Has(SsXfField::BackgroundColor))
        record.backgroundColor = format.backgroundColor;
}

void MergeProtectionAndAlignment(const SsXfValues& format, XfAttributes& record) {
    if (format.Has(SsXfField::Locked))
        record.locked = format.locked;
    if (format.Has(SsXfField::Hidden))
        record.hidden = format.hidden;
    if (format.Has(SsXfField::HorizontalAlignment))
        record.hAlign = format.horizontalAlignment;
    if (format.Has(SsXfField::VerticalAlignment))
        record.vAlign = format.verticalAlignment;
    if (format.Has(SsXfField::Wrap))
        record.wrap = format.wrap;
    if (format.Has(SsXfField::Shrink))
        record.shrinkToFit = format.shrink;
    // An indent of 20 becomes 15.
    if (format.Has(SsXfField::Indent))
        record.indent = std::min(format.indent, kMaxIndent);
    if (format.Has(SsXfField::ReadingOrder))
        record.readingOrder = format.readingOrder;
    if (IsRotated(format))
        record.rotation = format.rotation;
}

// Empty when the format leaves the number format as it is.
WStringView NumberFormatOf(const SsXfValues& format) {
    // The built-in number wins over any text. Number 0 gives no text, so the record keeps the
    // number format it had; a number outside the table throws from Get.
    if (format.isBuiltinNumberFormat)
        return format.builtinNumberFormat == 0 ? u"" : BuiltinNumFmtTable::Get(format.builtinNumberFormat);
    return format.Has(SsXfField::NumberFormat) ? WStringView(format.numberFormat) : u"";
}

// Looks at the format's own number format alone. MergeXfInto does not carry those of the
// ancestors, so without one here the record keeps what it started with.
void SetXfNumFmt(const SsXfValues& format, IKBook& book, XfRecord& record) {
    const WStringView text = NumberFormatOf(format);
    if (text.empty())
        return;
    record.ownNumFmt.SetText(text);
    const auto numberFormats = Fetch(&book, &IKBook::GetNumFormats);
    const XfNumFmt* interned = numberFormats ? numberFormats->Intern(record.ownNumFmt) : nullptr;
    // Prefers the host's shared entry; without one the pointer goes to the record's own copy, so
    // it is set either way.
    record.numFmt = interned ? interned : &record.ownNumFmt;
}

void MapXfMask(XfMask& mask, const SsXfValues& format) {
    // Each field is set or cleared to match the format. The font's fields are not touched, which
    // lets ConvertXf fill them in beforehand.
    for (const auto& [field, hostField] : kFormatFields)
        mask.Set(hostField, format.Has(field));
    for (const ov::BorderSide side : ov::kBorderSides) {
        mask.Set(ov::BorderStyleField(side), format.HasBorderStyle(side));
        mask.Set(ov::BorderColorField(side), format.HasBorderColor(side));
    }
    mask.Set(XfField::Rotation, IsRotated(format));
}

void MapFontMask(XfMask& mask, const SsFontValues& font) {
    for (const auto& [field, hostField] : kFontFields)
        mask.Set(hostField, font.Has(field));
}

}  // namespace

const SsXf* ParentOf(const SsXfValues& format, const SsBook& book) {
    return format.Has(SsXfField::Parent) ? book.formats->Find(format.parentIndex) : nullptr;
}

const SsFont* FontOf(const SsXfValues& format, const SsBook& book) {
    return format.Has(SsXfField::Font) ? book.fonts->Find(format.fontIndex) : nullptr;
}

// Takes the format's own font and does not walk its ancestors. A format or font that is not found
// gives `normal` unchanged.
XfFont RunFontOf(SsXfIndex format, const SsBook& book, const XfFont& normal) {
    XfFont converted = normal;
    const SsXf* values = book.formats->Find(format);
    if (const SsFont* font = values ? FontOf(*values, book) : nullptr)
        FontToXfFont(*font, converted);
    return converted;
}

void FontToXfFont(const SsFontValues& font, XfFont& target) {
    if (font.Has(SsFontField::Height))
        target.height = font.height;
    if (font.Has(SsFontField::Family))
        target.family = font.family;
    if (font.Has(SsFontField::Charset))
        target.charset = font.charset;
    // The host knows bold or not bold: exactly kSsBoldWeight turns it on, and any other weight
    // that is present turns off a bold from an ancestor.
    if (font.Has(SsFontField::Weight))
        target.bold = font.weight == kSsBoldWeight;
    if (font.Has(SsFontField::Italic))
        target.italic = font.italic;
    if (font.Has(SsFontField::StrikeOut))
        target.strikeThrough = font.strikeOut;
    if (font.Has(SsFontField::Underline))
        target.underline = font.underline;
    if (font.Has(SsFontField::Escapement))
        target.escapement = font.escapement;
    if (font.Has(SsFontField::Color))
        target.color = font.color;
    if (font.Has(SsFontField::Face))
        target.SetFace(font.face);
}

void MergeXfInto(const SsXfValues& format, const SsBook& book, XfRecord& record) {
    // Going round a loop changes nothing: each format's last turn comes where it would have come without the loop.
    std::vector<const SsXfValues*> chain;
    // The size is tested before each push, so the chain holds the format and at most 255
    // ancestors.
    for (const SsXfValues* link = &format; link && chain.size() <= kMaxFormatAncestors; link = ParentOf(*link, book))
        chain.push_back(link);

    // The farthest ancestor goes first, so that nearer ones overwrite it. If the grandparent sets
    // height 200 and colour red and the format sets height 240, the record ends with 240 and red.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        if (const SsFont* font = FontOf(**link, book))
            FontToXfFont(*font, record.ownFont);
        MergeBordersAndFill(**link, record);
        MergeProtectionAndAlignment(**link, record);
    }
}

// A second call would put the colours back, so a record must pass through here once, after its
// pattern is known.
void SwapSolidFillColors(XfRecord& record) {
    if (record.pattern != ov::FillPattern::Solid)
        return;
    std::swap(record.patternColor, record.backgroundColor);
    // The mask bits have to move with the colours. A format with just a yellow background ends
    // with yellow as its pattern colour, PatternColor set in the mask and BackgroundColor cleared.
    const bool hadPatternColor = record.mask.Has(XfField::PatternColor);
    record.mask.Set(XfField::PatternColor, record.mask.Has(XfField::BackgroundColor));
    record.mask.Set(XfField::BackgroundColor, hadPatternColor);
}

void ConvertXf(const SsXfValues& format, const SsBook& book, IKBook& hostBook, XfRecord& record) {
    MergeXfInto(format, book, record);
    SetXfNumFmt(format, hostBook, record);
    // The record may arrive with the mask of "Normal", whose fields this format need not have.
    record.mask = {};
    if (const SsFont* font = FontOf(format, book))
        MapFontMask(record.mask, *font);
    MapXfMask(record.mask, format);
    // Comes last because it needs the merged pattern, which an ancestor may have given, and the
    // finished mask.
    SwapSolidFillColors(record);
}

WStringView BuiltinNumFmtTable::Get(uint32_t index) {
    // The index is compared while still unsigned, so a huge one throws here and does not turn
    // negative in the cast below.
    CheckOrThrow(index < ov::kBuiltinNumberFormatCount, E_FAIL);
    return ViewOf(_XNFGetExcelStr(static_cast<int>(index)));
}
