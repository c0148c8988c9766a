/*
 * Records what a caller sets on the axes of a chart and writes it out as JSON. Axes hands out one
 * of its two groups, the group makes an axis when it is first asked for, and the axis stores each
 * setting as a named field through its base class. Titles, unit labels and gridlines are parts
 * that have to be switched on. Write goes through both groups afterwards and lists the axes that
 * were made, so an axis nobody asked for leaves no trace.
 */
#include "host/chart/axes.h"

#include "host/chart/formats.h"

namespace host::chart {
namespace {

using namespace ov;

// This table and those below pair enum values with the words that stand for them in the output.
// The setters of Axis pass the fitting table to SetKeyword together with the value, so a new enum
// value needs a row here to have a word.
constexpr Word<AxisCategoryType> kCategoryTypes[] = {{AxisCategoryType::Automatic, "automatic"},
                                                     {AxisCategoryType::Category, "category"},
                                                     {AxisCategoryType::TimeScale, "time"}};

constexpr Word<AxisScaleType> kScaleTypes[] = {{AxisScaleType::Linear, "linear"},
                                               {AxisScaleType::Logarithmic, "logarithmic"}};

constexpr Word<AxisCrossing> kCrossings[] = {
    {AxisCrossing::Automatic, "automatic"}, {AxisCrossing::Maximum, "maximum"}, {AxisCrossing::Minimum, "minimum"}};

// Shared by the base unit and by the major and minor unit scales, so a changed word shows in all
// three fields.
constexpr Word<TimeUnit> kTimeUnits[] = {
    {TimeUnit::Days, "days"}, {TimeUnit::Months, "months"}, {TimeUnit::Years, "years"}};

// Serves the major and the minor tick marks alike.
constexpr Word<TickMark> kTickMarks[] = {
    {TickMark::None, "none"}, {TickMark::Inside, "inside"}, {TickMark::Outside, "outside"}, {TickMark::Cross, "cross"}};

constexpr Word<TickLabelPosition> kTickLabelPositions[] = {{TickLabelPosition::None, "none"},
                                                           {TickLabelPosition::Low, "low"},
                                                           {TickLabelPosition::High, "high"},
                                                           {TickLabelPosition::NextToAxis, "next to axis"}};

constexpr Word<DisplayUnit> kDisplayUnits[] = {
    {DisplayUnit::None, "none"},
    {DisplayUnit::Hundreds, "hundreds"},
    {DisplayUnit::Thousands, "thousands"},
    {DisplayUnit::TenThousands, "ten thousands"},
    {DisplayUnit::HundredThousands, "hundred thousands"},
    {DisplayUnit::Millions, "millions"},
    {DisplayUnit::TenMillions, "ten millions"},
    {DisplayUnit::HundredMillions, "hundred millions"},
    {DisplayUnit::Billions, "billions"},
    {DisplayUnit::Trillions, "trillions"},
};

// Child gives a reference, so font and number format can be handed out without being switched on
// first.
class TickLabels final : public ChartObject<IKTickLabels> {
public:
    using ChartObject::ChartObject;

    HRESULT GetFont(IKChartFont** font) override { return HandOut(&Child<Font>("font"), font); }
    HRESULT GetNumberFormat(IKChartNumberFormat** format) override {
        return HandOut(&Child<chart::NumberFormat>("number_format"), format);
    }
};

class DisplayUnitLabel final : public AlignedText<IKDisplayUnitLabel> {
public:
    using AlignedText::AlignedText;

    // Splits the pair into two fields: an offset of 12 and -3 becomes offset_x 12 and offset_y -3.
    HRESULT SetOffset(int32_t dx, int32_t dy) override {
        SetNumber("offset_x", dx);
        return SetNumber("offset_y", dy);
    }
};

// The base is the same template that serves the gridlines, here with the axis interface in place
// of its default. What the axis has beyond its own line is kept as fields or as named parts.
class Axis final : public Lines<IKChartAxis> {
public:
    using Lines::Lines;

