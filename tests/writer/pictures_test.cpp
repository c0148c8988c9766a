/*
 * Checks how pictures reach the disk and the page. An image element with a number, a format and
 * bytes becomes a file clip_image<number> in the folder nvohtml under the temporary folder; a
 * shape names that number and a cell, and writing the page joins the two. Images and shapes may
 * come in either order, since they meet only when the page is written.
 */
#include <filesystem>

#include "clipboard_fixture.h"
#include "exporter_fixture.h"
#include "host/save/picture_list.h"
#include "nvo/image.h"
#include "ov/drawing_schema.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using dro::PictureFormat;
using testing::ElementsAre;
using testing::HasSubstr;
using Drawing = DrawingSchemaId;

struct Anchor {
    int32_t row = 0;
    int32_t column = 0;
    int32_t lastRow = 0;
    int32_t lastColumn = 0;
};

// Every shape starts 96 pixels to the right of its cell's corner, and 10 below it.
void PutShape(host::ElementSink& sink, int32_t picture, const Anchor& at) {
    const host::AttributeList anchor{{Drawing::AnchorFromRow, at.row},   {Drawing::AnchorFromColumn, at.column},
                                     {Drawing::AnchorFromOffsetX, 1440}, {Drawing::AnchorFromOffsetY, 150},
                                     {Drawing::AnchorToRow, at.lastRow}, {Drawing::AnchorToColumn, at.lastColumn}};
    sink.Put(Drawing::Shape, {{ContentAttr::Index, picture}, {Drawing::CellAnchor, &anchor}});
}

// The result of closing is the one that counts, as it tells whether the picture was stored. The
// bytes are a PNG header whatever the format says; its 8 by 6 is the size the page shows.
HRESULT SendImage(host::ElementSink& sink, int32_t number, PictureFormat format = PictureFormat::Png) {
    const std::string bytes = PngHeader(8, 6);
    sink.Open(ContentId::Image, {{ContentAttr::Index, number}, {ContentAttr::PictureFormat, format}});
    sink.SetValue(host::PictureValue(bytes));
    return sink.TryClose();
}

class ClipboardPictures : public Clipboard {
protected:
    // The image needs an open Mediums element around it, which is closed again even when the image
    // failed.
    HRESULT PutImage(int32_t number, PictureFormat format = PictureFormat::Png) {
        Open(Id::Mediums);
        const HRESULT result = SendImage(*sink_, number, format);
        Close();
        return result;
    }

    // Leaves two elements open, which callers count in their closing Close(4), along with the
    // sheet and the book.
    void OpenShapes() {
        Open(Drawing::Canvas);
        Open(Drawing::RootShapes);
    }

    std::string Folder() const { return scratch_.Temp() + "/nvohtml"; }

    ScratchFolder scratch_;
};

TEST_F(ClipboardPictures, FilesAreNamedForTheirFormatInAPrivateFolder) {
    // The number equals the format, so each name shows which extension a format gets: 4 and 6 both
    // give .png, and 10 gives none.
    for (int32_t format = 2; format <= 10; ++format)
        EXPECT_EQ(PutImage(format, PictureFormat{format}), S_OK);

    EXPECT_THAT(ListTree(Folder()),
                ElementsAre("clip_image10", "clip_image2.emf", "clip_image3.wmf", "clip_image4.png", "clip_image5.jpg",
                            "clip_image6.png", "clip_image7.bmp", "clip_image8.tif", "clip_image9.gif"));
    EXPECT_EQ(ReadFile(Folder() + "/clip_image6.png"), PngHeader(8, 6));
    EXPECT_EQ(fs::status(Folder()).permissions(), fs::perms::owner_all);
}

TEST_F(ClipboardPictures, NoLinkIsFollowed) {
    const std::string victim = scratch_.Write("other/clip_image1.png", "mine");
    // Here the folder itself is a link to another one, so nothing may be written and the image
    // fails.
    fs::create_directory_symlink(scratch_.Path("other"), Folder());
    EXPECT_EQ(PutImage(1), E_FAIL);

    // Removes the link, not the folder it leads to.
    fs::remove(Folder());
    fs::create_directory(Folder());
    fs::create_symlink(victim, Folder() + "/clip_image1.png");
    // Now only the file name is a link. The picture is stored and the linked file keeps its text,
    // so the link must be replaced rather than written through.
    EXPECT_EQ(PutImage(1), S_OK);
    EXPECT_EQ(ReadFile(victim), "mine");
}

