/*
 * Drives the style engine as a page would: sheets go in through ParseStyleSheet, elements are
 * opened with a tag and then their texts, and the finished style is read while the element is open
 * or when it is popped. StyleOf does this for a path of elements and gives the style of the
 * innermost one. The expectations cover which rules match, which of them wins, what a child takes
 * from its parent and how presentation attributes are turned into style. The last part holds the
 * engine to its shortcuts: styles remembered by origin or by an earlier opening must equal those
 * worked out afresh. An element has to be opened before its attributes are given, and ancestors
 * must stay open while their descendants are styled.
 */
#include <map>
#include <random>
#include <tuple>

#include "style_testing.h"
#include "win32/number_text.h"

namespace cssengine {
namespace {

// Leaves the classes and the id empty, so the outcome rests on the tag, the declarations and the
// ancestors.
Element Styled(WString tag, WString declarations) {
    return {.tag = std::move(tag), .declarations = std::move(declarations)};
}

TEST(Cascade, AnswersNothingWithoutAnOpenElement) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    // With no element open there is nothing to attach attributes to: the call reports E_FAIL, and
    // both ways of reading a style give an empty pointer.
    EXPECT_EQ(engine->SetElementAttributes(u"x", {}, {}), E_FAIL);
    EXPECT_FALSE(engine->GetCurrentStyle());
    EXPECT_FALSE(engine->PopElement());
}

TEST(Cascade, AppliesRulesFromTheWeakestToTheStrongest) {
    // Sorted from the weakest selector to the strongest. The loop compares neighbors, so a new
    // entry must go in at its rank.
    const WString selectors[] = {u"td", u".a", u".b", u"td.a", u"#i", u"td#i", u"tr td", u"tr>td", u".r>td", u"#j>td"};
    for (size_t weak = 0; weak + 1 < std::size(selectors); ++weak) {
        // The stronger rule stands first, so source order alone would end in red; blue shows that
        // strength decides. For the first pair the sheet reads
        // .a{color:blue}td{color:red;top:1pt}. The top is given by the weaker rule alone and must
        // survive, since losing one property does not drop the rest of the rule.
        const WString sheet = selectors[weak + 1] + u"{color:blue}" + selectors[weak] + u"{color:red;top:1pt}";
        // Tag, class and id are written in another case than in the selectors, and the classes are
        // split by a tab after a leading space. They must match all the same.
        const RefPtr<Attribute> style = StyleOf(sheet, {{u"tr", u"r", u"j"}, {u"TD", u" A\tb", u"I"}});
        EXPECT_EQ(style->GetColor(), kBlue) << WideToUtf8(sheet);
        EXPECT_EQ(style->GetTop(), Points(1)) << WideToUtf8(sheet);
    }
    // The element's own declarations come after even a child rule.
    EXPECT_EQ(StyleOf(u"tr>td{color:red}", {{u"tr"}, Styled(u"td", u"color:blue")})->GetColor(), kBlue);
    EXPECT_EQ(StyleOf(u"p{mso-protection:locked}", {Styled(u"p", u"mso-protection:unlocked")})->GetMsoProtection(),
              Protection::Unlocked);
}

TEST(Cascade, MatchesAndOrdersDescendantRules) {
    // The path is body, div.x#y, a, p. The link stands between the div and the p, so div>p cannot
    // match although div p does.
    const std::vector<Element> path = {{u"body"}, {u"div", u"x", u"y"}, {u"a"}, {u"p"}};
    // Each selector in the third row fails for its own reason, such as ancestors in the wrong
    // order or a second p that is not there. Below it, an id ancestor beats a class and a class
    // beats a tag, but div.x p loses to div p. Between tags the nearer ancestor wins in either
    // source order, as div does over body. With the same nearest ancestor the longer chain wins,
    // yet a p still beats body div p because the a is nearer.
    const std::pair<WStringView, Color> cases[] = {
        {u"body div.x a:link p{color:red}", kRed},
        {u"div#y p{color:red}", kRed},
        {u"div body p, p p, div div p, span p, body>p, div>p{color:red}", {}},
        {u"div p{color:red} .x p{color:blue} #y p{color:green}", kGreen},
        {u"div p{color:red} .x p{color:blue}", kBlue},
        {u"div p{color:red} div.x p{color:blue}", kRed},
        {u"body p{color:red} div p{color:blue}", kBlue},
        {u"div p{color:blue} body p{color:red}", kBlue},
        {u"div p{color:red} body div p{color:blue}", kBlue},
        {u"a p{color:red} body div p{color:blue}", kRed},
    };
    for (const auto& [sheet, color] : cases)
        EXPECT_EQ(StyleOf(sheet, path)->GetColor(), color) << WideToUtf8(sheet);
}

TEST(Cascade, FindsTheDescendantRuleOfEachElementAmongThousands) {
    constexpr int kRules = 5000;
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    WString sheet;
    // Every selector ends in a comma, and the i added below closes the list, so 5000 descendant
    // selectors share one declaration block. Each element in the second loop carries a single
    // class and can match just one of them.
    for (int i = 0; i < kRules; ++i)
        sheet += u"body .c" + IntegerToText(i) + u" b,";
    engine->ParseStyleSheet(sheet + u"i{color:red}");
    for (int i = 0; i < kRules; ++i)
        ASSERT_EQ(StyleOf(*engine, {{u"body"}, {u"p", u"c" + IntegerToText(i)}, {u"b"}})->GetColor(), kRed) << i;
}

TEST(Cascade, StopsRepeatingTheDeclarationsOfEndlessLists) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    // The block holds over a million characters and twelve selectors share it, so a copy for each
    // would multiply its size. The second selector must still get the block and the last must not,
    // while the rule after the list is read as usual.
    engine->ParseStyleSheet(u"p,q,b,c,d,e,f,g,h,j,k,l{color:red;" + WString(1 << 20, 'x') + u"} m{color:blue}");
    EXPECT_EQ(StyleOf(*engine, {{u"q"}})->GetColor(), kRed);
    EXPECT_NE(StyleOf(*engine, {{u"l"}})->GetColor(), kRed);
    EXPECT_EQ(StyleOf(*engine, {{u"m"}})->GetColor(), kBlue);
}

