#include "parser/xml/xml_parser.h"

#include "base/names/name_tables.h"
#include "parser/xml/compact_lexer.h"
#include "parser/xml/rich_text_spacing.h"

namespace {

// Turns the lexer's names into element ids, and pairs each attribute's name with its value.
class CompactXmlAccepter final : public CompactXml::ISaxAccepter {
public:
    explicit CompactXmlAccepter(::ISaxAccepter& target) : target_(target) {}

    void StartDocument() override {}
    void EndDocument() override {}

    // Text boxes hold HTML, whose br has no end tag. So a br ends here, and an end that is written for it is ignored.
    void StartElement(WStringView name) override {
        const RFNodeID id = IdOf(name);
        spacing_.StartElement(id);
        target_.StartElement(id);
        if (id == Html::Br)
            target_.EndElement(id);
    }

    void EndElement(WStringView name) override {
        const RFNodeID id = IdOf(name);
        spacing_.EndElement(id);
        if (id != Html::Br)
            target_.EndElement(id);
    }

    void AttributeName(WStringView name) override { attributeName_ = name; }
    void AttributeValue(WStringView value) override { target_.Attribute(attributeName_, value); }
    void Characters(WStringView text) override { target_.Characters(spacing_.Respace(text)); }
    void SkippedWhitespace(char16_t unit) override { spacing_.SkipWhitespace(unit); }

private:
    static RFNodeID IdOf(WStringView name) {
        const RFNodeID id = GetQualifiedElementId(name);
        return id != RFNodeID::None ? id : GetElementId(name);
    }

    ::ISaxAccepter& target_;
    WString attributeName_;
    RichTextSpacing spacing_;
};

}  // namespace

HRESULT KXmlParser::ParseText(WStringView text, ISaxAccepter& target) {
    CompactXmlAccepter adapter(target);
    CompactXml::Lexer lexer;
    try {
        lexer.Begin(adapter);
        for (const char16_t unit : text)
            lexer.Put(unit);
        lexer.Finish();
        return S_OK;
    } catch (CompactXml::LexicalState) {
        return S_FALSE;
    }
}
