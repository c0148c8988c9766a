/*
 * Keeps each font once by means of a set of pointers to the table's own records. A record's values
 * must not change once it is in the set, because its hash would no longer match. Merging therefore
 * works on loose values, which then go through the table to get an index.
 */
#include "import/model/records/ss_font.h"

#include <tuple>

#include "base/text/text_map.h"

namespace {

// The mask takes part, so a font that states a value differs from one that merely holds the same
// value unmarked.
auto NumbersOf(const SsFontValues& font) {
    return std::tuple(font.mask, font.height, font.color, font.family, font.charset, font.weight, font.underline,
                      font.escapement, font.italic, font.strikeOut);
}

}  // namespace

size_t SsFontTbl::Hash::operator()(const SsFontValues* font) const {
    // Equal ignores the case of the face, and equal fonts must hash alike, so the case is dropped
    // here too.
    size_t hash = TextHash()(ToLowerAscii(font->face));
    std::apply([&](auto... numbers) { ((hash = HashCombine(hash, static_cast<size_t>(numbers))), ...); },
               NumbersOf(*font));
    return hash;
}

bool SsFontTbl::Equal::operator()(const SsFontValues* a, const SsFontValues* b) const {
    return NumbersOf(*a) == NumbersOf(*b) && EqualsNoCase(a->face, b->face);
}

int32_t SsFontTbl::FindOrAdd(const SsFontValues& font) {
    // The caller's font serves only for the search. The set holds nothing but the SsFont records
    // inserted below, which makes the downcast valid.
    if (const auto found = index_.find(&font); found != index_.end())
        return static_cast<const SsFont*>(*found)->tableIndex;

    SsFont& added = Add(font);
    added.tableIndex = static_cast<int32_t>(size() - 1);
    index_.insert(&added);
    return added.tableIndex;
}

// The target wins where both state a field: height 200 merged with height 240 and weight 700 gives
// height 200 and weight 700.
void MergeFont(SsFontValues& target, const SsFontValues& source) {
    const auto take = [&](SsFontField field, auto member) {
        if (!target.Has(field) && source.Has(field))
            target.Set(field, member, source.*member);
    };
    take(SsFontField::Height, &SsFontValues::height);
    take(SsFontField::Color, &SsFontValues::color);
    take(SsFontField::Family, &SsFontValues::family);
    take(SsFontField::Charset, &SsFontValues::charset);
    take(SsFontField::Weight, &SsFontValues::weight);
    take(SsFontField::Underline, &SsFontValues::underline);
    take(SsFontField::Escapement, &SsFontValues::escapement);
    take(SsFontField::Italic, &SsFontValues::italic);
    take(SsFontField::StrikeOut, &SsFontValues::strikeOut);
    take(SsFontField::Face, &SsFontValues::face);
}
