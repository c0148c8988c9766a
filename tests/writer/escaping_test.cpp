/*
 * Compares the escaping functions with tables of input and output, one test for each place where
 * text ends up: cell content, attributes, and font names and number formats in style sheets. Each
 * place has its own rules, so the same character may be written in different ways.
 */
#include "writer/common/escaping.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* written;
};

// Takes the function as a parameter and converts on both sides, so the tables can stay in UTF-8. A
// case that fails does not stop those after it.
template <class Escape>
void Check(Escape escape, std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(WideToUtf8(escape(Utf8ToWide(c.text))), c.written);
}

// Neighbouring blanks share one span, in which a space, tab or carriage return becomes a no-break
// space. One that is in the text already is written as &nbsp; and splits the span; a line feed
// becomes <br>.
TEST(Escaping, CellText) {
    Check(EscapeCellText,
          {
              {"", ""},
              {"Zürich😀", "Zürich😀"},
              {"<a href=\"x\">&'", "&lt;a<span style='mso-spacerun:yes'>\u00A0</span>href=&quot;x&quot;&gt;&amp;'"},
              {"x \ny", "x<span style='mso-spacerun:yes'>\u00A0</span><br>y"},
              {"a \t\u00A0\r",
               "a<span style='mso-spacerun:yes'>\u00A0\u00A0</span>&nbsp;<span style='mso-spacerun:yes'>\u00A0</span>"},
              {"\u00A0", "&nbsp;"},
              {"\x13\x14", "<span style='mso-spacerun:yes'>\u00A0</span>\x14"},
          });
}

// Line breaks become numeric references. A single quote needs no escape, since the value is put in
// double quotes.
TEST(Escaping, AttributeValues) {
    Check(writer::QuoteAttribute, {
                                      {"", "\"\""},
                                      {"a b'c", "\"a b'c\""},
                                      {"\"><x&\r\n", "\"&quot;&gt;&lt;x&amp;&#13;&#10;\""},
                                  });
}

// Plain names stay bare. Others are quoted, and characters that could end the string or the style
// element become a backslash and four hex digits.
TEST(Escaping, FontNames) {
    Check(writer::FontFamilyValue, {
                                       {"Times New Roman", "Times New Roman"},
                                       {"宋体", "宋体"},
                                       {"Calibri (Body)", "\"Calibri (Body)\""},
                                       {"</style>", R"("\003C/style\003E")"},
                                       {"a\";}b\\", R"("a\0022\003B\007Db\005C")"},
                                   });
}

// The value is put in single quotes, so a quote inside turns into \0027. Day names get an [ENG]
// prefix unless the format brings its own locale. The slash in </style> is escaped, which keeps it
// from closing the style sheet early.
TEST(Escaping, NumberFormats) {
    Check(writer::NumberFormatValue, {
                                         {"", "''"},
                                         {"0.00;#", R"('0\.00\;\#')"},
                                         {R"(0"x"\-')", R"('0\0022x\0022\\-\0027')"},
                                         {"dddd", "'[ENG]dddd'"},
                                         {"[$-409]dddd", "'[$-409]dddd'"},
                                         {"[<100]0;[>=5]0", R"('[<100]0\;[>=5]0')"},
                                         {"</style><!-- -->\n", R"('<\/style><\!-- --\>\000A')"},
                                         {R"("{"0"}")", R"('\0022\007B\00220\0022\007D\0022')"},
                                     });
}

}  // namespace