TEST(Cascade, TellsApartEveryIdThatASelectorNames) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    // The last selector names an id that contains a colon, whereas :link in the one before it is
    // not part of the id.
    engine->ParseStyleSheet(u"#one, p a#two:link, a#form:field {color:red}");
    // The two ids that match nothing are asked for first in each round, on the same engine, so an
    // answer kept for one id would show up if it were given for another. form:other shares the
    // part before the colon with form:field and must still be told apart.
    for (const char16_t* id : {u"ONE", u"two", u"form:field"}) {
        EXPECT_EQ(StyleOf(*engine, {{u"p"}, {u"a", u"", u"form:other"}})->GetColor(), Color{});
        EXPECT_EQ(StyleOf(*engine, {{u"p"}, {u"a", u"", u"other"}})->GetColor(), Color{});
        EXPECT_EQ(StyleOf(*engine, {{u"p"}, {u"a", u"", id}})->GetColor(), kRed) << WideToUtf8(id);
    }
}

TEST(Cascade, KeepsChildAndUniversalRulesFromPassingDown) {
    // Color does pass from td to p when the td declares it itself, as the next line shows. The
    // value from the child rule stays with the td.
    EXPECT_EQ(StyleOf(u"tr>td{color:red}", {{u"tr"}, {u"td"}, {u"p"}})->GetColor(), Color{});
    EXPECT_EQ(StyleOf(u"tr>td{color:red}", {{u"tr"}, Styled(u"td", u"color:blue"), {u"p"}})->GetColor(), kBlue);
    // A lone div takes top from the universal rule, but a p inside a div ends without it.
    EXPECT_EQ(StyleOf(u"*{top:1pt}", {{u"div"}})->GetTop(), Points(1));
    EXPECT_EQ(StyleOf(u"*{top:1pt}", {{u"div"}, {u"p"}})->GetTop(), Length{});
}

