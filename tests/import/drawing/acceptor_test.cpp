/*
 * Feeds the drawing stream by hand with elements, attribute bags and content, and checks the
 * shapes, connectors and background that end up on the layer. An element is begun, given its
 * attributes, filled with nested elements or content, and then ended; a refused element is still
 * given its end, so that the calls stay paired. Attributes travel as property bags, and the first
 * tests check how these are copied and read back. The last test covers the adapter that passes
 * such calls on to a content handler as whole documents.
 */
#include "import/drawing/drawing_stream.h"
#include "import/drawing/shapes/drawing_acceptor.h"
#include "import/drawing/shapes/stream/attributes.h"
#include "import/drawing/shapes/stream/data_keeper.h"
#include "import/drawing/shapes/text/content_adapter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int32_t kGroup = static_cast<int32_t>(ov::ShapeKind::Group);
constexpr int32_t kChart = static_cast<int32_t>(ov::ShapeKind::Chart);

TEST(PropBag, IsADeepCopyInOrder) {
    // Taken before the bag exists, so that the last check can tell whether releasing the bag
    // releases everything it made.
    const int32_t objects = GetObjectCount();
    KComPtr<IIOPropBag> bag;
    {
        // The sets live only in this block, so whatever the bag answers afterwards must come from
        // its own copies.
        PropGroupList sets;
        KAttributes& outer = sets.NewAttributeSet();
        KAttributes& inner = sets.NewAttributeSet();
        inner.SetBstr(1, u"text");
        inner.SetBinary(2, std::as_bytes(std::span("ab", 2)));
        inner.SetBinary(3, {});
        outer.SetInt(7, 1);
        outer.SetInt(7, 2);
        outer.SetUInt(8, &inner);
        outer.SetUInt(9, nullptr);
        bag = CreatePropBag(&outer);
    }
    // Entries 7, 7, 8 and 9: a repeated id is kept twice, and a search finds the first, whose
    // value is 1.
    EXPECT_EQ(bag->Count(), 4u);
    EXPECT_EQ(FindInt(*bag, 7), 1);
    // A null set still makes an entry of the type used for sets, so it is found by its id but has
    // no set to give.
    EXPECT_EQ(FindValue(*bag, 9)->vt, VT_UNKNOWN);
    EXPECT_EQ(FindSet(*bag, 9), nullptr);
    EXPECT_EQ(bag->GetAt(-1, nullptr, nullptr), E_INVALIDARG);
    // The inner set was given three values, but the empty binary makes no entry, so two are left.
    EXPECT_EQ(FindSet(*bag, 8)->Count(), 2u);
    EXPECT_EQ(TextOf(FindValue(*FindSet(*bag, 8), 1)), u"text");
    EXPECT_EQ(SharedBlockSize(KeptData(FindValue(*FindSet(*bag, 8), 2))), 2u);
    bag.Reset();
    EXPECT_EQ(GetObjectCount(), objects);
}

TEST(PropBag, ReadsAsAnAttributeListAgain) {
    KAdaptPb2Attr list;
    list.SetBag(Bag({{1, 10}, {2, {{3, 30}, {4, 40}}}}).Get());
    VARIANT* value = nullptr;
    // Find answers with the index of the entry, or -1 when no entry has the id. Id 2 is the second
    // entry and gives 1, while index 2 is already past the end for GetAt.
    EXPECT_EQ(list.Find(5, &value), -1);
    EXPECT_EQ(list.GetAt(2, nullptr, &value), E_INVALIDARG);
    ASSERT_EQ(list.Find(2, &value), 1);
    ASSERT_EQ(value->vt, VT_UINT);
    // A nested set is handed out as an attribute list, with its address as the number in the
    // variant.
    ASSERT_EQ(reinterpret_cast<IKAttributes*>(value->uintVal)->Find(4, &value), 1);
    EXPECT_EQ(value->lVal, 40);
}

