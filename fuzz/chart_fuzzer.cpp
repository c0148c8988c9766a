// Builds a web chart from the input and imports it. Each byte opens an element, closes one or gives a value, so that
// nearly every input reaches the chart import instead of ending in the XML parser.

#include <cstdint>
#include <span>
#include <sstream>
#include <vector>

#include "base/values/numbers.h"
#include "host/book/workbook.h"
#include "host/chart/chart_json.h"
#include "import/dom/html_node.h"
#include "import/dom/text_node.h"
#include "import/drawing/chart/web_chart.h"

namespace {

// Numbers at and beyond the limits of an int, cell ranges, a colour and words, for elements that
// expect any of these or something else.
constexpr WStringView kValues[] = {
    u"0",      u"1",     u"2",      u"-1",      u"0.5",        u"2147483647", u"-2147483648", u"1e308",
    u"A1:B9",  u"A:XFD", u"\"a\"",  u"#ff00zz", u"None",       u"Automatic",  u"Value",       u"Series",
    u"Pie",    u"Line",  u"Bubble", u"Scatter", u"Doughnut",   u"Of Pie",     u"Exploded",    u"Custom",
    u"122121", u"X",     u"StdDev", u"Top",     u"Polynomial",
};

// The ids from Scaling to Walls must follow one another without gaps, since a byte is simply added
// to the first.
constexpr int kFirstElement = ToUnderlying(Xl::Scaling);
constexpr int kElementCount = ToUnderlying(Xl::Walls) - kFirstElement + 1;
// Elements and values together must stay below 256, or no byte would be left that only closes.
constexpr int kFirstClose = kElementCount + std::size(kValues);
constexpr size_t kMaxDepth = 100;

// With n element ids, byte 0 opens a Scaling, byte n puts the text "0" into the open element and
// closes it, and bytes from n + 29 on only close. The root owns the tree, and the stack holds bare
// pointers into it.
RefPtr<HtmlNode> BuildChart(const uint8_t* data, size_t size) {
    const auto root = MakeRef<HtmlNode>(Xl::WebChart);
    std::vector<RFNode*> open = {root.Get()};
    for (const RFNodeID id : {Xl::Chart, Xl::PlotArea, Xl::Graph, Xl::Series})
        open.push_back(&open.back()->AppendNew<HtmlNode>(id));

    for (const int byte : std::span(data, size)) {
        // At the depth limit an element byte falls through to the close below, so the tree cannot
        // grow deeper.
        if (byte < kElementCount && open.size() < kMaxDepth) {
            open.push_back(&open.back()->AppendNew<HtmlNode>(RFNodeID{kFirstElement + byte}));
            continue;
        }
        if (byte >= kElementCount && byte < kFirstClose)
            open.back()->AppendNew<RFTextNode>(kValues[byte - kElementCount]);
        // The root is never taken off, so there is always an element to append to.
        if (open.size() > 1)
            open.pop_back();
    }
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto book = MakeComObject<host::Workbook>();
    KSsWriteContext context(book);
    const chart::HostChart made = chart::CreateHostChart(context, *book->AddSheet(u"Sheet", ov::SheetKind::Worksheet));
    ImportWebChart(*BuildChart(data, size), *made.chart, context);

    std::ostringstream out;
    host::JsonWriter json(out);
    // The text is thrown away; writing it makes the run read back what the import has stored.
    json.Object([&] { host::WriteChartJson(json, made.frame.Get()); });
    return 0;
}