TEST(Cascade, InheritsWhatTheTwoTagsAllow) {
    const std::pair<Id, std::string> properties[] = {
        {Id::Color, "color"},          {Id::FontWeight, "weight"},    {Id::TextAlign, "align"},
        {Id::VerticalAlign, "valign"}, {Id::BackgroundColor, "fill"}, {Id::BorderStyle, "border"},
        {Id::Width, "width"},
    };
    struct Case {
        WString parent;
        WString child;
        std::string inherited;
    };
    // The class is on the parent alone, so whatever is set on the child was inherited. The
    // expected text lists the names in the order of the table above, with a space after each. What
    // passes depends on both tags and on their case: under a div, table takes the alignment and
    // the border, while TABLE takes the color, the weight and the fill instead.
    const Case cases[] = {
        {u"div", u"p", "color weight align valign fill "},
        {u"body", u"p", "color align valign border "},
        {u"div", u"table", "align valign border "},
        {u"td", u"table", "border "},
        {u"div", u"TABLE", "color weight valign fill "},
        {u"blockquote", u"TABLE", ""},
        {u"table", u"tr", "color weight valign "},
        {u"td", u"p", "color weight align "},
        {u"td", u"span", "color weight align border width "},
        {u"u", u"span", "color weight align valign fill border width "},
        {u"V:shape", u"p", ""},
    };
    for (const Case& test : cases) {
        const RefPtr<Attribute> style = StyleOf(
            u".p{color:red;font-weight:bold;text-align:right;vertical-align:top;background:red;border-style:solid;"
            u"width:1pt}",
            {{test.parent, u"p"}, {test.child}});
        std::string inherited;
        for (const auto& [id, name] : properties)
            inherited += style->IsSet(id) ? name + " " : "";
        EXPECT_EQ(inherited, test.inherited) << WideToUtf8(test.parent + u" > " + test.child);
    }
}

TEST(Cascade, PassesNothingOnFromAnElementWithoutAttributes) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    engine->ParseStyleSheet(u"b p{color:red}");
    // The element gets a tag but no attributes. It still counts as an ancestor, so b p matches,
    // yet it has no style to hand down and the p ends with the color alone.
    engine->PushElement(u"b");
    EXPECT_EQ(*StyleOf(*engine, {{u"p"}}), *CreateAttribute(u"color:red"));
}

TEST(Cascade, DropsAlignmentAttributesThatAreNotTheTexts) {
    // On a cell, align is dropped and the left from the rule stays, while valign does reach the
    // vertical alignment. On a row both are dropped, and on a paragraph align becomes the text
    // alignment. The leading space and the capitals do not hide the name.
    const RefPtr<Attribute> cell = StyleOf(u"td{text-align:left}", {Styled(u"td", u" ALIGN:right;valign:top")});
    EXPECT_EQ(cell->GetTextAlign(), TextAlign::Left);
    EXPECT_EQ(cell->GetVerticalAlign(), VerticalAlign::Top);
    EXPECT_EQ(*StyleOf(u"", {Styled(u"tr", u"align:right;valign:top")}), *CreateAttribute());
    EXPECT_EQ(StyleOf(u"", {Styled(u"p", u"align:right")})->GetTextAlign(), TextAlign::Right);
}

