/*
 * Imports small pages with extreme positions, nesting or sizes and checks that the resulting
 * shapes stay within bounds. ImportVml puts a fragment into the only cell of a page and ShapesOf
 * reads what reached the first sheet. Two tests need rows of chosen heights and so write their own
 * page, to compare positions computed from those heights.
 */
#include <gmock/gmock.h>

#include "host/drawing/drawing_layer.h"
#include "import/drawing/common/sheet_metrics.h"
#include "support/import.h"

namespace {

KComPtr<host::Workbook> ImportVml(const std::string& vml) {
    return ImportPage("<html xmlns:v='urn:schemas-microsoft-com:vml'><body><table><tr><td>x<!--[if gte vml 1]>" + vml +
                      "<![endif]-->");
}

// The reference points into the book, so the caller has to keep the book in a variable while using
// it.
const std::vector<KComPtr<host::Shape>>& ShapesOf(const host::Workbook& book) {
    return host::DrawingLayer::Of(*book.SheetAt(0))->Shapes();
}

std::string Repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

TEST(DrawingLimits, ShapeBeyondTheSheetEndsInItsLastColumn) {
    const auto book = ImportVml(
        "<v:rect style='margin-left:99999999999pt;margin-top:-99999999999pt;width:99999999999pt;height:9pt'/>");
    const host::CellAnchor& anchor = *ShapesOf(*book).at(0)->Anchor();
    EXPECT_EQ(anchor.from.row, 0);
    // The offset is 16 bits wide and stops at its lowest value; a wrapped one could move the shape
    // down.
    EXPECT_EQ(anchor.from.offsetY, INT16_MIN);
    EXPECT_EQ(anchor.to.column, host::kColumnCount - 1);
}

TEST(SheetMetrics, ReckonsTheLinesPastTheSizedOnesAsIfItMeasuredThem) {
    const auto book = ImportPage("<table><col width=10><tr height=10><td>a<tr height=50 style='display:none'><td>b");
    SheetMetrics measured(*book->SheetAt(0));
    // Measures just the two rows and one column that the page sizes and calculates the rest, while
    // the other object has no such limit. Both must agree everywhere.
    SheetMetrics reckoned(*book->SheetAt(0), {.rows = 2, .columns = 1});
    const int32_t bottom = measured.SumRowHeights(host::kRowCount);
    // The values lie on both sides of row edges: the first row of 10 pixels ends at 150, and the
    // hidden row adds nothing. Negative values and those past the sheet's bottom test the ends,
    // also when taken as a count of rows.
    for (const int32_t at : {-5, 0, 3, 149, 150, 404, 405, 660, 1'000'000, bottom - 1, bottom, INT32_MAX}) {
        EXPECT_EQ(reckoned.FindRowAt(at), measured.FindRowAt(at)) << at;
        EXPECT_EQ(reckoned.FindColumnAt(at), measured.FindColumnAt(at)) << at;
        EXPECT_EQ(reckoned.SumRowHeights(at), measured.SumRowHeights(at)) << at;
    }
}

TEST(ShapeFrame, FindsItsRectangleAmongRowsOfManySizes) {
    const auto book = ImportPage(
        "<html xmlns:v='urn:schemas-microsoft-com:vml'><body><table><tr height=10><td>a<tr height=10><td>b"
        "<tr height=50 style='display:none'><td>c<tr height=40><td>d<tr height=40><td>e<!--[if gte vml 1]>"
        "<v:rect style='margin-top:1pt;width:9pt;height:100pt'/><![endif]-->");
    // The rows above take 150 + 150 + 0 + 600 = 900 units of a twentieth of a point. The margin of
    // 1pt makes the top 920, and 100pt of height add 2000.
    EXPECT_EQ(ShapesOf(*book).at(0)->Data().frame->Rectangle(), (RECT{0, 920, 180, 2920}));
}

TEST(DrawingLimits, GroupsNestOnlySoDeep) {
    const auto book = ImportVml(Repeated("<v:group>", 100) + Repeated("</v:group>", 100));
    int depth = 0;
    // Each group holds at most one other, so following the first child reaches the deepest level.
    for (const auto* shapes = &ShapesOf(*book); !shapes->empty(); shapes = &shapes->front()->Children())
        ++depth;
    EXPECT_EQ(depth, 65);
}

TEST(DrawingLimits, HugeShapeTypeIsNotCopiedWithoutEnd) {
    const auto book =
        ImportVml("<v:shapetype id='t' path='m0,0" + std::string(1 << 20, ' ') + "l9,9e'/>" +
                  Repeated("<v:shape type='#t'/>", 20) + "<v:shapetype id='small' o:spt='3'/><v:shape type='#small'/>");
    const auto& shapes = ShapesOf(*book);
    ASSERT_EQ(shapes.size(), 21u);
    // The path is a megabyte of spaces, yet valid, so early shapes get it. By the twentieth the
    // copying has stopped and the shape falls back to a rectangle. The small type after it still
    // works, so it is the amount copied that is limited, not the use of types.
    EXPECT_EQ(shapes[0]->Data().kind, ov::ShapeKind::Custom);
    EXPECT_EQ(shapes[19]->Data().kind, ov::ShapeKind::Rectangle);
    EXPECT_EQ(shapes[20]->Data().kind, ov::ShapeKind::Oval);
}

}  // namespace
