/*
 * Checks the tables that turn names of elements and attributes into ids and back, the keyword map,
 * and a set of ids built at compile time. The tests of the tables hold a LibraryCall throughout;
 * the map and the set are used without one.
 */
#include "base/names/name_tables.h"

#include <gtest/gtest.h>

#include "base/names/keyword_map.h"

namespace {

TEST(NameTables, NamesBecomeIds) {
    const LibraryCall call;
    EXPECT_EQ(GetElementId(u"TABLE"), Html::Table);
    EXPECT_EQ(GetElementId(u"!VML"), Section::NotVml);
    EXPECT_EQ(GetElementId(u"v:shape"), RFNodeID::None);
    EXPECT_EQ(GetAttributeId(u"X:NUM"), Attr::XNum);
    EXPECT_EQ(GetAttributeId(u"layout-flow"), Attr::LayoutFlow);
    EXPECT_EQ(GetAttributeId(u"o:connectortype"), Attr::ConnectorType);

    // The prefix decides, in either case: shape is one id after v and another after X. The name
    // xml is found with no prefix or a strange one, but html without a prefix is not.
    const std::pair<WStringView, RFNodeID> qualified[] = {
        {u"v:shape", Vml::Shape},  {u"X:Shape", Xl::Shape},      {u"st1:chsdate", RFNodeID::ChsDate},
        {u"xml", RFNodeID::Xml},   {u"foo:xml", RFNodeID::Xml},  {u"o:p", RFNodeID::None},
        {u"html", RFNodeID::None}, {u"w:table", RFNodeID::None},
    };
    for (const auto& [name, id] : qualified)
        EXPECT_EQ(GetQualifiedElementId(name), id) << WideToUtf8(name);
}

TEST(NameTables, IdsBecomeNames) {
    const LibraryCall call;
    EXPECT_EQ(ViewOf(GetElementName(Html::Td)), u"td");
    EXPECT_EQ(ViewOf(GetElementName(RFNodeID::StyleRule)), u"(Unknown)");
    // Two ids share this name, and the lookup by name gives Attr::LayoutFlow, so going from id to
    // name and back may end at another id.
    EXPECT_EQ(ViewOf(GetAttributeName(Attr::VmlLayoutFlow)), u"layout-flow");
    EXPECT_EQ(ViewOf(GetAttributeName(Attr::Consumed)), u"(Unknown)");
    EXPECT_EQ(ViewOf(GetNamespacedElementName(Xl::Walls)), u"walls");
    EXPECT_EQ(ViewOf(GetNamespacedElementName(Html::Td)), u"(Unknown)");
}

TEST(KeywordMap, FindIdLowersTheKeyButNotTheRows) {
    KeywordMap map;
    map.Add(u"color", 3);
    map.Add(u"Width", 1);
    map.Sort();
    EXPECT_EQ(map.FindId(u"Color"), 3);
    // The key is lowered to "width", which differs from the row "Width" as it was added.
    EXPECT_EQ(map.FindId(u"Width"), KeywordMap::kAbsent);
    EXPECT_EQ(map.NameOfId(2), nullptr);
    map.SortNoCase();
    EXPECT_EQ(map.IdOfName(u"wIDTH"), 1);
    // The second argument is the answer for a name that is not in the map.
    EXPECT_EQ(map.FindIdNoCase(u"zoom", 7), 7);
}

// The bits of one word and of the next, the ends of a range, and ids that no node has.
TEST(NodeIdSet, HoldsItsIdsAndTheRange) {
    // The last two arguments are the ends of a range, both included, so 201 belongs to the set
    // without being listed.
    constexpr NodeIdSet set({RFNodeID{63}, RFNodeID{64}, RFNodeID::HighestInPath}, RFNodeID{200}, RFNodeID{202});
    const std::pair<int, bool> cases[] = {{0, false},    {62, false},  {63, true},    {64, true},  {65, false},
                                          {199, false},  {200, true},  {201, true},   {202, true}, {203, false},
                                          {2053, false}, {2054, true}, {2055, false}, {-1, false}, {1 << 30, false}};
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(set.Contains(RFNodeID{id}), expected) << id;
}

}  // namespace