TEST_F(DrawingStream, UnknownElementIsSkippedWithAllInsideIt) {
    // The stream does not take FlipVertical as an element, so everything up to its end is refused,
    // even a shape that would be valid elsewhere. The end fails too but closes the skipped part,
    // and the shape added next is accepted.
    EXPECT_EQ(stream_->BeginElement(Id::FlipVertical), E_FAIL);
    EXPECT_EQ(Element(Id::Shape, {{Id::Kind, 1}}), E_FAIL);
    EXPECT_EQ(stream_->EndElement(Id::FlipVertical), E_FAIL);
    EXPECT_THAT(Layer().Shapes(), IsEmpty());

    const host::Shape& shape = AddShape({{Id::Kind, 1}});
    EXPECT_EQ(stream_->EndElement(Id::RootShapes), S_OK);
    // A shape is finished only when the canvas ends, not when the root of the shapes does.
    EXPECT_FALSE(shape.Data().isFinished);
    EXPECT_EQ(stream_->EndElement(Id::Canvas), S_OK);
    EXPECT_TRUE(shape.Data().isFinished);

    // Nothing is open any more.
    EXPECT_EQ(stream_->AddAttributes(Bag({}).Get()), E_FAIL);
    EXPECT_EQ(stream_->AddContent(0, nullptr), E_FAIL);
    EXPECT_EQ(stream_->EndElement(Id::Canvas), E_FAIL);
}

TEST_F(DrawingStream, ReleasingTheStreamReleasesWhatIsOpen) {
    Open(Id::Group, {{Id::Kind, kGroup}});
    Open(Id::Shape, {{Id::Kind, 1}});
    stream_->BeginElement(Id::TextBoxText);
    stream_.Reset();
    adaptor_.Reset();
    // No earlier count is subtracted here: the group, the shape and the text left open must all go
    // with the stream and the adaptor, so that none remains.
    EXPECT_EQ(GetObjectCount(), 0);
}

TEST_F(DrawingStream, MembersOfAGroupThatFailsLandOnTheSheet) {
    // Unlike an unknown element, a group that fails does not take its content with it. Its members
    // are read as if it were not there, and its end succeeds.
    EXPECT_EQ(Open(Id::Group, {{Id::Kind, kChart}, {Id::Diagram, {{Id::DiagramKind, 1}}}}), E_FAIL);
    Element(Id::Shape, {{Id::Kind, 3}});
    EXPECT_EQ(stream_->EndElement(Id::Group), S_OK);
    ASSERT_THAT(Layer().Shapes(), SizeIs(1));
    EXPECT_EQ(Layer().Shapes()[0]->Data().kind, ov::ShapeKind::Oval);
}

TEST_F(DrawingStream, ShapeValues) {
    const host::Shape& shape = AddShape({{Id::Kind, 1},
                                         {Id::Name, u"Box"},
                                         {Id::Hidden, 1},
                                         {Id::Layer, 4},
                                         {Id::BehindCells, 1},
                                         {Id::ConnectorStyle, 7},
                                         {Id::FlipVertical, 0x10000},
                                         {Id::FlipHorizontal, -1}});
    EXPECT_EQ(ValueOf<WString>(shape, Property::Name), u"Box");
    EXPECT_EQ(ValueOf(shape, Property::Hidden), 1);
    EXPECT_EQ(ValueOf(shape, Property::BehindCells), 1);
    // The style 7 that was sent arrives as 3, and a shape that sends no style has no such property
    // at all.
    EXPECT_EQ(ValueOf(shape, Property::ConnectorStyle), 3);
    EXPECT_EQ(shape.Data().layer, 4);
    // 0x10000 has its low 16 bits clear and counts as no flip, while -1 has them all set and
    // counts as one.
    EXPECT_FALSE(shape.Data().flipVertical);
    EXPECT_TRUE(shape.Data().flipHorizontal);
    EXPECT_EQ(ValueOf(AddShape({{Id::Kind, 1}}), Property::ConnectorStyle), std::nullopt);
}

TEST_F(DrawingStream, RectangleAnchorsOnlyWithoutCellsAndStaysOnTheSheet) {
    // Worked out at compile time, where a product too large for the type would stop the build.
    constexpr int32_t kSheetHeight = host::kRowCount * host::kDefaultRowHeight;
    // The bottom would lie at the sheet's height less 400 plus 500, which is 100 below the end.
    // The shape moves up by 110 with its size unchanged and so ends 10 above it.
    const Entry low{Id::Anchor, {{Id::Left, 5}, {Id::Top, kSheetHeight - 400}, {Id::Width, 50}, {Id::Height, 500}}};
    // Only the first corner is given, so this is no complete cell anchor and the rectangle is
    // used.
    const Entry halfCells{Id::CellAnchor, {{Id::AnchorFromRow, 1}, {Id::AnchorFromColumn, 1}}};
    EXPECT_EQ(AddShape({low, halfCells}).Data().frame->Rectangle(),
              (RECT{5, kSheetHeight - 510, 55, kSheetHeight - 10}));

    const Entry cells{
        Id::CellAnchor,
        {{Id::AnchorFromRow, 1}, {Id::AnchorFromColumn, 0}, {Id::AnchorToRow, 2}, {Id::AnchorToColumn, 1}}};
    // With both corners given the cells win over the rectangle: rows 1 and 2 begin at 255 and 510,
    // column 0 at 0 and column 1 at 1080.
    EXPECT_EQ(AddShape({low, cells}).Data().frame->Rectangle(), (RECT{0, 255, 1080, 510}));
}

