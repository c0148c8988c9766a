// Style sheets, declarations and the cascade. The input is a script, one line to a step:
//
//   +tag|classes|id|declarations    opens an element
//   -                               closes one
//   =url                            sets the base
//   anything else                   is a style sheet

#include <cmath>
#include <cstdlib>

#include "css/css_parser.h"
#include "css/rule_reader.h"

namespace {

// Takes the events and drops them, for a parse that is run only to see that it survives.
class Sink final : public ISaxAccepter {
    void StartElement(RFNodeID) override {}
    void EndElement(RFNodeID) override {}
    void Attribute(WStringView, WStringView) override {}
    void Characters(WStringView) override {}
    void Comment(WStringView) override {}
    void SetNodeStyle(cssengine::Attribute*) override {}
    void SetCssEngine(cssengine::CSSParser*) override {}
};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Values without a member called number are let through; the test is made at compile time.
template <class Value>
void RequireFinite(const Value& value) {
    if constexpr (requires { value.number; })
        Require(std::isfinite(value.number));
}

void Inspect(const cssengine::Attribute& style) {
// Each entry of the two lists becomes a getter call, so a property added there is checked here
// without further work.
#define CSS_VALUE(Name, text, Type, initial, setter, merge, parser) RequireFinite(style.Get##Name());
#include "css/vocabulary/properties.def"
#define CSS_PART(Name, Owner, Type, initial, setter) RequireFinite(style.Get##Name());
#include "css/vocabulary/parts.def"
    const RefPtr<cssengine::Attribute> copy = style.Clone();
    // Equal styles must have equal hashes, or a lookup by hash would miss a style that is there.
    Require(*copy == style && copy->Hash() == style.Hash());
}

WStringView TakeField(WStringView& line) {
    const WStringView field = line.substr(0, line.find(u'|'));
    // Without a bar the field is the whole line, and the minimum keeps the prefix from running
    // past the end. "td|a" gives "td" and leaves "a"; "td" alone removes min(3, 2) = 2 characters
    // and leaves nothing.
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    return field;
}

void OpenElement(cssengine::CSSParser& engine, WStringView line) {
    engine.PushElement(TakeField(line));
    // The fields are taken in statements of their own, since the order in which arguments are
    // evaluated is not fixed. What is left are the declarations, which may hold bars themselves.
    const WStringView classes = TakeField(line);
    const WStringView id = TakeField(line);
    engine.SetElementAttributes(classes, id, line);
    Inspect(*engine.GetCurrentStyle());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WString script = Utf8ToWide({reinterpret_cast<const char*>(data), size});
    const std::unique_ptr<cssengine::CSSParser> engine = CreateCSSParser();
    // Nothing pairs the steps: a pop may come with no element open, and elements may stay open at
    // the end. The lines are views into the script, which must outlive them.
    for (WStringView line : SplitByString(script, u"\n")) {
        if (line.front() == u'+')
            OpenElement(*engine, line.substr(1));
        else if (line.front() == u'-')
            engine->PopElement();
        else if (line.front() == u'=')
            engine->SetBaseUrl(line.substr(1));
        else
            engine->ParseStyleSheet(line);
    }
    engine->GetRules();

    Sink sink;
    // The whole script, step marks included, goes through the other parser as well.
    KCssParser().ParseText(script, sink);
    return 0;
}