TEST(Cascade, CountsFontSizesFromTheBasefont) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    const auto pointsOf = [&](const WString& size) {
        return StyleOf(*engine, {Styled(u"font", u"size:" + size)})->GetFontSize().number;
    };
    // A signed size is counted from the base size and a plain one stands for itself. Results
    // outside the scale stop at its ends, 7.5 and 36 points, and the largest int must get there
    // without overflowing when the base is added. Text that is no number gives the smallest size.
    const std::pair<WString, float> cases[] = {{u"2", 10}, {u"+1", 14},  {u"-5", 7.5F},
                                               {u"9", 36}, {u"x", 7.5F}, {u"+2147483647", 36}};
    for (const auto& [size, points] : cases)
        EXPECT_EQ(pointsOf(size), points) << WideToUtf8(size);

    // The basefont gets an empty style itself; its size and color are kept for font elements
    // opened later. This line must run before the next two: with base 5 at 18 points, +1 moves on
    // to 24, and a font without a size takes the 18 points and the red.
    EXPECT_EQ(*StyleOf(*engine, {Styled(u"basefont", u"size:5;color:red")}), *CreateAttribute());
    EXPECT_EQ(pointsOf(u"+1"), 24);
    EXPECT_EQ(*StyleOf(*engine, {{u"font"}}), *CreateAttribute(u"font-size:18pt;color:red"));
}

TEST(Cascade, GivesHyperlinksTheDefaultsThatTheyLack) {
    using enum TextDecoration;
    struct Case {
        WString sheet;
        WString declarations;
        Color color;
        TextDecoration decoration;
    };
    // A default fills in what the link lacks, and a value inherited from the paragraph does not
    // count as the link's own: a red paragraph still gives a blue link. A color that cannot be
    // read counts as lacking too. A decoration of none, from a rule for the link or from its own
    // text, is a real value and switches the underline off.
    const Case cases[] = {
        {u"", u"", kBlue, Underline},
        {u"a:link{color:green}", u"", kGreen, Underline},
        {u"p a{text-decoration:none}", u"", kBlue, None},
        {u"", u"text-decoration:none", kBlue, None},
        {u"", u"color:bogus", kBlue, Underline},
        {u"p{color:red;text-decoration:none}", u"", kBlue, Underline},
        {u"p{color:red;text-decoration:overline}", u"color:green;text-decoration:none", kGreen, None},
    };
    for (const Case& test : cases) {
        const RefPtr<Attribute> text =
            StyleOf(test.sheet, {{u"p"}, Styled(u"a", u"ishyperlink:1;" + test.declarations), {u"b"}});
        EXPECT_EQ(text->GetColor(), test.color) << WideToUtf8(test.sheet + test.declarations);
        EXPECT_EQ(text->GetTextDecoration(), test.decoration) << WideToUtf8(test.sheet + test.declarations);
    }
}

TEST(Cascade, GivesEqualStylesOneRecord) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    engine->ParseStyleSheet(u".x{color:red} #other{color:blue}");
    const RefPtr<Attribute> first = StyleOf(*engine, {Styled(u"tr", u"height:1pt"), {u"td", u"x", u"c1", u"x:num:1"}});
    // The two cells differ in id, in text that sets no property and in the height of their rows.
    // None of that reaches the result, so the same object must come back and not merely an equal
    // one.
    EXPECT_EQ(StyleOf(*engine, {Styled(u"tr", u"height:2pt"), {u"td", u"x", u"c2", u"x:num:2"}}), first);

    RefPtr<Attribute> changed = StyleOf(*engine, {{u"tr"}, {u"td", u"x"}});
    // The engine may hold the same record, so the change has to go to a copy. Otherwise the next
    // cell with these texts would turn green.
    Edit(changed).SetColor(kGreen);
    EXPECT_EQ(StyleOf(*engine, {{u"tr"}, {u"td", u"x"}})->GetColor(), kRed);
}

