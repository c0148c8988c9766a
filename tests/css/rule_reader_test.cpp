/*
 * Checks KCssParser, which reads sheet text or a file and reports rules as SAX events instead of
 * storing them. A recording accepter flattens the events into one string, so order, nesting and
 * spelling are compared together.
 */
#include "css/rule_reader.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace {

// Writes a rule as "<[class=p][name=value]>".
class Recorder final : public ISaxAccepter {
public:
    void StartElement(RFNodeID id) override { events += id == RFNodeID::StyleRule ? "<" : "?"; }
    void EndElement(RFNodeID id) override { events += id == RFNodeID::StyleRule ? ">" : "?"; }
    void Attribute(WStringView name, WStringView value) override {
        events += "[" + WideToUtf8(name) + "=" + WideToUtf8(value) + "]";
    }
    // Rules consist of elements and attributes alone, so a call to this or the methods below fails
    // the test.
    void Characters(WStringView) override { ADD_FAILURE(); }
    void Comment(WStringView) override { ADD_FAILURE(); }
    void SetNodeStyle(cssengine::Attribute*) override { ADD_FAILURE(); }
    void SetCssEngine(cssengine::CSSParser*) override { ADD_FAILURE(); }

    std::string events;
};

TEST(RuleReader, ReportsRulesAsTheSheetSpellsThem) {
    const std::pair<WStringView, std::string> cases[] = {
        {u"<!--\ntd \n{A : b ;c:http://d}\n.xl65\n\t{}\n-->", "<[class=td][A=b ][c=http://d]><[class=.xl65]>"},
        {u"p, q{*zoom:1}", "<[class=p,][zoom=1]>"},
        {u"p,q{x;two words:1;;}", "<[class=p,q][words=1]>"},
        {u"* p{a:1}", "<[class=* p][a=1]>"},
        {u"@media print{p{a:1}}q{b:2}r{c:3", "<[class=p][a=1]><[class=q][b=2]>"},
        {u" a:1; b: 2 ", "[a=1][b=2 ]"},
        {u"p{a:\"x}y;\\\"{\";b:'}'}q{c:'it\\'s'}", "<[class=p][a=\"x}y;\\\"{\"][b='}']><[class=q][c='it\\'s']>"},
        {u"p{a:it's}q{b:1}", "<[class=p][a=it's]><[class=q][b=1]>"},
        {u"a:\"}\";b:2", "[a=\"}\"][b=2]"},
        {u"nothing", ""},
    };
    for (const auto& [text, events] : cases) {
        // Events accumulate, so each text needs a fresh recorder.
        Recorder recorder;
        KCssParser().ParseText(text, recorder);
        EXPECT_EQ(recorder.events, events);
    }
}

TEST(RuleReader, ReadsAFileOrThrows) {
    const ScratchFolder folder;
    folder.Write("a.css", "p{a:\xC3\xA9}");
    Recorder recorder;
    KCssParser().ParseFile(folder.WidePath("a.css"), recorder);
    EXPECT_EQ(recorder.events, "<[class=p][a=\xC3\xA9]>");
    EXPECT_THROW(KCssParser().ParseFile(folder.WidePath("missing.css"), recorder), vy_exception);
}

}  // namespace
