// The property sets that no page can send.

#include "base/io/memory_blocks.h"
#include "host/drawing/embedded_object.h"
#include "import/drawing/drawing_stream.h"
#include "import/drawing/pictures.h"
#include "ov/shape_codes.h"
#include "support/import.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing::HasSubstr;

// Reads the property as a plain IUnknown and then casts it, so an absent property, a null one and
// an object of another class each give null. The pointer carries no reference of its own, as the
// temporary smart pointer is gone on return. Use it only while something else, such as the shape,
// holds the object.
template <class Class>
const Class* ObjectOf(const host::Shape& shape, Property id) {
    return dynamic_cast<const Class*>(ValueOf<KComPtr<IUnknown>>(shape, id).value_or(nullptr).Get());
}

TEST_F(DrawingStream, ValuesAreConvertedOrBroughtIntoRange) {
    struct Case {
        uint32_t set;
        uint32_t id;
        int32_t given;
        Property property;
        int32_t expected;
    };
    // Three scales end as 16.16 fixed point: 500 thousandths and 50 hundredths both become 0.5,
    // which is 32768, and 200 hundredths become 2.0, which is 0x20000. A product too large for 32
    // bits stops at INT32_MAX instead of wrapping. Other values are held to a range or replaced: a
    // line style of 300 comes back as 256, an effect size of 1 as 8.0 (0x80000), and preset 30 as
    // 0 where 29 is kept.
    const Case cases[] = {
        {Id::Fill, Id::FillAngle, 500, Property::FillAngle, 32768},
        {Id::Fill, Id::FillAngle, INT32_MAX, Property::FillAngle, INT32_MAX},
        {Id::Fill, Id::FillFocus, 50, Property::FillFocus, 32768},
        {Id::Fill, Id::FillPreset, -1, Property::FillPreset, -2},
        {Id::Fill, Id::FillPreset, 29, Property::FillPreset, 29},
        {Id::Fill, Id::FillPreset, 30, Property::FillPreset, 0},
        {Id::Fill, Id::Kind, 12, Property::FillKind, 0},
        {Id::Fill, Id::PictureColorMode, 2, Property::PictureGrayBilevel, 1},
        {Id::Line, Id::LineJoin, 2, Property::LineJoin, 0},
        {Id::Line, Id::LineJoin, -1, Property::LineJoin, 1},
        {Id::Line, Id::LineStyle, 300, Property::LineStyle, 256},
        {Id::Line, Id::Kind, 10, Property::LineKind, 10},
        {Id::TextBoxValues, Id::TextAnchor, 6, Property::TextAnchor, 0x1000001},
        {Id::TextBoxValues, Id::TextAnchor, 12, Property::TextAnchor, 2},
        {Id::TextEffect, Id::EffectSize, 1, Property::EffectSize, 0x80000},
        {Id::Callout, Id::Kind, 0, Property::CalloutKind, 1},
        {Id::Callout, Id::CalloutLengthSpecified, 1, Property::CalloutLengthSpecified, 1},
        {Id::Picture, Id::PictureGamma, 200, Property::PictureGamma, 0x20000},
    };
    // A new shape for each row keeps the value of one case from reaching the next.
    for (const Case& c : cases)
        EXPECT_EQ(ValueOf(AddShape({{c.set, {{c.id, c.given}}}}), c.property), c.expected) << std::hex << c.id;
}

// A set can be the value of an entry in another set. The edge ids are shared, so the set around
// them decides which property they reach.
TEST_F(DrawingStream, NestedEdgesAndKeptData) {
    const host::Shape& shape = AddShape({
        {Id::Fill, {{Id::FillTileRectangle, {{Id::EdgeRight, 2}}}, {Id::FillShadeColors, Kept("ab")}}},
        {Id::Line, {{Id::Anchor, {{Id::EdgeTop, 3}}}, {Id::GradientData, 1}}},
        {Id::TextBoxValues, {{Id::Margins, {{Id::EdgeBottom, u"4"}}}}},
        {Id::KeptDataList, {{Id::KeptPrimaryData, Kept("c")}, {1, Kept("d")}}},
    });
    EXPECT_EQ(ValueOf(shape, Property::FillTileRight), 2);
    EXPECT_EQ(ValueOf(shape, Property::LineRectTop), 3);
    EXPECT_EQ(ValueOf(shape, Property::TextMarginBottom), 4);
    EXPECT_EQ(ValueOf<Bytes>(shape, Property::FillShadeColors), (Bytes{'a', 'b'}));
    // The gradient data was given as the number 1, not as bytes, so the property stays absent
    // instead of becoming an empty array.
    EXPECT_EQ(ValueOf<Bytes>(shape, Property::LineGradientData), std::nullopt);
    EXPECT_EQ(ValueOf<Bytes>(shape, Property::KeptPrimaryData), Bytes{'c'});
    EXPECT_EQ(ValueOf<Bytes>(shape, Property::KeptOtherData), Bytes{'d'});
    EXPECT_EQ(ValueOf(shape, Property::HasKeptData), 1);
}

