/*
 * Keeps each cell format once and merges formats field by field. The table finds equal formats
 * through a set of pointers to its own records, so a record's values must stay as they are once
 * added; a second map leads from a style name to a format. Merging fills only what the target's
 * mask lacks, and may add a font to the font table, whose index the target then takes.
 */
#include "import/model/records/ss_xf.h"

#include <tuple>

#include "import/model/records/ss_font.h"

namespace {

// The bits of the six sides follow each other.
SsXfField FieldOfSide(SsXfField left, ov::BorderSide side) {
    // Works for the styles and the colours alike, as long as the sides are numbered in the order
    // of the bits: side 2 shifts LeftStyle, 0x400, to 0x1000, which is TopStyle.
    return SsXfField{ToUnderlying(left) << ToUnderlying(side)};
}

auto NumbersOf(const SsXfValues& format) {
    return std::tuple(format.mask, format.fontIndex, format.patternColor, format.backgroundColor,
                      format.horizontalAlignment, format.verticalAlignment, format.pattern, format.indent,
                      format.readingOrder, format.rotation, format.wrap, format.locked, format.hidden, format.shrink,
                      format.parentIndex, format.isBuiltinNumberFormat, format.builtinNumberFormat);
}

void MergeFontsOf(SsXfValues& target, const SsXfValues& source, SsFontTbl& fonts) {
    const SsFont* own = fonts.Find(target.fontIndex);
    const SsFont* other = fonts.Find(source.fontIndex);
    // Nothing to do when either font is missing or the other adds no field. With masks 0x6 and
    // 0x22, the bit 0x20 is left over, so the weight is still to be taken.
    if (!own || !other || (other->mask & ~own->mask) == 0)
        return;
    // Other formats may share the font's record, and the font table has hashed it, so the merge
    // works on a copy and the target moves to the index of the result.
    SsFontValues merged = *own;
    MergeFont(merged, *other);
    target.fontIndex = fonts.FindOrAdd(merged);
}

}  // namespace

bool SsXfValues::HasBorderStyle(ov::BorderSide side) const {
    return Has(FieldOfSide(SsXfField::LeftStyle, side));
}

bool SsXfValues::HasBorderColor(ov::BorderSide side) const {
    return Has(FieldOfSide(SsXfField::LeftColor, side));
}

void SsXfValues::SetBorderStyle(ov::BorderSide side, ov::LineStyle style) {
    // Style and colour of a side have separate bits, so setting one does not make the other count.
    borders[ToUnderlying(side)].style = style;
    Mark(FieldOfSide(SsXfField::LeftStyle, side));
}

void SsXfValues::SetBorderColor(ov::BorderSide side, SsColorIndex color) {
    borders[ToUnderlying(side)].color = color;
    Mark(FieldOfSide(SsXfField::LeftColor, side));
}

void SsXfValues::SetStyleName(WStringView name) {
    styleName = name;
    Mark(SsXfField::StyleName);
}

void SsXfValues::SetSolidPattern() {
    Set(SsXfField::Pattern, &SsXfValues::pattern, ov::FillPattern::Solid);
    Set(SsXfField::PatternColor, &SsXfValues::patternColor, ov::kAutomaticColor);
}

size_t SsXfTbl::Hash::operator()(const SsXfValues* format) const {
    // The style name is hashed without its case and the number format with it, just as Equal
    // compares them; otherwise equal formats could land in different buckets and be stored twice.
    size_t hash = HashCombine(TextHash()(format->numberFormat), TextHash()(ToLowerAscii(format->styleName)));
    const auto add = [&](auto... numbers) { ((hash = HashCombine(hash, static_cast<size_t>(numbers))), ...); };
    std::apply(add, NumbersOf(*format));
    for (const SsBorder& border : format->borders)
        add(border.style, border.color);
    return hash;
}

// The style name and the mask count too, so formats that look the same but come from different
// selectors remain separate entries.
bool SsXfTbl::Equal::operator()(const SsXfValues* a, const SsXfValues* b) const {
    return NumbersOf(*a) == NumbersOf(*b) && a->borders == b->borders && a->numberFormat == b->numberFormat &&
           EqualsNoCase(a->styleName, b->styleName);
}

SsXfIndex SsXfTbl::FindOrAdd(const SsXfValues& format) {
    if (const auto found = index_.find(&format); found != index_.end())
        return static_cast<const SsXf*>(*found)->tableIndex;

    SsXf& added = Add(format);
    added.tableIndex = static_cast<SsXfIndex>(size() - 1);
    index_.insert(&added);
    if (added.Has(SsXfField::StyleName))
        byStyleName_.try_emplace(ToLowerAscii(added.styleName), &added);
    return added.tableIndex;
}

const SsXf* SsXfTbl::FindByStyleName(WStringView name) const {
    const auto found = byStyleName_.find(ToLowerAscii(name));
    return found == byStyleName_.end() ? nullptr : found->second;
}

void SsXfTbl::SetStyleRecordXf(size_t recordIndex, SsXfIndex formatIndex) {
    // Records may be noted in any order; those skipped by the growth hold a value-initialised
    // index until their own turn.
    if (styleRecordXfs_.size() <= recordIndex)
        styleRecordXfs_.resize(recordIndex + 1);
    styleRecordXfs_[recordIndex] = formatIndex;
}

void MergeXf(SsXfValues& target, const SsXfValues& source, SsFontTbl& fonts) {
    // Fonts are the one field merged when both sides have it. The later take of the font index
    // covers the other case, a target without a font, and leaves this result alone.
    if (target.Has(SsXfField::Font) && source.Has(SsXfField::Font))
        MergeFontsOf(target, source, fonts);

    // Each side's style and colour are taken independently, so a side can end up with the target's
    // style in the source's colour.
    for (const ov::BorderSide side : ov::kBorderSides) {
        if (!target.HasBorderStyle(side) && source.HasBorderStyle(side))
            target.SetBorderStyle(side, source.Border(side).style);
        if (!target.HasBorderColor(side) && source.HasBorderColor(side))
            target.SetBorderColor(side, source.Border(side).color);
    }

    const auto take = [&](SsXfField field, auto member) {
        if (!target.Has(field) && source.Has(field))
            target.Set(field, member, source.*member);
    };
    take(SsXfField::Font, &SsXfValues::fontIndex);
    take(SsXfField::Pattern, &SsXfValues::pattern);
    take(SsXfField::PatternColor, &SsXfValues::patternColor);
    take(SsXfField::BackgroundColor, &SsXfValues::backgroundColor);
    take(SsXfField::HorizontalAlignment, &SsXfValues::horizontalAlignment);
    take(SsXfField::VerticalAlignment, &SsXfValues::verticalAlignment);
    take(SsXfField::Wrap, &SsXfValues::wrap);
    take(SsXfField::Shrink, &SsXfValues::shrink);
    take(SsXfField::Rotation, &SsXfValues::rotation);
    take(SsXfField::ReadingOrder, &SsXfValues::readingOrder);
    take(SsXfField::Indent, &SsXfValues::indent);
    take(SsXfField::Locked, &SsXfValues::locked);
    take(SsXfField::Hidden, &SsXfValues::hidden);
    take(SsXfField::NumberFormat, &SsXfValues::numberFormat);
}
