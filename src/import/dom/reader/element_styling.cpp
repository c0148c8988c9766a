#include "import/dom/reader/element_styling.h"

#include <cstring>

#include "import/dom/reader/presentational_attributes.h"
#include "import/dom/reader/section_stack.h"
#include "parser/html/lexer.h"
#include "win32/code_page.h"

namespace {

// Saved pages name their old home in a base element that is only meant for a browser.
bool FollowsBrowserSection(const Node& element, const HtmlLexer& lexer) {
    const Node* previous = element.previous;
    return previous && previous->type == Node::Type::Section &&
           EqualsNoCase(SectionCondition(lexer.TextOf(*previous)), "ie");
}

bool LinksScreenStyleSheet(const Node& link) {
    const AttrValue* relation = link.AttributeNamed("rel");
    const AttrValue* media = link.AttributeNamed("media");
    return relation && EqualsNoCase(relation->value, "stylesheet") &&
           (!media || media->value == "all" || media->value == "screen");
}

// The charset that a link names for the sheet; 0 for none, or one that is not known.
UINT LinkedCharset(const Node& link) {
    const AttrValue* charset = link.AttributeNamed("charset");
    return charset ? CodePageOfCharset(charset->value).value_or(0) : 0;
}

}  // namespace

std::string_view EffectiveValue(const AttrValue& attribute) {
    if (attribute.id != Attr::Style)
        return attribute.value;
    return attribute.value.substr(0, attribute.value.find("mso-ignore:style;"));
}

void ElementStyling::Open(const Node& element, const HtmlLexer& lexer) {
    attributes_.clear();
    size_t valueSize = 0;
    for (const AttrValue* attribute = element.attributes; attribute; attribute = attribute->next) {
        if (!attribute->name.empty()) {
            attributes_.push_back(attribute);
            valueSize += attribute->value.size();
        }
    }
    std::ranges::reverse(attributes_);

    // A linked sheet adds its rules while the element is open, after its first step and before its attributes.
    const bool follows = element.id == Html::Base || element.id == Html::Link;
    if (follows) {
        engine_.PushElement(tagNames_.Of(element.name));
        FollowReference(element, lexer);
    }
    if (element.id == Html::Font || element.id == Html::BaseFont) {
        CollectStyle(element);
        engine_.PushElement(tagNames_.Of(element.name));
        engine_.SetElementAttributes(classes_, id_, declarations_);
        return;
    }

    WriteStyleInputs(element, valueSize);
    bool isKnown = false;
    RecentStyle& recent = RecentStyleOf(writtenInputs_, isKnown);
    if (!isKnown) {
        CollectStyle(element);
        recent.inputs = writtenInputs_;
        recent.classes.swap(classes_);
        recent.id.swap(id_);
        recent.declarations.swap(declarations_);
        recent.classesHash = cssengine::HashedStyleTexts::StyleTextHash(recent.classes);
        recent.idHash = cssengine::HashedStyleTexts::StyleTextHash(recent.id);
        recent.declarationsHash = cssengine::HashedStyleTexts::StyleTextHash(recent.declarations);
        recent.origin = cssengine::HashedStyleTexts::NewOrigin();
        recent.opened = {};
    }
    const cssengine::HashedStyleTexts texts{recent.classes,     recent.id,     recent.declarations,
                                            recent.classesHash, recent.idHash, recent.declarationsHash,
                                            recent.origin};
    if (follows)
        engine_.SetElementAttributes(texts);
    else if (!engine_.OpenRemembered(texts, recent.opened))
        engine_.OpenElement(tagNames_.Of(element.name), texts, recent.opened);
}

// The inputs hold addresses, so any few of them may meet in one place: each place has a few ways, and a miss takes the
// way after the one that it took last.
ElementStyling::RecentStyle& ElementStyling::RecentStyleOf(std::string_view inputs, bool& isKnown) {
    const size_t set = QuickTextHash(inputs) % (recentStyles_.size() / kRecentStyleWays) * kRecentStyleWays;
    for (size_t way = set; way < set + kRecentStyleWays; ++way) {
        if (recentStyles_[way].inputs == inputs) {
            isKnown = true;
            return recentStyles_[way];
        }
    }
    uint8_t& replaced = replacedWays_[set / kRecentStyleWays];
    replaced = static_cast<uint8_t>((replaced + 1) % kRecentStyleWays);
    return recentStyles_[set + replaced];
}

