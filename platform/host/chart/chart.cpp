// The chart itself, with its areas, legend and data table.

#include "ov/chart.h"

#include "host/chart/chart_json.h"
#include "host/chart/plot.h"
#include "host/text.h"

namespace host::chart {
namespace {

using namespace ov;

// The words go by the effect in the drawing, so NotPlotted becomes "gaps".
constexpr Word<ChartBlanks> kBlanks[] = {
    {ChartBlanks::NotPlotted, "gaps"}, {ChartBlanks::Zero, "zero"}, {ChartBlanks::Interpolated, "interpolated"}};

// Both placement tables have the word "center"; the fields "horizontal" and "vertical" keep the
// two directions apart.
constexpr Word<LegendPlacementX> kPlacementsX[] = {
    {LegendPlacementX::Left, "left"}, {LegendPlacementX::Right, "right"}, {LegendPlacementX::Center, "center"}};

constexpr Word<LegendPlacementY> kPlacementsY[] = {
    {LegendPlacementY::Top, "top"}, {LegendPlacementY::Bottom, "bottom"}, {LegendPlacementY::Center, "center"}};

// A text box with a position. The default interface serves the chart area and the plot area, while
// the legend puts in its own.
template <class Interface = IKChartPlacedBox>
class PlacedBox : public TextBox<Interface> {
public:
    using TextBox<Interface>::TextBox;

    // The base depends on the template argument, so a bare SetFlag would not be looked up there;
    // Part:: says where to find it.
    HRESULT SetAutoPlacement(VARIANT_BOOL on) override { return Part::SetFlag("automatic_placement", on); }
    // Stores the four edges and not a size: left 10 and right 110 are written as such, not as a
    // width of 100. The rectangle is read at once, so the pointer must not be null.
    HRESULT SetRect(const RECT* rect) override {
        Part::SetNumber("left", rect->left);
        Part::SetNumber("top", rect->top);
        Part::SetNumber("right", rect->right);
        return Part::SetNumber("bottom", rect->bottom);
    }
};

class LegendEntry final : public ChartObject<IKLegendEntry> {
public:
    using ChartObject::ChartObject;

    HRESULT GetFont(IKChartFont** font) override { return HandOut(&Child<Font>("font"), font); }
    HRESULT GetLegendKey(IKChartFill** key) override { return HandOut(&Child<Fill<>>("key"), key); }
    // Only marks the entry and leaves it in its place, so the other entries keep their indexes.
    HRESULT Delete() override { return SetFlag("deleted", VARIANT_TRUE); }
};

// Has no count of its own but asks the plot at each call, so both the count and the range of valid
// indexes follow the plot as it is filled.
class LegendEntries final : public ChartObject<IKLegendEntries> {
public:
    LegendEntries(const Owner& owner, const Plot& plot) : ChartObject(owner), plot_(plot) {}

    HRESULT GetCount(int32_t* count) override { return Assign(*count, plot_.LegendEntryCount()); }
    HRESULT GetItem(int32_t index, IKLegendEntry** entry) override {
        return HandOut(items_.Item<LegendEntry>(index, plot_.LegendEntryCount(), GetOwner()), entry);
    }

    void WriteFields(JsonWriter& json) const override { items_.Write(json, "entries"); }

private:
    // Only a reference, so the plot has to live as long as the entries; Chart sees to that by
    // holding both.
    const Plot& plot_;
    SparseItems items_;
};

class Legend final : public PlacedBox<IKChartLegend> {
public:
    Legend(const Owner& owner, const Plot& plot) : PlacedBox(owner), entries_(owner, plot) {}

    HRESULT GetLegendEntries(IKLegendEntries** entries) override { return HandOut(&entries_, entries); }
    HRESULT SetPlacementX(LegendPlacementX side) override { return SetKeyword("horizontal", side, kPlacementsX); }
    HRESULT SetPlacementY(LegendPlacementY side) override { return SetKeyword("vertical", side, kPlacementsY); }
    HRESULT SetPlacementExtra(VARIANT_BOOL stacked) override { return SetFlag("stacked", stacked); }

