/*
 * Works out the sizes of tables, rows, columns and cells in twips from computed styles and
 * attributes. An empty optional means that the element states nothing, while a Size of kNoGridSize
 * means that nothing usable came of what it states. The shorter overloads fetch the computed
 * length and the attribute and pass them to the longest one, so that callers who already hold
 * these can skip the look-ups. Percentages stay percentages until ResolvePercentWidth measures
 * them against the page or an ancestor.
 */
#include "import/layout/measures.h"

#include <bit>
#include <limits>

#include "base/text/text_map.h"
#include "base/values/numbers.h"
#include "import/cells/cell_spans.h"
#include "import/layout/lengths.h"
#include "import/layout/node_classes.h"

namespace layout {
namespace {

constexpr int32_t kTwipsPerAttributePixel = 15;
constexpr float kLineTwips = 12 * kTwipsPerPoint;
// What the percentage of an outermost table is taken of.
constexpr double kPageWidthTwips = 18360;
// The width of a table is read again for each of its cells, so it must not be allowed to take long.
constexpr size_t kLongestLength = 32;

// An Invalid unit is read as "the style says nothing", which is what sends callers on to the
// attribute.
bool HasUnit(const cssengine::Length& length) {
    return length.unit != units_type::Invalid;
}

cssengine::Length CssWidth(const HtmlNode& element) {
    return element.GetStyle() ? element.GetStyle()->GetWidth() : cssengine::Length{};
}

cssengine::Length CssHeight(const HtmlNode& element) {
    return element.GetStyle() ? element.GetStyle()->GetHeight() : cssengine::Length{};
}

Size SizeOf(const cssengine::Length& length) {
    if (length.number < 0)
        return {};
    if (length.unit == units_type::Percent)
        return {Saturate<int32_t>(length.number), true};
    return {LengthToTwips(length.kind, length.unit, length.number)};
}

// `stated` is the element's attribute for the size, or null.
std::optional<Size> StatedSize(const HtmlAttr* stated, const cssengine::Length& computed) {
    // A computed length ends the search even when it is negative: the result is then an empty
    // Size, not the attribute's value.
    if (HasUnit(computed))
        return SizeOf(computed);
    if (stated)
        return ParseSizeAttribute(stated->value);
    return std::nullopt;
}

std::optional<Size> BoxHeight(const HtmlNode& element, const cssengine::Length& computed, const HtmlAttr* stated) {
    if (element.Id() == Html::Tr && IsHidden(element))
        return Size{0};
    return StatedSize(stated, computed);
}

std::optional<Size> BoxHeight(const HtmlNode& element, const cssengine::Length& computed) {
    // The attribute is looked up only when the style gives no height, as StatedSize would not read
    // it otherwise.
    return BoxHeight(element, computed, HasUnit(computed) ? nullptr : element.GetAttribute(Attr::Height));
}

// A relative unit counts as one line. The result carries a half, ready to be truncated.
float CssLengthToTwipsF(const cssengine::Length& length) {
    // For example 10pt gives 200.5, which truncates to 200 twips.
    return IsRelativeUnit(length.unit) ? kLineTwips : length.number * UnitToPoints(length.unit) * kTwipsPerPoint + 0.5f;
}

// The width of the nearest ancestor that states one, or 0.
int32_t ParentWidthTwips(const RFNode& node) {
    for (const auto* ancestor = NodeCast<HtmlNode>(node.Parent());
         ancestor && ancestor->Id() != Html::Body && ancestor->Id() != Html::Html;
         ancestor = NodeCast<HtmlNode>(ancestor->Parent())) {
        std::optional<LengthRecord> width;
        if (const HtmlAttr* stated = ancestor->GetAttribute(Attr::Width))
            width = ParseNumberWithUnit(stated->value.View().substr(0, kLongestLength));
        const cssengine::Length computed = CssWidth(*ancestor);
        // The attribute comes first here, unlike in StatedSize: a computed width replaces it only
        // when it is missing or a percentage.
        if (HasUnit(computed) && (!width || width->unit == units_type::Percent))
            width = LengthRecord{computed.number, computed.unit};
        if (!width)
            continue;

        if (width->unit != units_type::Percent)
            return Saturate<int32_t>(ConvertLength(*width));
        // A percentage is taken of what the ancestors above give, found by recursion: 50% inside a
        // table of 200pt, or 4000 twips, gives 2000. When none of them states a width the result
        // is 0.
        const int32_t whole = ancestor->Parent() ? ParentWidthTwips(*ancestor->Parent()) : 0;
        return Saturate<int32_t>(whole * width->value / 100);
    }
    return 0;
}

}  // namespace

void MergeSize(Size& size, Size other) {
    if (other.value == kNoGridSize)
        return;
    // Of two sizes of one kind the larger wins. Of two kinds the twips win, whichever side they
    // are on: 50% merged with 300 twips becomes 300, and 300 twips merged with 50% stays 300.
    const bool wins = size.isPercent == other.isPercent ? other.value > size.value : size.isPercent;
    // An empty size is marked as twips, so without the second test a percentage would lose to it.
    if (wins || size.value == kNoGridSize)
        size = other;
}

void MergeCssSize(Size& size, cssengine::Length length) {
    // Other kinds of length and negative numbers leave `size` as it was.
    if (length.kind == CssLengthKind::Length && length.number >= 0)
        MergeSize(size, {Saturate<int32_t>(CssLengthToTwipsF(length))});
}

Size ParseSizeAttribute(WStringView text) {
    const NumberPrefix<double> number = ReadDoublePrefix(text);
    if (number.length == 0 || number.value < 0)
        return {};
    // Only a bare number or a "%" directly after it counts: "100" gives 1500 twips, "50%" gives 50
    // percent, and "100px" gives nothing.
    const WStringView suffix = text.substr(number.length);
    if (suffix.empty())
        return {Saturate<int32_t>(number.value * kTwipsPerAttributePixel)};
    return suffix == u"%" ? Size{Saturate<int32_t>(number.value), true} : Size{};
}

std::optional<Size> BoxWidth(const HtmlNode& element) {
    return BoxWidth(element, CssWidth(element));
}

std::optional<Size> BoxWidth(const HtmlNode& element, const cssengine::Length& computed) {
    return BoxWidth(element, computed, HasUnit(computed) ? nullptr : element.GetAttribute(Attr::Width));
}

std::optional<Size> BoxWidth(const HtmlNode& element, const cssengine::Length& computed, const HtmlAttr* stated) {
    if (element.Id() == Html::Col && IsHidden(element))
        return Size{0};
    return StatedSize(stated, computed);
}

CellAttributes CellAttributes::Of(const HtmlNode& cell) {
    CellAttributes found;
    // The first of each, as GetAttribute finds it.
    for (const HtmlAttr& attribute : cell.Attributes()) {
        const HtmlAttr** slot = attribute.id == Attr::Style    ? &found.style
                                : attribute.id == Attr::Width  ? &found.width
                                : attribute.id == Attr::Height ? &found.height
                                                               : nullptr;
        if (slot && !*slot)
            *slot = &attribute;
    }
    return found;
}

// A small cache with one slot for each hash value. With 64 slots the shift leaves the top six bits
// of the hash, and a record that falls on a taken slot replaces what was there.
CssSizes StyleSizes::Of(const HtmlNode& element) {
    cssengine::Attribute* style = element.GetStyle();
    if (!style)
        return {};
    // The high bits of the hash are the well-mixed ones.
    const size_t slot = HashCombine(0, std::bit_cast<uintptr_t>(style)) >>
                        (std::numeric_limits<size_t>::digits - std::bit_width(recent_.size() - 1));
    Recent& recent = recent_[slot];
    // Records are told apart by address alone, so one whose width or height were changed in place
    // would go on giving its old sizes here.
    if (recent.style.Get() != style)
        recent = {style, {style->GetWidth(), style->GetHeight()}};
    return recent.sizes;
}

std::optional<Size> BoxHeight(const HtmlNode& element) {
    return BoxHeight(element, CssHeight(element));
}

RowHeight HeightOfRow(const HtmlNode& row) {
    // A row without a style passes no height on, not even one from its attribute.
    if (!row.GetStyle())
        return {};
    return {BoxHeight(row).value_or(Size{}).Twips(), IsHidden(row)};
}

int32_t InheritRowHeight(const HtmlNode& cell, RowHeight row) {
    return InheritRowHeight(cell, row, CssHeight(cell));
}

int32_t InheritRowHeight(const HtmlNode& cell, RowHeight row, const cssengine::Length& computed) {
    return InheritRowHeight(cell, row, computed, HasUnit(computed) ? nullptr : cell.GetAttribute(Attr::Height));
}

int32_t InheritRowHeight(const HtmlNode& cell, RowHeight row, const cssengine::Length& computed,
                         const HtmlAttr* stated) {
    // Most cells state no height and take their row's.
    const bool statesNone = !stated && !HasUnit(computed) && cell.Id() != Html::Tr;
    const int32_t own = statesNone ? kNoGridSize : BoxHeight(cell, computed, stated).value_or(Size{}).Twips();
    if (!cell.GetStyle())
        return own;
    // A hidden row flattens its cells, including those that state a height of their own.
    if (row.isHidden)
        return 0;
    // A percentage leaves `own` without a value. From the attribute it makes way for the row's
    // twips, but from the style it blocks them, and the cell ends up with no height.
    return own != kNoGridSize || HasUnit(computed) ? own : row.twips;
}

std::optional<float> ResolvePercentWidth(const HtmlNode& element) {
    return ResolvePercentWidth(element, BoxWidth(element));
}

std::optional<float> ResolvePercentWidth(const HtmlNode& element, const std::optional<Size>& width) {
    // An element without a style is passed over: StyleEditor writes the result into the style, and
    // there would be none to change.
    if (!width || !width->isPercent || !element.GetStyle())
        return std::nullopt;

    const cssengine::Length computed = CssWidth(element);
    // The style's own number is preferred because Size holds whole percents, which would lose the
    // fraction of 33.5%.
    const double percent = HasUnit(computed) ? double{computed.number} : width->value;
    const bool fillsPage = element.Id() == Html::Table && IsTopLevelTable(element);
    // An outermost table at 50% gets 9180 of the 18360 twips, which is 459 points.
    const double whole = fillsPage ? kPageWidthTwips : ParentWidthTwips(element);
    const auto twips = Saturate<int32_t>(whole * percent / 100 + 0.5);
    // Nothing to measure against gives 0 twips, and the percentage then stays unresolved.
    if (twips <= 0)
        return std::nullopt;
    return static_cast<float>(twips) / kTwipsPerPoint;
}

int32_t RepeatCount(const HtmlNode& row) {
    const int32_t computed = row.GetStyle() ? row.GetStyle()->GetMsoXlrowspan() : 0;
    // The attribute is parsed inside the callable, so its text is not read unless RowRepeat asks
    // for it.
    return cells::RowRepeat(computed, [&] { return CountOfText(row.AttributeText(Attr::MsoXlRowSpan)); });
}

bool IsHidden(const HtmlNode& element) {
    return element.GetStyle() && element.GetStyle()->GetDisplay() == cssengine::Display::None;
}

bool DescribeAlike(const HtmlNode& element, const HtmlNode& other) {
    const std::span<const HtmlAttr> attributes = element.Attributes();
    const std::span<const HtmlAttr> others = other.Attributes();
    // Styles and attribute lists are compared by address. True is therefore certain, while false
    // may also come from equal lists that are stored apart.
    return element.Id() == other.Id() && element.GetStyle() == other.GetStyle() && attributes.data() == others.data() &&
           attributes.size() == others.size();
}

}  // namespace layout