    HRESULT GetTickLabels(IKTickLabels** labels) override { return HandOut(&Child<TickLabels>("labels"), labels); }
    // Unlike the tick labels, the title goes through Switched, which depends on what SetHasTitle
    // did under the same name. The unit label and the gridlines work the same way.
    HRESULT GetTitle(IKChartTitle** title) override { return HandOut(Switched<Title>(kTitle), title); }
    HRESULT GetDisplayUnitLabel(IKDisplayUnitLabel** label) override {
        return HandOut(Switched<DisplayUnitLabel>(kUnitLabel), label);
    }
    // Major and minor gridlines are of one class, so only the name tells them apart.
    HRESULT GetMajorGridlines(IKChartLines** lines) override { return HandOut(Switched<Lines<>>(kMajorGrid), lines); }
    HRESULT GetMinorGridlines(IKChartLines** lines) override { return HandOut(Switched<Lines<>>(kMinorGrid), lines); }
    // The flag and the number from SetMajorUnit are separate fields, and setting one leaves the
    // other as it was. A reader of the output has to weigh both; the same holds for the minor and
    // base units and for the label spacing.
    HRESULT SetMajorUnitAuto(VARIANT_BOOL on) override { return SetFlag("automatic_major_unit", on); }
    HRESULT SetMinorUnitAuto(VARIANT_BOOL on) override { return SetFlag("automatic_minor_unit", on); }
    HRESULT SetBaseUnitAuto(VARIANT_BOOL on) override { return SetFlag("automatic_base_unit", on); }
    HRESULT SetTickLabelSpacingAuto(VARIANT_BOOL on) override { return SetFlag("automatic_label_spacing", on); }
    HRESULT SetHasTitle(VARIANT_BOOL has) override { return Switch<Title>(kTitle, has); }
    HRESULT SetHasDisplayUnitLabel(VARIANT_BOOL has) override { return Switch<DisplayUnitLabel>(kUnitLabel, has); }
    HRESULT SetHasMajorGridlines(VARIANT_BOOL has) override { return Switch<Lines<>>(kMajorGrid, has); }
    HRESULT SetHasMinorGridlines(VARIANT_BOOL has) override { return Switch<Lines<>>(kMinorGrid, has); }
    HRESULT SetVisible(VARIANT_BOOL visible) override { return SetFlag("visible", visible); }
    HRESULT SetCategoryType(AxisCategoryType type) override {
        return SetKeyword("category_type", type, kCategoryTypes);
    }
    HRESULT SetScaleType(AxisScaleType type) override { return SetKeyword("scale", type, kScaleTypes); }
    HRESULT SetReversePlotOrder(VARIANT_BOOL reversed) override { return SetFlag("reversed", reversed); }
    HRESULT SetCrossesBetween(VARIANT_BOOL between) override { return SetFlag("crosses_between", between); }
    // Where the axes cross is a field apart from the crosses_between flag, so the two setters may
    // be called in either order.
    HRESULT SetCrosses(AxisCrossing position) override { return SetKeyword("crosses", position, kCrossings); }
    HRESULT SetTickLabelPosition(TickLabelPosition position) override {
        return SetKeyword("label_position", position, kTickLabelPositions);
    }
    HRESULT SetTickLabelSpacing(int32_t categories) override { return SetNumber("label_spacing", categories); }
    HRESULT SetDisplayUnit(DisplayUnit unit) override { return SetKeyword("display_unit", unit, kDisplayUnits); }
    HRESULT SetMajorTickMark(TickMark mark) override { return SetKeyword("major_ticks", mark, kTickMarks); }
    HRESULT SetMajorUnit(double unit) override { return SetNumber("major_unit", unit); }
    HRESULT SetMinorTickMark(TickMark mark) override { return SetKeyword("minor_ticks", mark, kTickMarks); }
    HRESULT SetMinorUnit(double unit) override { return SetNumber("minor_unit", unit); }
    // The bounds are stored independently and are not compared with each other, so they too may
    // come in either order.
    HRESULT SetMaximum(double value) override { return SetNumber("maximum", value); }
    HRESULT SetMinimum(double value) override { return SetNumber("minimum", value); }
    HRESULT SetBaseUnit(TimeUnit unit) override { return SetKeyword("base_unit", unit, kTimeUnits); }
    // Adds the time unit in which the major unit counts: SetMajorUnit(3) and TimeUnit::Months
    // leave major_unit at 3 and major_time_unit at "months".
    HRESULT SetMajorUnitScale(TimeUnit unit) override { return SetKeyword("major_time_unit", unit, kTimeUnits); }
    HRESULT SetMinorUnitScale(TimeUnit unit) override { return SetKeyword("minor_time_unit", unit, kTimeUnits); }

private:
    // Each name is used by a getter and by its switch, which must agree on it to reach the same
    // part. The names must also differ from one another.
    static constexpr char kTitle[] = "title";
    static constexpr char kUnitLabel[] = "display_unit_label";
    static constexpr char kMajorGrid[] = "major_gridlines";
    static constexpr char kMinorGrid[] = "minor_gridlines";
};

}  // namespace

HRESULT Axes::Group::GetAxis(AxisType type, IKChartAxis** axis) {
    *axis = nullptr;
    // Other types are refused before the map is touched, so it holds nothing but category and
    // value axes. Write relies on that when it names the kind.
    if (type != AxisType::Category && type != AxisType::Value)
        return E_INVALIDARG;
    // An axis is made once and kept, so later calls reach the same object with the settings made
    // so far.
    if (!axes.contains(type))
        axes.emplace(type, std::make_unique<Axis>(GetOwner()));
    // The header knows the axes only as Part, since Axis is local to this source. The cast down
    // holds because nothing but an Axis is ever put into the map. The map owns the axis, so a
    // pointer handed out must not be used after the group is gone.
    return HandOut(static_cast<Axis*>(axes[type].get()), axis);
}

HRESULT Axes::GetAxisGroup(AxisGroupId id, IKAxisGroup** group) {
    // Both groups exist from the start, and an id that is neither of them ends up as null.
    return HandOut(id == AxisGroupId::Primary     ? &primary_
                   : id == AxisGroupId::Secondary ? &secondary_
                                                  : nullptr,
                   group);
}

void Axes::Write(JsonWriter& json) const {
    const auto writeGroup = [&](const Group& group) {
        // The map is sorted by type, so the output does not depend on the order in which the axes
        // were asked for.
        for (const auto& axis : group.axes) {
            json.Object([&] {
                json.Field("kind", axis.first == AxisType::Value ? "value" : "category");
                // Tells the groups apart by address, which works only because the lambda takes the
                // group by reference; a copy would never match.
                json.Flag("secondary", &group == &secondary_);
                axis.second->WriteFields(json);
            });
        }
    };
    const auto writeBoth = [&] {
        writeGroup(primary_);
        writeGroup(secondary_);
    };
    // Both groups go into one array, the primary first: a value axis of the primary group and a
    // category axis of the secondary give two entries in that order.
    json.Array("axes", writeBoth, JsonLayout::Lines);
}

}  // namespace host::chart
