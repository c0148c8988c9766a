/*
 * Checks the style record itself, apart from selectors. An Attribute keeps a value and a set flag
 * for a property, and the two can differ: some setters store a value without the flag, and a
 * rejected value can set the flag. Merge carries properties from one record to another, Edit gives
 * a record that may be changed without touching other holders, and StylePool hands out one object
 * for equal records. Most expectations build their records from declaration text with
 * CreateAttribute.
 */
#include "css/style_pool.h"
#include "style_testing.h"

namespace cssengine {
namespace {

// Applies the source on top of the target, so where both set a property the source is expected to
// win unless the property has a rule of its own. The source record is a temporary that lives until
// the Merge statement ends.
RefPtr<Attribute> Merged(WStringView target, WStringView source, MergeScope scope = MergeScope::All) {
    RefPtr<Attribute> style = CreateAttribute(target);
    style->Merge(CreateAttribute(source).Get(), scope);
    return style;
}

TEST(Attribute, StartsWithInitialValuesAndNothingSet) {
    const RefPtr<Attribute> style = CreateAttribute();
    for (size_t id = 0; id < kPropertyCount; ++id)
        EXPECT_FALSE(style->IsSet(static_cast<Id>(id))) << id;
    // An unset property still answers with its own initial value, which need not be zero: a column
    // span starts at 1 and an alternative width at -1.
    EXPECT_EQ(style->GetHeight(), (Length{CssLengthKind::Invalid, Unit::Invalid, 0}));
    EXPECT_EQ(style->GetBackgroundColorKind(), CssColorKind::Unset);
    EXPECT_EQ(style->GetColumnSpan(), 1);
    EXPECT_EQ(style->GetMsoRotate(), 0);
    EXPECT_EQ(style->GetMsoWidthAlt(), -1);
    EXPECT_EQ(style->GetVTextAlign(), TextPathAlign::Left);
    EXPECT_EQ(style->GetMsoNumberFormat(), u"");
}

TEST(Attribute, RefusesIdsThatAreNoProperties) {
    const RefPtr<Attribute> style = CreateAttribute();
    // The three calls are joined by "or", so a single true answer from one of them fails the
    // check.
    for (Id id : {Id::Unknown, Id::End, Id{600}})
        EXPECT_FALSE(style->SetFlag(id) || style->IsSet(id) || style->ClearFlag(id));
    EXPECT_TRUE(style->SetFlag(Id::VTextAlign) && style->IsSet(Id::VTextAlign));
}

TEST(Attribute, SettersFollowTheirRules) {
    const RefPtr<Attribute> style = CreateAttribute(u"font-family:Arial;mso-number-format:0");
    // Empty text is treated by property: the font family keeps Arial, while the number format is
    // cleared.
    style->SetFontFamily({});
    style->SetMsoNumberFormat({});
    EXPECT_EQ(style->GetFontFamily(), u"Arial");
    EXPECT_EQ(style->GetMsoNumberFormat(), u"");

    // The width for the whole border reaches the sides as a value but does not set the flag of the
    // top side. The empty width given to that side afterwards does the reverse: it sets the flag
    // and leaves the 2pt in place.
    style->SetBorderWidth(Points<BorderWidth>(2));
    EXPECT_FALSE(style->IsSet(Id::BorderTopWidth));
    style->SetBorderTopWidth({});
    EXPECT_TRUE(style->IsSet(Id::BorderTopWidth));
    EXPECT_EQ(style->GetBorderTopWidth(), Points<BorderWidth>(2));
    style->ResetBorder(BorderSide::Top);
    EXPECT_EQ(style->GetBorder(BorderSide::Top), Border{});
    EXPECT_EQ(style->GetBorderLeftWidth(), Points<BorderWidth>(2));

    style->SetColor(kRed);
    EXPECT_EQ(style->GetFontColor(), kRed);
    // These two setters leave the set flags alone, so IsSet cannot tell that they were called.
    style->SetRotation(5);
    style->SetMsoFieldChange(u"x");
    EXPECT_FALSE(style->IsSet(Id::Rotation) || style->IsSet(Id::MsoFieldChange));
}

TEST(Attribute, IsCopiedBeforeASharedOneChanges) {
    const RefPtr<Attribute> original = CreateAttribute(u"rotation:9;mso-height-source:userset;tab-stops:1pt;face:A");
    RefPtr<Attribute> mine = original;
    // The record has two holders here, so Edit replaces mine with an equal copy. At the next Edit
    // mine is the sole holder of that copy, which is why the address stays the same.
    const Attribute* copy = &Edit(mine);
    EXPECT_EQ(*copy, *original);
    Edit(mine).SetColor(kRed);
    EXPECT_EQ(mine.Get(), copy);
    EXPECT_EQ(original->GetColor(), Color{});
}

TEST(StylePool, KeepsOneObjectForEachStyleInUse) {
    StylePool pool;
    const RefPtr<Attribute> kept = pool.Share(CreateAttribute(u"color:red;face:A"));
    for (int width = 0; width < 10000; ++width) {
        RefPtr<Attribute> passing;
        // Edit also accepts an empty pointer and fills it with a new record. Moving that pointer
        // into Share leaves no other holder behind, so the 10000 passing styles can go while the
        // kept one must stay findable.
        Edit(passing).SetMsoWidthAlt(width);
        ASSERT_EQ(pool.Share(std::move(passing))->GetMsoWidthAlt(), width);
    }
    // Records are matched by their final values and not by their text: face:B is overwritten by
    // face:A, and #f00 is red.
    EXPECT_EQ(pool.Share(CreateAttribute(u"face:B;face:A;color:#f00")), kept);
    EXPECT_NE(pool.Share(CreateAttribute(u"color:red;face:B")), kept);
}

TEST(Merge, CopiesWhatItsScopeHolds) {
    constexpr WStringView kSource = u"color:red;border-left-width:1pt;size:1pt 2pt;mso-height-source:userset;flip:x";
    // Of the five properties, color is the one that the inherited scope takes.
    EXPECT_EQ(*Merged(u"", kSource, MergeScope::Inherited), *CreateAttribute(u"color:red"));

    const RefPtr<Attribute> all = Merged(u"color:blue;width:3pt", kSource);
    EXPECT_EQ(all->GetColor(), kRed);
    EXPECT_EQ(all->GetWidth(), Points(3));
    EXPECT_EQ(all->GetBorderLeftWidth(), Points<BorderWidth>(1));
    EXPECT_EQ(all->GetSizeHeight(), Points(2));
    EXPECT_EQ(all->GetFlip(), Flip::X);
    // The height source stays behind even when the scope is All.
    EXPECT_EQ(all->GetMsoHeightSource(), SizeSource::Unset);
}

TEST(Merge, CopiesARejectedValueUnlessTheSetterKeepsTheOld) {
    // A rejected color still counts as set and is stored as an empty color, so it wipes out the
    // red. The font weight and the face ignore what they cannot read, so bold and A remain.
    const RefPtr<Attribute> style = Merged(u"color:red;font-weight:bold;face:A", u"color:x;font-weight:x;face:,");
    EXPECT_EQ(style->GetColor(), Color{});
    EXPECT_EQ(style->GetFontWeight(), FontWeight::Bold);
    EXPECT_EQ(style->GetFontFamily(), u"A");
}

TEST(Merge, FollowsThePropertiesOwnRules) {
    EXPECT_EQ(Merged(u"", u"border-style:solid;border-left-style:dotted")->GetBorderLeftStyle(), BorderStyle::Dotted);
    EXPECT_EQ(Merged(u"border-top-style:dotted", u"border-style:solid")->GetBorderTopStyle(), BorderStyle::Solid);
    // A background color without an image clears the image that the target had; the next line
    // brings an image of its own, which replaces the old one.
    EXPECT_EQ(Merged(u"background-image:a", u"background-color:red")->GetBackgroundImage(), u"");
    EXPECT_EQ(Merged(u"background-image:a", u"background:red url(b)")->GetBackgroundImage(), u"url(b)");
    EXPECT_EQ(Merged(u"", u"color:red;font-color:blue")->GetFontColor(), kBlue);
    EXPECT_EQ(Merged(u"", u"font-emphasize-style:dot")->GetFontEmphasize(), FontEmphasis::Dot);
    EXPECT_EQ(Merged(u"", u"font-emphasize:dot")->GetFontEmphasize(), FontEmphasis::Unset);
    // These flags add up over a merge, while tab stops below are replaced as a list: two remain,
    // not five.
    EXPECT_EQ(Merged(u"mso-ignore:align", u"mso-ignore:color")->GetMsoIgnore(), MsoIgnore::Align | MsoIgnore::Color);
    EXPECT_EQ(Merged(u"mso-number-format:0", u"vnd.ms-excel.numberformat:@")->GetMsoNumberFormat(), u"@");
    EXPECT_EQ(Merged(u"tab-stops:1pt 2pt 3pt", u"tab-stops:4pt 5pt")->GetTabStops().size(), 2U);

    constexpr WStringView kCollapse = u"border-collapse:collapse";
    EXPECT_EQ(Merged(kCollapse, kCollapse)->GetBorderCollapse(), BorderCollapse::Collapse);
    EXPECT_EQ(Merged(kCollapse, u"border-collapse:separate")->GetBorderCollapse(), BorderCollapse::Separate);
}

}  // namespace
}  // namespace cssengine