TEST(Cascade, AppliesRulesThatArriveWhileElementsAreOpen) {
    const std::unique_ptr<CSSParser> engine = CreateCSSParser();
    engine->ParseStyleSheet(u"body p{top:1pt}");
    Open(*engine, {u"body", u"x"});
    const RefPtr<Attribute> before = StyleOf(*engine, {{u"p"}});
    // The body stays open while this sheet arrives. The .x rule must still find it as an ancestor,
    // although no rule named that class when it was opened, and the style handed out before must
    // not change.
    engine->ParseStyleSheet(u"p{width:1pt} .x p{color:red}");
    EXPECT_EQ(*StyleOf(*engine, {{u"p"}}), *CreateAttribute(u"top:1pt;width:1pt;color:red"));
    EXPECT_EQ(*before, *CreateAttribute(u"top:1pt"));

    // An element takes its tag's rule as it stood when the element opened, and the rest as they stand at its
    // attributes.
    const std::unique_ptr<CSSParser> fresh = CreateCSSParser();
    fresh->PushElement(u"p");
    fresh->ParseStyleSheet(u"p{top:2pt} .y{color:blue}");
    fresh->SetElementAttributes(u"y", {}, {});
    EXPECT_EQ(*fresh->PopElement(), *CreateAttribute(u"color:blue"));
    EXPECT_EQ(*StyleOf(*fresh, {{u"p", u"y"}}), *CreateAttribute(u"top:2pt;color:blue"));
}

// An engine that has seen a whole page must answer as one that has only seen the element's ancestors.
TEST(Cascade, RemembersNothingThatChangesAResult) {
    // Several rules set the same property through different ancestors, and .a .b p and .b .a p
    // differ only in order. A style remembered for the tag and texts alone, without regard to the
    // path, would therefore be wrong.
    constexpr WStringView kSheet =
        u".a{color:red} td.b{top:1pt} #i{font-weight:bold} div p{top:2pt} .a .b p{top:3pt} .b .a p{top:4pt}"
        u"div div a{top:5pt} .a td{right:1pt} .b td{right:2pt} div>p{width:1pt} .b>p{width:2pt} #i>td{color:green}";
    const std::vector<WString> tags = {u"div", u"p", u"td", u"span", u"table", u"TABLE", u"a", u"body"};
    // Repeated empty entries make plain elements more frequent, so equal texts come back often
    // enough for remembered styles to be used.
    const std::vector<WString> classes = {u"", u"", u"a", u"b", u"a b", u"c"};
    const std::vector<WString> ids = {u"", u"", u"", u"i", u"j"};
    const std::vector<WString> declarations = {u"", u"", u"color:blue", u"ishyperlink:1", u"align:right"};
    // The fixed seed gives the same sequence of elements on each run, so a reported step can be
    // reproduced.
    std::mt19937 random(1);
    const auto any = [&random](const std::vector<WString>& texts) { return texts[random() % texts.size()]; };

    // Without rules that name ancestors, whole styles are remembered, and with an origin by the origin too.
    constexpr WStringView kSheetWithoutAncestors = u".a{color:red} td.b{top:1pt} #i{font-weight:bold} a:link{top:2pt}";
    // Equal texts must carry the same origin, and different texts must not share one. This map and
    // the one below outlive the engines, so origins and openings recorded under one sheet are
    // offered to an engine that holds another.
    std::map<std::tuple<WString, WString, WString>, uint64_t> origins;
    // With origins the element is opened in two steps, or in one, or like the last with its tag and texts.
    std::map<std::tuple<WString, WString, WString, WString>, RememberedOpening> opened;
    for (const int way : {0, 1, 2, 3}) {
        const bool withOrigins = way > 0;
        for (const WStringView sheet : {kSheet, kSheetWithoutAncestors}) {
            const std::unique_ptr<CSSParser> engine = CreateCSSParser();
            engine->ParseStyleSheet(sheet);
            std::vector<Element> path;
            for (int step = 0; step < 1500; ++step) {
                // Closes elements until at most 0 to 11 are left, then one is added, so a path has
                // 1 to 12 elements and its upper part is often reused.
                for (size_t depth = random() % 12; path.size() > depth; path.pop_back())
                    engine->PopElement();
                path.push_back({any(tags), any(classes), any(ids), any(declarations)});
                const Element& element = path.back();
                if (withOrigins) {
                    HashedStyleTexts texts = HashedStyleTexts::Of(element.classes, element.id, element.declarations);
                    const auto [known, isNew] =
                        origins.try_emplace({element.classes, element.id, element.declarations});
                    // The map starts a new entry at zero, so the real origin is filled in here,
                    // once for each set of texts.
                    if (isNew)
                        known->second = HashedStyleTexts::NewOrigin();
                    texts.origin = known->second;
                    if (way == 3) {
                        // References into a std::map stay valid while other entries are added, so
                        // the engine can update this record in place.
                        RememberedOpening& last =
                            opened[{element.tag, element.classes, element.id, element.declarations}];
                        // A false answer means that nothing was opened. The full call then has to
                        // open the element, and it refreshes the record for the next time.
                        if (!engine->OpenRemembered(texts, last))
                            engine->OpenElement(element.tag, texts, last);
                    } else if (way == 2) {
                        engine->OpenElement(element.tag, texts);
                    } else {
                        engine->PushElement(element.tag);
                        engine->SetElementAttributes(texts);
                    }
                } else {
                    Open(*engine, element);
                }
                // The answer is worked out again by an engine that has seen nothing but this path.
                // The test stops at the first difference, since later steps build on the same open
                // elements.
                ASSERT_EQ(*engine->GetCurrentStyle(), *StyleOf(sheet, path)) << "step " << step;
            }
        }
    }
}

