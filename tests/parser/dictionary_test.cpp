/*
 * Checks the table that maps spellings of attribute names to entries, and the lookup of character
 * entities. Finding an unknown name adds it, so the tests look names up repeatedly and compare
 * addresses: a name must keep one entry, whatever its case and however many names follow.
 */
#include "parser/html/dictionary/name_table.h"

#include "parser/html/dictionary/entities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lexer's input goes on past a name; here the bytes after it look like more of the name.
html::AttributeName& FindRead(html::NameTable<html::AttributeName>& table, std::string_view spelling) {
    // Each call overwrites the buffer, so an entry whose text pointed into it would later show
    // another name.
    static std::string buffer;
    buffer = std::string(spelling) + "xxxxxxxxxx";
    return table.FindRead(std::string_view(buffer).substr(0, spelling.size()));
}

TEST(NameTable, EachSpellingFindsItsName) {
    struct Case {
        std::string_view spelling;
        std::string_view name;
    };
    // Names of eight bytes or fewer are told apart by their first word, longer ones by all of their bytes.
    constexpr Case kCases[] = {
        {"x:num", "x:num"},
        {"X:Num", "x:num"},
        {"x:nu", "x:nu"},
        {"x:numb", "x:numb"},
        {"colspan", "colspan"},
        {"cellspac", "cellspac"},
        {"cellspacing", "cellspacing"},
        {"CELLSPACING", "cellspacing"},
        {"cellspacinG", "cellspacing"},
        {"cellspacers", "cellspacers"},
        {"cellspacings", "cellspacings"},
        {"x:autofilter", "x:autofilter"},
        {"x:autofilterrange", "x:autofilterrange"},
        {"", ""},
    };
    html::NameTable<html::AttributeName> table;
    // The second pass finds the names that the first one added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& row : kCases) {
            EXPECT_EQ(FindRead(table, row.spelling).text, row.name) << row.spelling;
            EXPECT_EQ(&table.Find(row.spelling), &FindRead(table, row.spelling)) << row.spelling;
        }
    }
    EXPECT_EQ(table.Find("X:NUM").id, Attr::XNum);
}

TEST(NameTable, NamesStayFoundAsTheTableGrows) {
    html::NameTable<html::AttributeName> table;
    std::vector<std::string> spellings;
    // Entries are handed out by reference, so they must not move when the table grows.
    std::vector<const html::AttributeName*> first;
    for (int i = 0; i < 600; ++i) {
        // 7919 and 100000 share no factor, so the 600 numbers differ. Every third name is longer
        // than eight bytes, which covers both ways of comparing.
        spellings.push_back("n" + std::to_string(i * 7919 % 100000) + (i % 3 == 0 ? "-long-suffix" : ""));
        first.push_back(&FindRead(table, spellings.back()));
    }
    for (size_t i = 0; i < spellings.size(); ++i)
        ASSERT_EQ(&FindRead(table, spellings[i]), first[i]) << spellings[i];
}

TEST(Entities, EveryNameFindsItsCharacterAndNoOtherDoes) {
    struct Entity {
        std::string_view name;
        char32_t code;
    };
    constexpr Entity kEntities[] = {
#define HTML_ENTITY(name, code) {name, code},
#include "parser/html/dictionary/entities.def"
#undef HTML_ENTITY
    };
    for (const Entity& entity : kEntities) {
        EXPECT_EQ(html::LookupEntity(entity.name), entity.code) << entity.name;
        // A name must match in full; a longer one that starts with it gives 0, as does any unknown
        // name.
        EXPECT_EQ(html::LookupEntity(std::string(entity.name) + "x"), 0u) << entity.name;
    }
    for (const std::string_view name : {"", "AMP", "Amp", "am", "Euro", "thetasy", "nbs"})
        EXPECT_EQ(html::LookupEntity(name), 0u) << name;
}

}  // namespace
