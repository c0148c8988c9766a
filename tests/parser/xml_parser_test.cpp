/*
 * Feeds short markup strings to KXmlParser and compares the callbacks it makes with an expected
 * line of text. XmlRecorder turns a callback into a short word and joins the words with spaces, so
 * the order of events is checked along with their content. ExpectEvents runs a table of inputs
 * that share one result code. The last test checks that exceptions pass through the parser to the
 * caller.
 */
#include "parser/xml/xml_parser.h"

#include <gtest/gtest.h>

#include "base/io/memory_blocks.h"
#include "base/names/name_tables.h"

namespace {

class XmlRecorder : public ISaxAccepter {
public:
    void StartElement(RFNodeID id) override { Add(u"<" + NameOf(id)); }
    void EndElement(RFNodeID id) override { Add(u"</" + NameOf(id)); }
    void Attribute(WStringView name, WStringView value) override { Add(WString(name) + u"=" + WString(value)); }
    void Characters(WStringView text) override { Add(u"[" + WString(text) + u"]"); }
    void Comment(WStringView) override { Add(u"comment"); }
    void SetNodeStyle(cssengine::Attribute*) override { Add(u"style"); }
    void SetCssEngine(cssengine::CSSParser*) override { Add(u"engine"); }

    std::string events;

private:
    // The colon keeps the two kinds of element apart in the expected text: `b` is written as `b`,
    // `X:B` as `:b`, and a name without an id, such as `né`, as `?`.
    static WString NameOf(RFNodeID id) {
        if (id == RFNodeID::None)
            return u"?";
        return IsHtmlElement(id) ? GetElementName(id) : WString(u":") + GetNamespacedElementName(id);
    }

    void Add(const WString& event) { events.append(events.empty() ? "" : " ").append(WideToUtf8(event)); }
};

struct Case {
    WStringView text;
    std::string_view events;
};

// Each row gets a new parser and recorder, so nothing carries over between rows. Events are
// compared for S_FALSE as well, which pins down how far the parser got.
void ExpectEvents(HRESULT result, std::initializer_list<Case> cases) {
    for (const Case& row : cases) {
        XmlRecorder recorder;
        EXPECT_EQ(KXmlParser().ParseText(row.text, recorder), result) << WideToUtf8(row.text);
        EXPECT_EQ(recorder.events, row.events) << WideToUtf8(row.text);
    }
}

TEST(XmlParser, SendsElementsAttributesAndText) {
    // For `br` the end event follows the start at once, ahead of the attributes, and a written
    // `</br>` adds nothing.
    ExpectEvents(S_OK, {
                           {u"<v:shape a = 'x' o:b=\"y'\" c=100 d=1/>", "<:shape a=x o:b=y' c=100 d=1 </:shape"},
                           {u"<xml><X:B/><b e=2></b\n><né /></ xml>", "<:xml <:b </:b <b e=2 </b <? </? </:xml"},
                           {u"<b>\n a b </b> \n <i>1>2</i>", "<b [a b ] </b <i [1>2] </i"},
                           {u"<br><br/><br a='1'></br>", "<br </br <br </br <br </br a=1"},
                           {u"<?xml version='1.0'?><![if !vml]><b><![endif]><!-- a ]>", "<b"},
                       });
}

TEST(XmlParser, ReplacesReferences) {
    // 55357 and 56832 are the surrogate halves 0xD83D and 0xDE00, which join into the same U+1F600
    // as the two references before them. Elements left open get no end event, yet the result is
    // S_OK.
    ExpectEvents(S_OK, {
                           {u"<b>&lt; 5&amp;&gt;&quot;&apos;<i>", "<b [< 5&>\"'] <i"},
                           {u"<b>&#65;&#x41;&#128512;&#x1F600;&#55357;&#56832;<i>", "<b [AA😀😀😀] <i"},
                           {u"<b>a&nbsp;&AMP;&;b<i>", "<b [a   b] <i"},
                           {u"<b>&#0;&#x;&#-1;&#99999999999;a<i>", "<b [\uFFFD\uFFFD\uFFFD\uFFFDa] <i"},
                           {u"<b c='&lt;' d=\"&#10;\" e=1&amp;2>", "<b c=< d=\n e=1&2"},
                       });
}

TEST(XmlParser, StopsAtMalformedTextAndKeepsTheEventsBeforeIt) {
    // Text with a bare `&` is dropped as a whole: `a & b` does not even send the `a` before it.
    ExpectEvents(S_FALSE, {
                              {u"<b>a</b>tail", "<b [a] </b"},
                              {u"<b>a & b</b>", "<b"},
                              {u"<b nowrap><i>", "<b"},
                              {u"<b><a.b><i>", "<b"},
                              {u"<b><1>", "<b"},
                              {u"<?a ?b?><i>", ""},
                              {u"<![a]b]><i>", ""},
                              {u"<b c='open", "<b"},
                          });
}

TEST(XmlParser, DoesNotHideTheFailureOfItsTarget) {
    class Failing final : public XmlRecorder {
        void Characters(WStringView) override { throw std::bad_alloc(); }
    } target;
    EXPECT_THROW(KXmlParser().ParseText(u"<b>a</b>", target), std::bad_alloc);
    EXPECT_THROW(KXmlParser().Parse(*CreateStreamFromBuffer("<b/>"), target), vy_exception);
    // Both calls share this target. A start event from Parse would have made this `<b <b`, so
    // Parse must throw before it sends anything.
    EXPECT_EQ(target.events, "<b");
}

}  // namespace
