/*
 * Feeds small HTML pages to the import and checks the hyperlinks, defined names, pictures and VML
 * shapes in the model that comes back. Most tests put a whole page in one string; the frameset
 * tests write a book page and its sheet pages to a scratch folder, because the sheets are read
 * from files beside the book. Records are mostly reached through lookups that throw, so a lost
 * record fails its own test instead of being read through null. Row, column and sheet numbers in
 * the model count from zero.
 */
#include "model_of_page.h"
#include "support/files.h"

namespace {

// Wraps VML in a conditional comment, which a plain HTML parser takes for a comment, so the shapes
// appear in the model only if the import reads inside it.
std::string VmlComment(const std::string& xml) {
    return "<!--[if gte vml 1]>" + xml + "<![endif]-->";
}

TEST(Links, TargetsAreAddressesOrLocations) {
    // Each case holds an href and the address, location and target sheet expected from it, where
    // -1 means no target sheet. The prefix RANGE! stands for the sheet of the page itself:
    // "#RANGE!B3" gives B3 on sheet 0, and the same after "sheet002.htm" gives sheet 1. With no
    // cell after the prefix, "RANGE!" stays as a plain location. A location that names its sheet,
    // such as Costs!B3, drops the file name.
    const std::tuple<std::string, WStringView, WStringView, int> cases[] = {
        {"https://example.org/", u"https://example.org/", u"", -1},
        {"other.htm#top", u"other.htm#top", u"", -1},
        {"../up.htm", u"../up.htm", u"", -1},
        {"sheet002.htm", u"sheet002.htm", u"", -1},
        {"#Costs!A1", u"", u"Costs!A1", -1},
        {"#RANGE!B3", u"", u"B3", 0},
        {"#RANGE!", u"", u"RANGE!", -1},
        {"sheet002.htm#RANGE!B3", u"", u"B3", 1},
        {"sheet002.htm#Costs!B3", u"", u"Costs!B3", -1},
        {"", u"", u"", -1},
    };
    for (const auto& [href, address, location, sheet] : cases) {
        // The anchor sits inside a b element in the second cell, so the link must be found below
        // the cell's direct children and still report row 0, column 1.
        const Model model(Row("<td>a<td><b><a title=tip name=n href='" + href + "'>b</a></b>"));
        const SsHpLink& link = At(model.Sheet().hyperlinks, 0);
        EXPECT_EQ(link.address, address) << href;
        EXPECT_EQ(link.location, location) << href;
        EXPECT_EQ(std::tuple(link.targetSheet, link.row, link.column), std::tuple(sheet, 0, 1)) << href;
        EXPECT_EQ(link.tip, u"tip");
        // The anchor has a name as well as an href, and must add no defined name to the book.
        EXPECT_TRUE(model.Book().names->empty());
    }
}

TEST(Links, AnAnchorNamesItsCellUnlessTheNameIsTaken) {
    // The island defines "taken", so the first anchor adds nothing. The first "here" adds a name
    // for the second cell, and the second "here" finds it taken, which leaves two names in all.
    const Model model(ExcelPage(Island("<x:ExcelName><x:Name>taken</x:Name></x:ExcelName>"),
                                Row("<td><a name=taken>a</a><td><a name=here>b</a><td><a name=here>c</a>")));
    EXPECT_EQ(model.Book().names->size(), 2u);
    // The formula counts from one, so row 0, column 1 becomes R1C2.
    EXPECT_EQ(At(model.Book().names, 1).formula, u"=R1C2");
}

TEST(Links, OnlyAValidNameNamesACell) {
    // A name that reads as a cell reference is refused in either letter case. xfd1048576 is the
    // last cell of the grid, while XFE1 lies one column past it and so is an ordinary name. R, c,
    // RC and R2C3 read as row and column references, but Rate merely starts like one.
    const std::pair<std::string, bool> cases[] = {
        {"Costs", true},     {"_x.y\\z", true},       {"Größe", true}, {"XFE1", true},        {"Rate", true},
        {"RANGE!C1", false}, {"RANGE!A1:W18", false}, {"B7", false},   {"xfd1048576", false}, {"R", false},
        {"c", false},        {"R2C3", false},         {"RC", false},   {"1st", false},        {"two words", false},
        {".x", false},       {"Done?", true},         {"?x", false},
    };
    for (const auto& [name, valid] : cases) {
        const Model model(Row("<td><a name='" + name + "'>a</a>"));
        EXPECT_EQ(model.Book().names->size(), valid ? 1u : 0u) << name;
    }
}

TEST(Links, InAFramesetTheyStayOnTheirOwnSheet) {
    const ScratchFolder folder;
    std::string sheets;
    for (const std::string name : {"First", "Bob's", "Missing"}) {
        // The HRef stands in double quotes because the name Bob's holds an apostrophe.
        sheets += "<x:ExcelWorksheet><x:Name>" + name + "</x:Name><x:WorksheetSource HRef=\"" + name +
                  ".htm\"/></x:ExcelWorksheet>";
    }
    // list.xml is never written to the folder, so the sheets have to come from the island alone.
    folder.Write("book.htm", ExcelPage("<meta name='Excel Workbook Frameset'><link rel=File-List href=list.xml>" +
                                       Island("<x:ExcelWorkbook><x:ExcelWorksheets>" + sheets +
                                              "</x:ExcelWorksheets></x:ExcelWorkbook>")));
    folder.Write("First.htm", ExcelPage(""));
    folder.Write("Bob's.htm", ExcelPage("", Row("<td><a href='#RANGE!B3'>a</a><td><a href='../beside.htm#x'>b</a>"
                                                "<td><a name=mark>c</a>")));

    const Model model(FilterMedium::OfFile(folder.WidePath("book.htm").c_str()));
    // RANGE! resolves to the place of the page in the book, here 1, and not to 0 as in a page that
    // stands alone.
    EXPECT_EQ(At(model.Sheet(1).hyperlinks, 0).targetSheet, 1);
    // A sheet page loses one leading "../" from its links, whereas a single page keeps "../up.htm"
    // whole.
    EXPECT_EQ(At(model.Sheet(1).hyperlinks, 1).address, u"beside.htm#x");
    EXPECT_EQ(At(model.Book().names, 0).anchorSheet, 1);
    // No file was written for this sheet, yet it keeps its place and its name.
    EXPECT_EQ(model.Sheet(2).name, u"Missing");
    EXPECT_TRUE(model.Book().excelNamespace);
}

// A spreadsheet writes an anchor named for a sheet's print area around that area, and the area itself in the
// workbook's names, after the sheets.
TEST(Links, AnAnchorRepeatsNoNameOfItsOwnSheet) {
    const ScratchFolder folder;
    std::string sheets;
    for (const std::string name : {"First", "Second"}) {
        sheets += "<x:ExcelWorksheet><x:Name>" + name + "</x:Name><x:WorksheetSource HRef=\"" + name +
                  ".htm\"/></x:ExcelWorksheet>";
    }
    folder.Write("book.htm", ExcelPage("<meta name='Excel Workbook Frameset'><link rel=File-List href=list.xml>" +
                                       Island("<x:ExcelWorkbook><x:ExcelWorksheets>" + sheets +
                                              "</x:ExcelWorksheets></x:ExcelWorkbook><x:ExcelName><x:Name>Print_Area"
                                              "</x:Name><x:SheetIndex>2</x:SheetIndex><x:Formula>=Second!$A$1"
                                              "</x:Formula></x:ExcelName>")));
    folder.Write("First.htm", ExcelPage("", Row("<td>a")));
    folder.Write("Second.htm", ExcelPage("", Row("<td><a name=Print_Area>b</a>")));

    const Model model(FilterMedium::OfFile(folder.WidePath("book.htm").c_str()));
    std::vector<std::pair<WString, int32_t>> names;
    for (const SsName& name : *model.Book().names) {
        // Records with an empty name are passed over, so the test asks for one named record and
        // not for a table of size one.
        if (!name.name.IsEmpty())
            names.emplace_back(name.name.View(), name.sheetIndex);
    }
    // SheetIndex counts from one and sheetIndex from zero, so 2 becomes 1.
    EXPECT_EQ(names, (std::vector<std::pair<WString, int32_t>>{{u"Print_Area", 1}}));
}

TEST(Drawings, APictureIsTakenOnceWithItsCell) {
    // Both pictures share a cell and must give two records. The width 100.7 loses its fraction,
    // and 1e99, far beyond an int32_t, stops at INT32_MAX instead of overflowing.
    const Model model(Row("<td>a<td><img src='a b.png' width=100.7><img src=c.png height=1e99>"));
    ASSERT_EQ(model.Sheet().pictures.size(), 2u);
    const SsImg& picture = model.Sheet().pictures[0];
    EXPECT_EQ(picture.source, u"a b.png");
    EXPECT_EQ(std::tuple(picture.column, picture.width, picture.hasWidth, picture.hasHeight),
              std::tuple(1, 100, true, false));
    EXPECT_EQ(model.Sheet().pictures[1].height, INT32_MAX);
}

TEST(Drawings, ShapesOutliveThePageWithTheirTypesAndGroups) {
    // Gives three top-level entries: two shapes with the same id and a group. The shapetype is no
    // entry itself; shapes reach it through type='#t'.
    const Model model(
        Row("<td>a<td><a href=x>" +
            VmlComment("<v:shapetype id='t'/><v:shape id='s' type='#t'><v:textbox>Hello</v:textbox></v:shape>"
                       "<v:shape id='s' type=''/><v:group><v:group><v:shape type='#t'/></v:group></v:group>") +
            "b</a>"));
    const VmlShapeList& shapes = model.Sheet().vmlShapes;
    ASSERT_EQ(shapes.Entries().size(), 3u);
    const VmlShapeEntry& first = *shapes.Entries()[0];
    // When an id occurs twice, the first shape is the one found.
    EXPECT_EQ(shapes.Find(u"s"), &first);
    EXPECT_EQ(std::pair(first.column, first.inGroup), std::pair(1, false));
    // By now the import has returned and Model holds nothing but the document, so the entry must
    // still reach its element.
    EXPECT_TRUE(first.element->FindChild(Vml::TextBox));
    EXPECT_TRUE(first.shapeTypeElement);
    EXPECT_FALSE(shapes.Entries()[1]->shapeTypeElement);

    // Goes down one group at a time: the third entry is the outer group, its child the inner
    // group, and that group's child the shape.
    const VmlShapeEntry& inner = *Model::Need(shapes.Entries()[2]->children.get()).Entries().at(0);
    const VmlShapeEntry& member = *Model::Need(inner.children.get()).Entries().at(0);
    EXPECT_TRUE(member.inGroup);
    EXPECT_EQ(member.shapeTypeElement, first.shapeTypeElement);
    // The text box's "Hello" must not leak into the text of the cell.
    EXPECT_EQ(model.Cell(0, 1).text, u"b");
}

// The sheet's own walk for drawings runs only when the page holds one; a shape that no cell took must still be found.
TEST(Drawings, AShapeOutsideTheCellsGoesToTheCorner) {
    // The shape stands before the table, so no cell can claim it and it lands at row 0, column 0.
    const Model model("<body>" + VmlComment("<v:shape id='s'/>") +
                      "<table><tr><td>a</td><td>b</td></tr></table></body>");
    const VmlShapeList& shapes = model.Sheet().vmlShapes;
    ASSERT_EQ(shapes.Entries().size(), 1u);
    EXPECT_EQ(shapes.Find(u"s"), shapes.Entries()[0].get());
    EXPECT_EQ(std::pair(shapes.Entries()[0]->row, shapes.Entries()[0]->column), std::pair(0, 0));
}

}  // namespace