    // The entries are a member and not a child of the part, so the fields of the base do not
    // include them and they are written separately.
    void WriteFields(JsonWriter& json) const override {
        Part::WriteFields(json);
        entries_.WriteFields(json);
    }

private:
    LegendEntries entries_;
};

// The border flags say which lines the table has, and are fields apart from the line formatting
// that the base brings.
class DataTable final : public Lines<IKDataTable> {
public:
    using Lines::Lines;

    HRESULT GetFont(IKChartFont** font) override { return HandOut(&Child<Font>("font"), font); }
    HRESULT SetShowLegendKey(VARIANT_BOOL show) override { return SetFlag("show_legend_keys", show); }
    HRESULT SetHasBorderHorizontal(VARIANT_BOOL has) override { return SetFlag("horizontal_lines", has); }
    HRESULT SetHasBorderVertical(VARIANT_BOOL has) override { return SetFlag("vertical_lines", has); }
    HRESULT SetHasBorderOutline(VARIANT_BOOL has) override { return SetFlag("outline", has); }
};

class FormulaBuilder final : public ChartObject<IKSeriesFormulaBuilder> {
public:
    using ChartObject::ChartObject;

    // The formula depends on the four texts alone, and the chart is not looked at. Values come
    // before categories in the parameters, so the references are filled by field name and not by
    // position.
    HRESULT BuildSeriesFormula(IKChart* /*chart*/, const char16_t* name, const char16_t* values,
                               const char16_t* categories, const char16_t* bubbleSizes, BSTR* formula) override {
        SeriesReferences references;
        references.name = TextOrEmpty(name);
        references.categories = TextOrEmpty(categories);
        references.values = TextOrEmpty(values);
        references.bubbleSizes = TextOrEmpty(bubbleSizes);
        // Without the qualifier the name would find this method itself and not the function of the
        // namespace. The caller owns the resulting BSTR and frees it.
        return Assign(*formula, SysAllocString(chart::BuildSeriesFormula(references)));
    }
};

// One object plays the chart, its frame and its data host, so GetFrame and GetDataHost hand out
// the chart itself. Areas, title and data table are parts of root_, while axes, groups and series
// belong to plot_. The legend is a member of its own.
class Chart : public Implements<IKChart, IKChartFrame, IKChartDataHost> {
public:
    // A chart lies on its sheet, which therefore outlives it.
    explicit Chart(Sheet& sheet) : sheet_(sheet) {}

    HRESULT GetFrame(IKChartFrame** frame) override { return HandOut(this, frame); }
    HRESULT GetAxes(IKChartAxes** axes) override { return HandOut(&plot_.axes, axes); }
    HRESULT GetChartGroups(IKChartGroups** groups) override { return HandOut(&plot_, groups); }
    HRESULT GetSeriesCollection(IKSeriesCollection** series) override { return HandOut(&plot_.series, series); }
    HRESULT GetChartArea(IKChartArea** area) override { return HandOut(&root_.Child<PlacedBox<>>("chart_area"), area); }
    HRESULT GetPlotArea(IKPlotArea** area) override { return HandOut(&root_.Child<PlacedBox<>>("plot_area"), area); }
    HRESULT GetTitle(IKChartTitle** title) override { return HandOut(root_.Switched<Title>(kTitle), title); }
    HRESULT GetDataTable(IKDataTable** table) override { return HandOut(root_.Switched<DataTable>(kDataTable), table); }
    // The legend object exists all the time and the flag only decides whether it is handed out and
    // written. Switching it off and on again therefore keeps its settings.
    HRESULT GetLegend(IKChartLegend** legend) override { return HandOut(hasLegend_ ? &legend_ : nullptr, legend); }
    // Each interface of the chart brings its own IUnknown, so the cast has to pick one of them.
    HRESULT GetDataHost(IUnknown** host) override { return HandOut(static_cast<IKChartDataHost*>(this), host); }
    HRESULT SetHasTitle(VARIANT_BOOL has) override { return root_.Switch<Title>(kTitle, has); }
    HRESULT SetHasDataTable(VARIANT_BOOL has) override { return root_.Switch<DataTable>(kDataTable, has); }
    // VARIANT_TRUE is -1, so the test is against VARIANT_FALSE and takes any other value as on.
    HRESULT SetHasLegend(VARIANT_BOOL has) override { return Assign(hasLegend_, has != VARIANT_FALSE); }
    HRESULT SetDisplayBlanksAs(ChartBlanks blanks) override { return root_.SetKeyword("blanks", blanks, kBlanks); }
    // Only recorded for the output: no other method acts differently while updates are suspended.
    HRESULT SetUpdateState(int32_t /*aspect*/, VARIANT_BOOL on) override {
        return Assign(suspended_, on != VARIANT_FALSE);
    }
    HRESULT SetTitleOption(int32_t automatic) override { return Assign(automaticTitle_, automatic != 0); }

