#include "import/dom/html_node.h"

#include "css/attribute.h"
#include "frame/base/names/name_tables.h"
#include "import/dom/document.h"

namespace {

struct LanguageTag {
    WStringView tag;
    Language language;
};

constexpr LanguageTag kLanguageTags[] = {
    {u"zh", Language::Chinese}, {u"fr", Language::French},     {u"en", Language::English}, {u"ja", Language::Japanese},
    {u"de", Language::German},  {u"it", Language::Italian},    {u"nl", Language::Dutch},   {u"el", Language::Greek},
    {u"es", Language::Spanish}, {u"pt", Language::Portuguese}, {u"ar", Language::Arabic},  {u"he", Language::Hebrew},
    {u"ru", Language::Russian}, {u"hi", Language::Hindi},      {u"ur", Language::Urdu},    {u"sa", Language::Sanskrit},
};

constexpr size_t kLanguageTagLength = 2;

constexpr bool MayRepeat(Attr id) {
    return id == Attr::MsoDiagonalUp || id == Attr::MsoDiagonalDown ||
           (id >= Attr::BorderLeft && id <= Attr::BorderBottom);
}

}  // namespace

HtmlNode::HtmlNode(RFNodeID id) : RFNode(id) {}

HtmlNode::~HtmlNode() = default;

void HtmlNode::SetAttribute(Attr id, WsString value, bool append) {
    hasAttributeList_ = true;
    if (id == Attr::None)
        return;
    if (id == Attr::Lang && Id() == Html::Html)
        NotePageLanguage(value);

    if (!append || !MayRepeat(id)) {
        for (HtmlAttr& attribute : attributes_) {
            if (attribute.id == id) {
                attribute.value = std::move(value);
                return;
            }
        }
    }
    attributes_.push_back({id, std::move(value)});
    OnAttributeAdded(id, attributes_.back().value);
}

void HtmlNode::SetAttributeByName(WStringView name, WsString value) {
    SetAttribute(GetAttributeId(name), std::move(value), true);
}

void HtmlNode::SetStyle(cssengine::Attribute* style) {
    style_ = style;
}

void HtmlNode::NotePageLanguage(WStringView tag) {
    auto* document = NodeCast<RFDocument>(Parent());
    if (!document || tag.size() < kLanguageTagLength)
        return;
    document->language = Language::None;
    for (const LanguageTag& known : kLanguageTags) {
        if (tag.starts_with(known.tag))
            document->language = known.language;
    }
}
