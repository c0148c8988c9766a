/*
 * Changes the look of elements by giving them another style record, not by editing the one they
 * have, since many elements can share a record. The edits go through Apply, which remembers the
 * outcome of a change and reuses it for the next element with the same style and the same request.
 * On top of it stand the steps for cells: borders from the table, alignment from the row, the
 * clearing of borders, and percentage widths turned into points. An element without a style is
 * left as it is.
 */
#include "import/layout/style_editor.h"

#include <bit>
#include <limits>

#include "base/text/text_map.h"
#include "base/values/numbers.h"
#include "import/layout/measures.h"

namespace layout {
namespace {

using cssengine::Border;
using cssengine::BorderSide;
using cssengine::BorderStyle;
using cssengine::CssBorderWidthKind;

// Ties a side of the style to its flag in Sides, so that one loop can serve all four.
struct SideFlag {
    BorderSide side;
    bool Sides::*flag;
};

constexpr SideFlag kSides[] = {
    {BorderSide::Bottom, &Sides::bottom},
    {BorderSide::Top, &Sides::top},
    {BorderSide::Left, &Sides::left},
    {BorderSide::Right, &Sides::right},
};

constexpr Sides kAllSides{true, true, true, true};

// Takes the parts of `given` that the side lacks, or all of them. True when it took the width.
bool TakeBorder(cssengine::Attribute& style, BorderSide side, Border given, bool forced) {
    // Colour, line and width are weighed one by one: a side with only a colour of its own keeps it
    // and takes the line and width. The parts cleared here rely on SetBorder leaving the side's
    // own value in place.
    if (!forced) {
        const Border own = style.GetBorder(side);
        if (own.color.IsSet())
            given.color = {};
        if (own.style != BorderStyle::Unset)
            given.style = BorderStyle::Unset;
        if (own.width.IsSet())
            given.width = {};
    }
    style.SetBorder(side, given);
    return given.width.IsSet();
}

void MergeSide(cssengine::Attribute& style, BorderSide side, const Border& given, bool forced) {
    if (TakeBorder(style, side, given, forced) || (side != BorderSide::Top && side != BorderSide::Bottom))
        return;
    // Reached when the side's width did not come from `given`. A top or bottom side of zero width
    // is then set to no line, so that a line style just taken from `given` does not stand on it.
    const cssengine::BorderWidth width = style.GetBorder(side).width;
    if (width.kind == CssBorderWidthKind::Length && width.number == 0)
        style.SetBorder(side, {.style = BorderStyle::None});
}

float PointsOfBorderAttribute(int32_t pixels) {
    // Text that is not a number, as in border="border", reads as 0 and gets the thinnest line. A
    // stated "0" does not come this far, as ApplyBorderAttribute returns first.
    if (pixels == 0 || pixels == 1)
        return 0.5f;
    return pixels == 2 ? 1.0f : 1.5f;
}

}  // namespace

Alignment RowAlignment(const HtmlNode& row) {
    static constexpr std::pair<Attr, WStringView> kDeclarations[] = {
        {Attr::TextAlign, u"align:"},
        {Attr::Align, u"align:"},
        {Attr::VerticalAlign, u"valign:"},
    };

    // A handle of this function's own: the edited style serves only to read the alignment, and no
    // SetStyle puts it on the row.
    RefPtr<cssengine::Attribute> style = row.GetStyle();
    if (!style)
        return {};
    for (const auto& [id, property] : kDeclarations) {
        if (const HtmlAttr* attribute = row.GetAttribute(id))
            Edit(style).ParseDeclarations(WString(property).append(attribute->value.View()));
    }
    return {style->GetTextAlign(), style->GetVerticalAlign()};
}

size_t StyleEditor::ChangeHash::operator()(const Change& change) const {
    // Covers the same four parts that Apply compares in its recent entries. A further part of
    // Change would have to enter both.
    const std::hash<const Style*> hash;
    const size_t styles = HashCombine(hash(change.style.Get()), hash(change.source.Get()));
    return HashCombine(HashCombine(styles, static_cast<size_t>(change.operation)), change.argument);
}

// `argument` and `source` must tell all that `edit` depends on.
template <class Edit>
void StyleEditor::Apply(HtmlNode& element, Operation operation, uint64_t argument, Style* source, Edit edit) {
    const Style* style = element.GetStyle();
    if (!style)
        return;
    const size_t styles = HashCombine(std::bit_cast<uintptr_t>(style), std::bit_cast<uintptr_t>(source));
    const size_t hash = HashCombine(HashCombine(styles, static_cast<size_t>(operation)), argument);
    // The high bits of the hash are the well-mixed ones.
    const size_t slot = hash >> (std::numeric_limits<size_t>::digits - std::bit_width(recent_.size() - 1));
    RecentChange& recent = recent_[slot];
    // An unused slot has no result, which the first test rules out. The addresses in a slot stay
    // valid because results_ holds the style, the source and the result of the change.
    if (recent.result && recent.style == style && recent.source == source && recent.operation == operation &&
        recent.argument == argument)
        return element.SetStyle(recent.result);

    Change change{element.GetStyle(), source, operation, argument};
    auto known = results_.find(change);
    if (known == results_.end()) {
        // The clone keeps the edit away from other elements that use the same record.
        RefPtr<Style> result = change.style->Clone();
        edit(*result);
        // An edit that alters nothing yields the old record again, so elements with equal looks go
        // on sharing one address, by which the caches here and in StyleSizes find them.
        result = pool_.Share(*result == *change.style ? change.style : result);
        known = results_.emplace(std::move(change), std::move(result)).first;
    }
    recent = {style, source, operation, argument, known->second.Get()};
    element.SetStyle(known->second.Get());
}

void StyleEditor::MergeBorders(HtmlNode& target, const HtmlNode& source, Sides forced) {
    Style* given = source.GetStyle();
    if (!given)
        return;
    // The forced sides are packed into the argument, so that the same two styles merged with other
    // sides forced make a separate entry.
    Apply(target, Operation::MergeBorders, std::bit_cast<uint32_t>(forced), given, [&](Style& style) {
        for (const SideFlag& side : kSides)
            MergeSide(style, side.side, given->GetBorder(side.side), forced.*side.flag);
    });
}

void StyleEditor::ApplyBorderAttribute(HtmlNode& table) {
    const HtmlAttr* attribute = table.GetAttribute(Attr::Border);
    if (!attribute || Trim(attribute->value.View()) == u"0")
        return;
    const float points = PointsOfBorderAttribute(_wtoi(attribute->value));
    // The bits of the thickness serve as the argument, which keeps tables with lines of 0.5 and
    // 1.5 points apart.
    Apply(table, Operation::AddBorders, std::bit_cast<uint32_t>(points), nullptr, [&](Style& style) {
        const Border line{
            {CssBorderWidthKind::Length, units_type::Pt, points}, BorderStyle::Solid, {CssColorKind::Auto}};
        // Without force, a side that already has a colour, line or width keeps it.
        for (const SideFlag& side : kSides)
            TakeBorder(style, side.side, line, /*forced=*/false);
    });
}

void StyleEditor::EditCellStyle(HtmlNode& cell, const HtmlNode* table, const Alignment* row, const HtmlAttr* stated) {
    if (table)
        MergeBorders(cell, *table);
    if (row)
        InheritAlignment(cell, *row);
    // Has to come after the merge, because it also wipes the borders that the cell has just taken
    // from its table.
    ClearBordersOnBorderNone(cell, stated);
}

bool SaysBorderNone(const HtmlAttr* style) {
    // Asked of every cell: the text is measured once, when the program is built.
    static constexpr WStringView kBorderNone = u"border:none";
    // Looks at the text of the attribute, not at the computed style, so a border switched off by a
    // class does not count.
    return style && Contains(style->value.View(), kBorderNone);
}

void StyleEditor::ClearBordersOnBorderNone(HtmlNode& cell, const HtmlAttr* stated) {
    if (!SaysBorderNone(stated))
        return;
    Apply(cell, Operation::ClearBorders, 0, nullptr, [](Style& style) {
        for (const SideFlag& side : kSides)
            style.ResetBorder(side.side);
    });
}

void StyleEditor::ApplyTableEdgeBorders(HtmlNode& cell, const HtmlNode& table, Sides onEdge) {
    if (!onEdge.Any() || !cell.GetStyle())
        return;
    // Only edge sides without a line are forced. For a corner cell with a solid top and no left
    // line, the left side takes the table's border and the top keeps its own.
    const Sides bare = BareSides(*cell.GetStyle(), onEdge);
    if (!bare.Any())
        return;
    // Force is needed because a side set to None counts as having a line style and would refuse
    // the table's. The other sides still take the parts they lack.
    MergeBorders(cell, table, bare);
    PushBordersToSpan(cell);
}

Sides StyleEditor::BareSides(Style& style, Sides sides) {
    const auto asked = std::bit_cast<uint32_t>(sides);
    // The high bits of the hash are the well-mixed ones.
    const size_t slot = HashCombine(std::bit_cast<uintptr_t>(&style), asked) >>
                        (std::numeric_limits<size_t>::digits - std::bit_width(bareSides_.size() - 1));
    // The slot keeps a reference to the style, so its address cannot pass to another record while
    // the answer is stored.
    RecentBareSides& recent = bareSides_[slot];
    if (recent.style.Get() == &style && recent.asked == asked)
        return recent.bare;

    Sides bare;
    for (const SideFlag& side : kSides) {
        if (sides.*side.flag) {
            const BorderStyle line = style.GetBorder(side.side).style;
            // A line switched off and a line never stated are both bare. Sides that were not asked
            // for stay false.
            bare.*side.flag = line == BorderStyle::None || line == BorderStyle::Unset;
        }
    }
    recent = {&style, asked, bare};
    return bare;
}

// A span that opens the cell gives it its format.
void StyleEditor::PushBordersToSpan(HtmlNode& cell) {
    if (cell.HasChildren() && cell.FirstChild()->Id() == Html::Span) {
        // All sides are forced, so what the cell states replaces the span's own borders.
        if (auto* span = NodeCast<HtmlNode>(cell.FirstChild()))
            MergeBorders(*span, cell, kAllSides);
    }
}

void StyleEditor::OpenSides(HtmlNode& line, Sides open) {
    Apply(line, Operation::OpenSides, std::bit_cast<uint32_t>(open), nullptr, [&](Style& style) {
        for (const SideFlag& side : kSides) {
            // Overwrites whatever the side had, and leaves the sides that are not open untouched.
            if (open.*side.flag)
                style.SetBorder(side.side, {{CssBorderWidthKind::Length, units_type::Cm, 0}, BorderStyle::None});
        }
    });
}

void StyleEditor::InheritAlignment(HtmlNode& cell, Alignment row) {
    using cssengine::TextAlign;
    using cssengine::VerticalAlign;

    // With nothing to pass on, the look-up in Apply is spared.
    if (row.horizontal == TextAlign::Unset && row.vertical == VerticalAlign::Unset)
        return;
    Apply(cell, Operation::Align, std::bit_cast<uint64_t>(row), nullptr, [&](Style& style) {
        // The row only fills gaps: horizontal and vertical are tested apart, so a cell that states
        // one can still take the other.
        if (row.horizontal != TextAlign::Unset && style.GetTextAlign() == TextAlign::Unset)
            style.SetTextAlign(row.horizontal);
        if (row.vertical != VerticalAlign::Unset && style.GetVerticalAlign() == VerticalAlign::Unset)
            style.SetVerticalAlign(row.vertical);
    });
}

void StyleEditor::ResolvePercentWidth(HtmlNode& element) {
    std::optional<Size> width = BoxWidth(element);
    ResolvePercentWidth(element, width);
}

void StyleEditor::ResolvePercentWidth(HtmlNode& element, std::optional<Size>& width) {
    // The qualifier is needed, as the member of the same name hides the free function.
    if (const std::optional<float> points = layout::ResolvePercentWidth(element, width)) {
        Apply(element, Operation::SetWidth, std::bit_cast<uint32_t>(*points), nullptr, [&](Style& style) {
            style.SetWidth({CssLengthKind::Length, units_type::Pt, *points});
        });
        // Read again so that the caller's `width` holds the new twips. As it is no longer a
        // percentage, a second call changes nothing.
        width = BoxWidth(element);
    }
}

}  // namespace layout
