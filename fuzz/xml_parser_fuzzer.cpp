// Parses any text as an XML island, and checks what the events promise.

#include <cstdlib>

#include "parser/xml/xml_parser.h"

namespace {

void Expect(bool condition) {
    if (!condition)
        std::abort();
}

class Checker final : public ISaxAccepter {
public:
    void StartElement(RFNodeID id) override {
        Expect(!inLineBreak_);
        inLineBreak_ = id == Html::Br;
    }
    void EndElement(RFNodeID id) override { Expect(std::exchange(inLineBreak_, false) == (id == Html::Br)); }
    void Attribute(WStringView name, WStringView value) override { Expect(!name.empty() && HasNoNul(value)); }
    void Characters(WStringView text) override { Expect(!text.empty() && HasNoNul(text)); }
    void Comment(WStringView) override { Expect(false); }
    void SetNodeStyle(cssengine::Attribute*) override { Expect(false); }
    void SetCssEngine(cssengine::CSSParser*) override { Expect(false); }

private:
    static bool HasNoNul(WStringView text) { return text.find(u'\0') == WStringView::npos; }

    bool inLineBreak_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An island comes out of a comment, which never holds a NUL.
    WString text = Utf8ToWide({reinterpret_cast<const char*>(data), size});
    std::erase(text, u'\0');
    Checker checker;
    Expect(SUCCEEDED(KXmlParser().ParseText(text, checker)));
    return 0;
}