// Texts are appended in the order they come, even with another entry between them; overwriting
// would leave only "cd".
TEST_F(DrawingStream, PiecesOfATextEffectAreJoined) {
    const host::Shape& shape =
        AddShape({{Id::TextEffect, {{Id::EffectFont, u"Arial"}, {Id::Text, u"ab"}, {Id::On, 1}, {Id::Text, u"cd"}}}});
    EXPECT_EQ(ValueOf<WString>(shape, Property::EffectText), u"abcd");
    EXPECT_EQ(ValueOf<WString>(shape, Property::EffectFont), u"Arial");
}

TEST_F(DrawingStream, PicturesAreNamedLinkedAndTiled) {
    // Picture numbers count from zero into these buffers: 0 and 1 begin like GIF files, 2 holds
    // bytes that are no picture, and 3, used below, is past the end.
    for (const std::string& file : {Gif(1, 1), Gif(2, 2), std::string("no picture")})
        context_.pictureBuffers.push_back({.file = CreateHGblFromBuffer(file)});
    const Entry linked{Id::PictureFlags, ov::shape::kLinkedPicture};

    // The order of entries matters. Number, name, flags gives the fill a name but no link, while
    // name, number, flags makes the name of the other picture its link.
    const host::Shape& shape = AddShape({
        {Id::Fill, {{Id::Kind, 2}, {Id::PictureNumber, 0}, {Id::PictureName, u"wall"}, linked}},
        {Id::Picture, {{Id::PictureName, u"b.gif"}, {Id::PictureNumber, 1}, linked, {Id::Kind, 1}}},
    });
    const auto* texture = ObjectOf<host::Picture>(shape, Property::FillPicture);
    ASSERT_TRUE(texture && shape.Picture());
    EXPECT_TRUE(texture->IsTiled());
    EXPECT_EQ(texture->Name(), u"wall");
    EXPECT_EQ(texture->Link(), u"") << "the flags came after the name";
    EXPECT_EQ(shape.Picture()->Link(), u"b.gif");
    EXPECT_EQ(shape.Data().kind, ov::ShapeKind::ClippedPicture);

    // One that the host refuses, and one that does not exist.
    for (const int32_t number : {2, 3}) {
        const host::Shape& bare = AddShape({{Id::Fill, {{Id::PictureNumber, number}, linked, {Id::PictureName, u"x"}}},
                                            {Id::Line, {{Id::PictureNumber, number}, {Id::Width, 5}}},
                                            {Id::Picture, {{Id::PictureNumber, number}}}});
        EXPECT_FALSE(bare.Picture() || ObjectOf<host::Picture>(bare, Property::FillPicture));
        // The width follows the bad number in the same set, so finding it shows that a picture
        // that fails does not end the reading of its set.
        EXPECT_EQ(ValueOf(bare, Property::LineWidth), 5);
    }
}

TEST_F(DrawingStream, EmbeddedObjectIsBoundToItsShape) {
    // A kind alone, with neither a program nor a source, makes no object.
    EXPECT_FALSE(
        ObjectOf<host::EmbeddedObject>(AddShape({{Id::EmbeddedObject, {{Id::Kind, 1}}}}), Property::EmbeddedObject));
    const host::Shape& shape = AddShape({{Id::EmbeddedObject,
                                          {{Id::PictureNumber, 0},
                                           {Id::ObjectDrawAspect, 1},
                                           {Id::Kind, 1},
                                           {Id::ObjectSource, u"a.doc"},
                                           {Id::ObjectProgId, u"Writer.1"}}}});
    const auto* object = ObjectOf<host::EmbeddedObject>(shape, Property::EmbeddedObject);
    ASSERT_TRUE(object);
    // The object refers to its shape by handle, so it must carry the handle that the finished
    // shape has.
    EXPECT_EQ(object->Get().shapeHandle, shape.Data().handle);
    EXPECT_THAT(ToJson(*book_),
                HasSubstr(R"("object": {"program": "Writer.1", "source": "a.doc", "linked": true, "as_icon": true})"));
}

}  // namespace