TEST_F(DrawingStream, ShapeInsideTheBackgroundChangesIt) {
    stream_->BeginElement(Id::BackgroundShape);
    Element(Id::Shape, {{Id::Kind, 3}, {Id::Fill, {{Id::Color, 0x123456}}}});
    stream_->EndElement(Id::BackgroundShape);
    EXPECT_THAT(Layer().Shapes(), IsEmpty());
    EXPECT_EQ(Layer().Background()->Data().kind, ov::ShapeKind::Oval);
    EXPECT_EQ(ValueOf(*Layer().Background(), Property::FillColor), 0x123456);
    // The fill belongs to the background alone, so a shape added later still has the automatic
    // colour.
    EXPECT_EQ(ValueOf(AddShape({{Id::Kind, 1}}), Property::FillColor), ov::kAutomaticFillColor);
}

TEST_F(DrawingStream, DiagramLinksItsNodes) {
    const auto link = [](int32_t from, int32_t to, int32_t connector) {
        return Entry{Id::DiagramLink,
                     {{Id::DiagramLinkFrom, from}, {Id::DiagramLinkTo, to}, {Id::DiagramLinkConnector, connector}}};
    };
    // The links come before the shapes they name, so they can be resolved only once the group's
    // members have been read.
    Open(Id::Group, {{Id::ShapeId, 10},
                     {Id::Kind, kGroup},
                     {Id::Diagram,
                      {{Id::DiagramKind, 3},
                       {Id::DiagramStyle, 2},
                       {Id::DiagramScaleX, 7},
                       {Id::DiagramScaleY, 8},
                       {Id::DiagramAutoLayout, 5},
                       link(11, 12, 13),
                       link(12, 99, 13),
                       link(12, 11, 99)}}});
    for (const auto& [id, role] : {std::pair{11, 0}, {12, 0}, {13, 5}})
        Element(Id::Shape, {{Id::ShapeId, id}, {Id::Kind, 1}, {Id::Diagram, {{Id::DiagramNodeKind, role}}}});
    stream_->EndElement(Id::Group);

    const host::Shape& group = *Layer().Shapes().at(0);
    // The group has handle 1 and its members 2, 3 and 4, so link 11, 12, 13 becomes 2, 3, 4. The
    // link to shape 99 is dropped because one of its ends is missing, while an unknown connector
    // only becomes 0. The auto layout value 5 counts as true.
    EXPECT_EQ(
        group.Data().diagram,
        (host::Diagram{
            .kind = 3, .style = 2, .scaleX = 7, .scaleY = 8, .autoLayout = true, .links = {{2, 3, 4}, {3, 2, 0}}}));
    ASSERT_THAT(group.Children(), SizeIs(3));
    EXPECT_EQ(group.Children()[0]->Data().groupHandle, group.Data().handle);
    // Role 0 makes a member a node, while role 5 does not.
    EXPECT_TRUE(group.Children()[1]->Data().isDiagramNode);
    EXPECT_FALSE(group.Children()[2]->Data().isDiagramNode);

    // The next diagram does not inherit the kind.
    Element(Id::Group, {{Id::Kind, kGroup}, {Id::Diagram, {{Id::DiagramStyle, 1}}}});
    EXPECT_FALSE(AddShape({{Id::Diagram, {{Id::DiagramNodeKind, 0}}}}).Data().isDiagramNode);
}