// The style remembered for texts of an origin does not outlive the rules that it came from.
TEST(Cascade, ForgetsTheStylesOfAnOriginWhenTheRulesChange) {
    for (const int way : {0, 1, 2}) {
        const std::unique_ptr<CSSParser> engine = CreateCSSParser();
        engine->ParseStyleSheet(u".x{color:red}");
        HashedStyleTexts texts = HashedStyleTexts::Of(u"x", {}, u"top:1pt");
        texts.origin = HashedStyleTexts::NewOrigin();
        RememberedOpening last;
        // Opens and closes one cell by the chosen way. The row around it stays open, so the next
        // call meets the same parent.
        const auto styleOfCell = [&] {
            if (way == 2) {
                if (!engine->OpenRemembered(texts, last))
                    engine->OpenElement(u"td", texts, last);
            } else if (way == 1) {
                engine->OpenElement(u"td", texts);
            } else {
                engine->PushElement(u"td");
                engine->SetElementAttributes(texts);
            }
            return engine->PopElement();
        };
        Open(*engine, {u"tr"});
        const RefPtr<Attribute> first = styleOfCell();
        // Compares pointers: the second cell must get the very record of the first.
        EXPECT_EQ(styleOfCell(), first);
        engine->ParseStyleSheet(u".x{color:blue}");
        // The origin and the texts are unchanged here, so neither is enough to reuse a style once
        // another sheet has been read.
        EXPECT_EQ(*styleOfCell(), *CreateAttribute(u"color:blue;top:1pt"));
        engine->PopElement();

        // Under another parent the same texts give that parent's style.
        Open(*engine, {u"tr", {}, {}, u"font-weight:bold"});
        EXPECT_EQ(*styleOfCell(), *CreateAttribute(u"color:blue;top:1pt;font-weight:bold"));
        engine->PopElement();

        // A rule that names an ancestor, added later, holds for the cells that follow.
        Open(*engine, {u"tr", u"row"});
        EXPECT_EQ(*styleOfCell(), *CreateAttribute(u"color:blue;top:1pt"));
        engine->ParseStyleSheet(u".row td{color:green}");
        // The row was opened before its class had a rule. The new descendant rule must reach it,
        // and it beats the .x rule.
        EXPECT_EQ(*styleOfCell(), *CreateAttribute(u"color:green;top:1pt"));
    }
}

}  // namespace
}  // namespace cssengine