    // The shape that holds the frame has the size, and prints it.
    HRESULT SetSize(const int32_t* /*size*/) override { return S_OK; }
    HRESULT GetType(ShapeContentType* type) override { return Assign(*type, ShapeContentType::Chart); }
    HRESULT SetScaleX(double factor) override { return Assign(scaleX_, factor); }
    HRESULT SetScaleY(double factor) override { return Assign(scaleY_, factor); }

    // The sheet is fixed at construction, so this merely confirms it; null and any other sheet are
    // refused.
    HRESULT BindSheet(IKSheet* sheet) override { return sheet == &sheet_ ? S_OK : E_INVALIDARG; }
    HRESULT GetFormulaBuilder(IKSeriesFormulaBuilder** builder) override { return HandOut(&builder_, builder); }

    void WriteFields(JsonWriter& json) const {
        json.Flag("updates_suspended", suspended_);
        json.Flag("automatic_title", automaticTitle_);
        // A scale of 1 is the initial value and is named as the one to leave out, so 1.5 is
        // written and an untouched scale is not.
        json.FieldUnless("scale_x", scaleX_, 1);
        json.FieldUnless("scale_y", scaleY_, 1);
        root_.WriteFields(json);
        if (hasLegend_)
            json.Object("legend", [&] { legend_.WriteFields(json); });
        plot_.WriteFields(json);
    }

private:
    static constexpr char kTitle[] = "title";
    static constexpr char kDataTable[] = "data_table";

    Sheet& sheet_;
    // Members are initialised in the order of declaration, which matters here: owner_ takes the
    // sheet's book and this count, the parts take owner_, and the legend takes the plot. Keep the
    // order when adding a member.
    int itemCount_ = 0;
    // The bases are complete before any member is initialised, so the chart can already be passed
    // on as an IKChart.
    const Owner owner_{*static_cast<IKChart*>(this), sheet_.Book(), itemCount_};
    Part root_{owner_};
    Plot plot_{owner_};
    Legend legend_{owner_, plot_};
    FormulaBuilder builder_{owner_};
    bool hasLegend_ = false;
    bool suspended_ = false;
    bool automaticTitle_ = false;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

}  // namespace
}  // namespace host::chart

void host::WriteChartJson(JsonWriter& json, IUnknown* frame) {
    // A frame that is null or holds something other than a chart fails the cast, and then not even
    // the field "chart" is written.
    if (const auto* chart = dynamic_cast<const chart::Chart*>(frame))
        json.Object(
            "chart", [&] { chart->WriteFields(json); }, JsonLayout::Lines);
}

HRESULT _ovchart_CreateChart(IKSheet* sheet, IKChart** chart, IKChartFrame** frame, IKPalette* palette) {
    // The cast gives null for a null sheet and for one that is not the host's own, so a single
    // test below covers both.
    auto* hostSheet = dynamic_cast<host::Sheet*>(sheet);
    // The palette has to be there although nothing further is done with it. A refused call leaves
    // both outputs as they were.
    if (!hostSheet || !chart || !frame || !palette)
        return E_INVALIDARG;
    const auto made = MakeComObject<host::chart::Chart>(*hostSheet);
    // Both outputs refer to the same object, each through its own interface.
    host::HandOut(made, frame);
    return host::HandOut(made, chart);
}