TEST_F(DrawingStream, RulesKeepWhatTheyCanResolve) {
    AddShape({{Id::ShapeId, 5}});
    AddShape({{Id::ShapeId, 6}});
    Element(Id::ConnectorRule, {{Id::ShapeId, 6}, {Id::Connection, {{Id::ShapeId, 5}}}});
    Element(Id::ConnectorRule, {{Id::ShapeId, 6},
                                {Id::Connection, {{Id::StartSite, 1}, {Id::ShapeId, 99}}},
                                {Id::Connection, {{Id::EndSite, 2}, {Id::ShapeId, 5}}}});
    Element(Id::ConnectorRule, {{Id::ShapeId, 99}, {Id::Connection, {{Id::EndSite, 2}, {Id::ShapeId, 5}}}});
    // Shapes 5 and 6 have handles 1 and 2. The first rule's connection names no site and adds
    // nothing, so only connector 2 is noted. In the second, the unknown shape 99 gives handle 0
    // but its site 1 is kept, beside shape 5 at site 2. The third rule has no connector to attach
    // to and is left out.
    EXPECT_THAT(Layer().Connectors(), ElementsAre(ConnectorHandles{0, 0, 2, 0, 0}, ConnectorHandles{0, 1, 2, 1, 2}));
}

TEST_F(DrawingStream, TextContentIsCheckedAndMarksAShapeWithATextBox) {
    EXPECT_EQ(stream_->BeginElement(Id::TextBoxText), E_FAIL) << "no shape is open";
    stream_->EndElement(Id::TextBoxText);

    for (const bool hasBox : {true, false}) {
        // The two rounds differ only in the text id, which decides at the end whether the shape is
        // marked as having text; both get the same words.
        Open(Id::Shape, {{Id::TextBoxValues, {{Id::TextId, hasBox ? 1 : 0}}}});
        for (const uint32_t id : {Id::ShapeTextContent, Id::TextObject, Id::Paragraph, Id::Run})
            EXPECT_EQ(Open(id, {{Id::Color, 1}}), S_OK);
        Variant text(WStringView(u"words"));
        Variant number(1);
        EXPECT_EQ(stream_->AddContent(0, &text), S_OK);
        // Content must be a string. The number is refused without spoiling the run, which still
        // ends well.
        EXPECT_EQ(stream_->AddContent(0, &number), E_FAIL);
        EXPECT_EQ(stream_->EndElement(Id::Run), S_OK);
        // This element is refused with a result of its own, and the paragraph around it can be
        // closed as usual after its end.
        EXPECT_EQ(stream_->BeginElement(Id::TextObjectRuns), E_NOTIMPL);
        stream_->EndElement(Id::TextObjectRuns);
        for (const uint32_t id : {Id::Paragraph, Id::TextObject, Id::ShapeTextContent, Id::Shape})
            EXPECT_EQ(stream_->EndElement(id), S_OK);
        EXPECT_EQ(ValueOf(*Layer().Shapes().back(), Property::HasText).has_value(), hasBox);
    }
}

// Notes each call as one character, so that a whole sequence can be compared as a string. Content
// notes nothing and fails, which lets a test break off a document midway.
class RecordingHandler : public Implements<IKContentHandler> {
public:
    HRESULT StartElement(uint32_t) override { return Note('<'); }
    HRESULT Attributes(IKAttributes*) override { return Note('a'); }
    HRESULT Content(VARIANT*) override { return E_ABORT; }
    HRESULT EndElement(uint32_t) override { return Note('>'); }
    HRESULT StartDocument(uint32_t) override { return Note('['); }
    HRESULT EndDocument(uint32_t aborted) override { return Note(aborted ? '!' : ']'); }

    std::string events;

private:
    HRESULT Note(char event) {
        events += event;
        return S_OK;
    }
};

TEST(ContentAdapter, BracketsTheOutermostElementAsADocument) {
    const auto handler = MakeComObject<RecordingHandler>();
    const auto acceptor = rud::MakeObject<KAdaptContHdl2Acc>(*handler);
    acceptor->BeginElement(1);
    // The handler's failure comes back to the caller and ends the document as aborted, so the next
    // element, with no end sent for the first, opens a new document.
    EXPECT_EQ(acceptor->AddContent(0, nullptr), E_ABORT);
    acceptor->BeginElement(1);
    acceptor->AddAttributes(Bag({}).Get());
    acceptor->BeginElement(2);
    acceptor->EndElement(2);
    acceptor->EndElement(1);
    // The first document is [<! and the second [<a<>>], where the inner element opens no document
    // of its own and the closing bracket follows the end of the outermost one.
    EXPECT_EQ(handler->events, "[<![<a<>>]");
}

}  // namespace