// What CollectStyle reads of an element other than a font: its name, whether it links, and the attributes that it
// takes, as they are, in the order that it takes them.
void ElementStyling::WriteStyleInputs(const Node& element, size_t valueSize) {
    const auto isInput = [](const AttrValue& attribute) {
        return attribute.id == Attr::Class || attribute.id == Attr::Id || attribute.id == Attr::Style ||
               IsPresentationalAttribute(attribute.id, attribute.name);
    };
    const html::ElementName* const name = element.name.Info();
    const bool links = element.id == Html::A && element.AttributeNamed("href");
    // The inputs are hashed a word at a time, so they are padded to a whole word.
    constexpr size_t kAttributeRoom = sizeof(const html::AttributeName*) + sizeof(Attr) + sizeof(uint32_t);
    const size_t room = sizeof name + sizeof element.id + sizeof links + sizeof(uint64_t) +
                        attributes_.size() * kAttributeRoom + valueSize;
    // The room only grows, and what is written is all that is read.
    if (inputs_.size() < room)
        inputs_.resize(room);
    char* out = inputs_.data();
    // An empty value may have no address.
    const auto put = [&](const void* bytes, size_t size) {
        if (size > 0)
            std::memcpy(out, bytes, size);
        out += size;
    };
    put(&name, sizeof name);
    put(&element.id, sizeof element.id);
    put(&links, sizeof links);
    for (const AttrValue* attribute : attributes_) {
        if (!isInput(*attribute))
            continue;
        const html::AttributeName* const attributeName = attribute->name.Info();
        const auto size = static_cast<uint32_t>(attribute->value.size());
        put(&attributeName, sizeof attributeName);
        put(&attribute->id, sizeof attribute->id);
        put(&size, sizeof size);
        put(attribute->value.data(), size);
    }
    std::memset(out, 0, sizeof(uint64_t));
    const size_t written = static_cast<size_t>(out - inputs_.data());
    writtenInputs_ = {inputs_.data(), (written + sizeof(uint64_t) - 1) / sizeof(uint64_t) * sizeof(uint64_t)};
}

void ElementStyling::FollowReference(const Node& element, const HtmlLexer& lexer) {
    const AttrValue* href = element.AttributeNamed("href");
    if (!href || href->value.empty())
        return;
    if (element.id == Html::Base && !FollowsBrowserSection(element, lexer))
        engine_.SetBaseUrl(Utf8ToWide(href->value));
    else if (element.id == Html::Link && LinksScreenStyleSheet(element))
        engine_.ImportStyleSheet(Utf8ToWide(href->value), LinkedCharset(element));
}

// The declarations are gathered as the page has them and widened once: every piece ends in ASCII, so this gives what
// widening each piece would.
void ElementStyling::CollectStyle(const Node& element) {
    classes_.clear();
    id_.clear();
    declarations_.clear();
    std::string& text = pageDeclarations_;
    text.clear();
    if (element.id == Html::A && element.AttributeNamed("href"))
        text = "ishyperlink:1;";

    const bool isFont = element.id == Html::Font || element.id == Html::BaseFont;
    for (const AttrValue* attribute : attributes_) {
        if (attribute->id == Attr::Class) {
            AppendWideText(classes_, attribute->value);
        } else if (attribute->id == Attr::Id) {
            AppendWideText(id_, attribute->value);
        } else if (attribute->id == Attr::Style) {
            text += EffectiveValue(*attribute);
            text += ';';
        } else if (IsPresentationalAttribute(attribute->id, attribute->name)) {
            AppendDeclaration(text, *attribute);
        }
    }
    if (isFont) {
        // Every other attribute of a font is a declaration too, and yields to those above.
        const std::string stronger = std::exchange(text, {});
        for (const AttrValue* attribute : attributes_) {
            if (attribute->id != Attr::Style && !IsPresentationalAttribute(attribute->id, attribute->name))
                AppendDeclaration(text, *attribute);
        }
        text += stronger;
    }
    if (!text.empty())
        AppendWideText(declarations_, text);
}

void ElementStyling::AppendDeclaration(std::string& text, const AttrValue& attribute) {
    text += std::string_view(attribute.name);
    text += ':';
    text += attribute.value;
    text += ';';
}