TEST_F(ClipboardPictures, APictureThatCannotBeWrittenFails) {
    // A folder already has the picture's name, so no file can take it.
    fs::create_directories(Folder() + "/clip_image1.png");
    EXPECT_EQ(PutImage(1), E_FAIL);

    Open(Id::Mediums);
    Open(Id::Image, {{Key::Index, 2}});
    // An image closed without ever getting its bytes fails as well.
    EXPECT_EQ(sink_->TryClose(), E_FAIL);
}

TEST_F(ClipboardPictures, TheTableGrowsInPlaceToHoldAShape) {
    OpenBookAndSheet();
    OpenTable(1, 1);
    Open(Id::Row, {{Key::Index, 0}});
    Put(Id::Cell, {{Key::Value, u"<"}});
    Close(2);
    Put(Id::Hyperlink, {{Key::LinkAddress, u"x"}});
    OpenShapes();
    // The shape stands at row 1, column 1 of a table of one cell, which grows to two by two. The
    // text and link already in it must stay as they were, with "<" still escaped once.
    PutShape(*sink_, 3, {1, 1, 1, 1});
    Close(4);
    // The picture comes after the shape that uses it, and its size is read from its bytes although
    // its format says JPEG.
    PutImage(3, PictureFormat::Jpeg);

    EXPECT_EQ(FragmentOf(Page()),
              "<table width=200 height=40 style=\"border-collapse:collapse;width:150.00pt;\">"
              "<col width=100><col width=100>"
              "<tr height=20><td height=20 width=100><a href=\"x\">&lt;</a></td><td height=20></td></tr>"
              "<tr height=20><td height=20></td><td height=20>"
              "<span width=8 height=6 style=\"position:absolute;margin-left:96;margin-top:10;\">"
              "<img width=8 height=6 src=\"file://" +
                  Folder() + "/clip_image3.jpg\"></span></td></tr></table>");
}

TEST_F(ClipboardPictures, NothingIsPlacedWithoutAFileOfThisCopyAndACell) {
    // A file with the right name lies there already, but no image 1 is sent in this copy, so shape
    // 1 must not pick it up.
    WriteFile(Folder() + "/clip_image1.png", PngHeader(1, 1));
    PutImage(2);
    PutImage(3);
    // Image 2 was sent, but its file is gone by the time the page is written.
    fs::remove(Folder() + "/clip_image2.png");
    OpenBookAndSheet();
    OpenTable(1, 1);
    Close();
    OpenShapes();
    PutShape(*sink_, 1, {});
    PutShape(*sink_, 2, {});
    // Image 3 is good, but this shape's cell lies outside the sheet, and the next shape has no
    // anchor at all.
    PutShape(*sink_, 3, {-1, -1, -1, -1});
    Put(Drawing::Shape, {{Key::Index, 3}});
    Close(4);

    EXPECT_THAT(FragmentOf(Page()), testing::EndsWith("<tr height=20><td height=20></td></tr></table>"));
}

TEST_F(Exporter, APictureInAMergedAreaOfALaterSheetKeepsItsPlace) {
    const ScratchFolder scratch;
    // Each odd character must be escaped in the picture's address: the percent sign becomes %25,
    // or "%41" would be read as "A", and "#" would begin a fragment.
    const std::string temp = scratch.Path("a \"%41#");
    fs::create_directory(temp);
    setenv("TMPDIR", temp.c_str(), 1);

    KComPtr<IKContentHandler> media, drawing;
    exporter_->GetMediaHandler(media.Put());
    // Images is refused as the outermost element; the pictures here come inside Canvas.
    EXPECT_EQ(media->StartElement(ContentId::Images), E_UNEXPECTED);
    host::ContentSink images(*media);
    images.Open(Drawing::Canvas);
    ASSERT_EQ(SendImage(images, 1), S_OK);

    BeginTable(2, 2);
    BeginTable(2, 2);
    // The shape's cell at row 1, column 1 is covered by this merge, so the picture moves to the
    // first cell and its offsets grow by the column and row passed over: 96 + 100 = 196 and 10 +
    // 20 = 30.
    Merge({.lastRow = 1, .lastColumn = 1});
    // Asked of the second table, so the shape must not appear in the first.
    table_->GetDrawingHandler(drawing.Put());
    host::ContentSink shapes(*drawing);
    for (const uint32_t id : {Drawing::Canvas, Drawing::RootShapes, Drawing::Group})
        shapes.Open(id);
    PutShape(shapes, 1, {1, 1, 1, 1});

    EXPECT_THAT(
        FragmentOf(Page()),
        HasSubstr("<td rowspan=2 colspan=2 height=40><span width=8 height=6 "
                  "style=\"position:absolute;margin-left:196;margin-top:30;\"><img width=8 height=6 src=\"file://" +
                  scratch.Path("a%20%22%2541%23/nvohtml/clip_image1.png") + "\"></span></td>"));
}

}  // namespace
