// What a chart looks like is tested by the pages in tests/pages/charts. These are the tables and the limits.

#include <gmock/gmock.h>

#include "host/chart/part.h"
#include "host/chart/series_formula.h"
#include "import/drawing/chart/chart_types.h"
#include "import/drawing/chart/format/fill_presets.h"
#include "support/import.h"

namespace {

using ov::ChartType;
using testing::HasSubstr;
using testing::Not;
using namespace ov::ChartSubtype;

// A count of zero or less gives an empty string, because the count is tested before it is lowered.
std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

// Gives one whole chart, so that several can be joined in a single ImportCharts call;
// ImportPlotArea and ImportGraph bring their own wrapper and hold one chart.
std::string WebChart(const std::string& graph) {
    return "<x:WebChart><x:Chart><x:PlotArea><x:Graph>" + graph + "</x:Graph></x:PlotArea></x:Chart></x:WebChart>";
}

// The html element declares the x prefix that the fragments in these tests rely on, and the chart
// XML sits in a conditional comment, as on a saved page.
KComPtr<host::Workbook> ImportCharts(const std::string& charts) {
    return ImportPage("<html xmlns:x='urn:schemas-microsoft-com:office:excel'><body><!--[if gte mso 9]><xml>" + charts +
                      "</xml><![endif]--></body></html>");
}

KComPtr<host::Workbook> ImportPlotArea(const std::string& content) {
    return ImportCharts("<x:WebChart><x:Chart><x:PlotArea>" + content + "</x:PlotArea></x:Chart></x:WebChart>");
}

KComPtr<host::Workbook> ImportGraph(const std::string& content) {
    return ImportPlotArea("<x:Graph>" + content + "</x:Graph>");
}

// The two subtype words are a set, not a sequence. Words such as 3D and Cone leave no flag behind,
// a Line without Marker gains kNoMarkers, and an unsupported type such as Surface becomes a plain
// column that drops its Stacked as well.
TEST(ChartTypes, TakeTheirSubtypesInEitherOrder) {
    struct Case {
        WStringView type, first, second;
        chart::GraphType expected;
    };
    const Case cases[] = {
        {u"column", u"Clustered", u"3D", {ChartType::Column, kPlain}},
        {u"Column", u"Stacked", u"3D", {ChartType::Column, kStacked}},
        {u"Bar", u"Cone", u"100% Stacked", {ChartType::Bar, kPercentStacked}},
        {u"Pie", u"Of", u"Pie", {ChartType::Pie, kPlain}},
        {u"Line", u"100% Stacked", u"", {ChartType::Line, kPercentStacked | kNoMarkers}},
        {u"Line", u"Marker", u"Stacked", {ChartType::Line, kStacked}},
        {u"Scatter", u"Smooth", u"", {ChartType::Scatter, kSmooth | kNoMarkers}},
        {u"Radar", u"Standard", u"", {ChartType::Radar, kUnfilled | kNoMarkers}},
        {u"Surface", u"Stacked", u"", {ChartType::Column, kPlain}},
    };
    for (const Case& one : cases)
        EXPECT_EQ(chart::FindGraphType(one.type, one.first, one.second), one.expected) << WideToUtf8(one.type);
}

// A gradient is compared as text, so capital hex digits alone make it unknown. A miss is nullopt
// for gradients but 0 for textures.
TEST(FillPresets, AreFoundOnlyByAnExactMatch) {
    EXPECT_EQ(chart::FindPresetGradient(u"0 #ffefd1;42598f #f0ebd5;1 #d1c39f"), 17);
    EXPECT_EQ(chart::FindPresetGradient(u"0 #FFEFD1;42598f #f0ebd5;1 #d1c39f"), std::nullopt);

    const std::string header(61, 'h');
    // The zero byte is added as a char, since a literal passed as a pointer would end at it. The
    // next check lacks just that byte and finds nothing, so the byte belongs to the match.
    EXPECT_EQ(chart::FindPresetTexture(header + "\x44\x8E\xA9\xCB\x6C\x0D\x61\x01" + '\0' + "rest"), 1);
    EXPECT_EQ(chart::FindPresetTexture(header + "\x44\x8E\xA9\xCB\x6C\x0D\x61\x01rest"), 0);
    EXPECT_EQ(chart::FindPresetTexture("short"), 0);
}

TEST(SeriesValues, HaveAPointForEachCellOrConstant) {
    // Commas inside quotes separate nothing: the quoted sheet name leaves 2 columns by 3 rows, 6
    // points, and "x,y" is one constant of three. The two-part formula adds up both sides, 2 + 1 +
    // 2 = 5. The whole sheet has 16384 * 1048576 cells, more than 32 bits hold, and must come out
    // as the cap and not as a wrapped number.
    const std::pair<std::u16string_view, int> cases[] = {
        {u"", 0},
        {u"='a,b'!$A$1:$B$3", 6},
        {u"=(S!A1:A2,S!C1)=S!D1:D2", 5},
        {u"={1,2.5,\"x,y\"}", 3},
        {u"=A1:XFD1048576", 32'000},
    };
    for (const auto& [values, count] : cases)
        EXPECT_EQ(host::chart::CountPoints(values), count) << WideToUtf8(values);
}

// The ids run from 0 to 3. Pairing by type gives axes 0 and 2, then 1 and 3, so the line on scale
// 1 is secondary and the area on scale 2 is primary. Pairing in document order, 0 with 1 and 2
// with 3, would give the opposite answer for both graphs.
TEST(WebChart, PairsFourAxesTypeByTypeWhenTheFirstTwoAreAlike) {
    std::string axes;
    int scaleId = 0;
    for (const std::string type : {"Category", "Category", "Value", "Value"}) {
        const std::string id = std::to_string(scaleId++);
        axes += "<x:Axis><x:ScaleID>" + id + "</x:ScaleID><x:Type>" + type + "</x:Type></x:Axis>";
    }
    const std::string graphs =
        "<x:Graph><x:Type>Line</x:Type><x:ScaleID>1</x:ScaleID><x:VaryColors/><x:Series/></x:Graph>"
        "<x:Graph><x:Type>Area</x:Type><x:ScaleID>2</x:ScaleID><x:VaryColors/><x:Series/></x:Graph>";
    const std::string json = ToJson(*ImportPlotArea(graphs + axes));
    EXPECT_THAT(json, HasSubstr(R"({"type": "line", "secondary": true, "vary_colors": true})"));
    EXPECT_THAT(json, HasSubstr(R"({"type": "area", "vary_colors": true})"));
}

TEST(WebChart, FollowsASeriesInsideLabelsForOneLevel) {
    // The 42 closing pairs match the outer series, the one named first and the 40 deeper ones, so
    // the XML is well formed and the depth alone decides what is dropped.
    const std::string json =
        ToJson(*ImportGraph("<x:Series><x:Value><x:Data>A1:A2</x:Data></x:Value><x:DataLabels>"
                            "<x:Series><x:Trendline><x:Name>first</x:Name></x:Trendline><x:DataLabels>" +
                            Repeated("<x:Series><x:Trendline><x:Name>deeper</x:Name></x:Trendline><x:DataLabels>", 40) +
                            Repeated("</x:DataLabels></x:Series>", 42)));
    EXPECT_THAT(json, testing::AllOf(HasSubstr("=A1:A2"), HasSubstr("first"), Not(HasSubstr("deeper"))));
}

// Labels of the whole graph apply to its 255 series. Copying the 400,000 characters to each would
// give about 102 million; the bound leaves room for four copies at most.
TEST(WebChart, DoesNotCopyAHugeSeriesInsideLabelsToEverySeries) {
    const auto book = ImportGraph(Repeated("<x:Series/>", 255) + "<x:DataLabels><x:Series><x:Value><x:Data>" +
                                  std::string(400'000, '1') + "</x:Data></x:Value></x:Series></x:DataLabels>");
    EXPECT_LT(ToJson(*book).size(), 2'000'000u);
}

TEST(WebChart, StoresOnlyThePointsThatAreFormattedAndOnlySoMany) {
    const std::string values = "<x:Value><x:Data>A1:XFD1048576</x:Data></x:Value>";
    // Index 31999 is the last of the 32,000 points a series can have, counted from 0. Storage must
    // not grow with the index: one formatted point costs one item.
    const auto onePoint = ImportGraph("<x:Series>" + values +
                                      "<x:DataPoint><x:Index>31999</x:Index><x:Border/></x:DataPoint></x:Series>");
    EXPECT_EQ(onePoint->Data().chartItemCount, 1);

    // A border on the series itself takes an item for each of its points, so these five series run
    // into the limit, and the count must stop exactly there.
    const auto allPoints = ImportGraph(Repeated("<x:Series>" + values + "<x:Border/></x:Series>", 5));
    EXPECT_EQ(allPoints->Data().chartItemCount, host::chart::SparseItems::kMaxItemsInChart);
}

TEST(WebChart, AChartAfterLargeOnesKeepsItsFormatting) {
    const std::string large =
        WebChart(Repeated("<x:Series><x:Value><x:Data>A1:XFD1048576</x:Data></x:Value><x:Border/></x:Series>", 5));
    const std::string small = WebChart(
        "<x:Type>Line</x:Type><x:Series><x:Value><x:Data>A1:A3</x:Data></x:Value>"
        "<x:Marker><x:Symbol>Diamond</x:Symbol></x:Marker><x:Border><x:ColorIndex>3</x:ColorIndex></x:Border>"
        "</x:Series>");
    // Cuts from the last chart to the end of the JSON, which makes a book with one chart
    // comparable with a book of three.
    const auto lastChart = [](const std::string& json) { return json.substr(json.rfind("\"chart\": {")); };
    const std::string alone = lastChart(ToJson(*ImportCharts(small)));
    // Guards the comparison below, which would also pass if the formatting were lost in both
    // books.
    ASSERT_THAT(alone, testing::AllOf(HasSubstr("diamond"), HasSubstr("\"count\": 3")));

    const auto book = ImportCharts(large + large + small);
    EXPECT_EQ(lastChart(ToJson(*book)), alone);
    // The limit holds for each chart and not for the book: two full charts, then 3 more items for
    // the three points of the small one.
    EXPECT_EQ(book->Data().chartItemCount, 2 * host::chart::SparseItems::kMaxItemsInChart + 3);
}

}  // namespace
