#pragma once

#include <array>
#include <string>
#include <vector>

#include "css/css_parser.h"
#include "import/dom/reader/wide_names.h"
#include "parser/html/node.h"

class HtmlLexer;

// Tells a CSS engine what the elements of a page say about styles: classes, ids, inline styles, presentational
// attributes, linked sheets and the base address.
class ElementStyling {
public:
    explicit ElementStyling(cssengine::CSSParser& engine) : engine_(engine) {}

    // Opens the element in the engine and completes its style. The caller pops it after its children.
    void Open(const Node& element, const HtmlLexer& lexer);

    // The attributes of the element opened last, in page order.
    std::span<const AttrValue* const> Attributes() const { return attributes_; }

private:
    // The texts that CollectStyle gave for an element, by all that it read of the element.
    struct RecentStyle {
        std::string inputs;
        WString classes;
        WString id;
        WString declarations;
        size_t classesHash = 0;
        size_t idHash = 0;
        size_t declarationsHash = 0;
        // Given anew whenever the texts are.
        uint64_t origin = 0;
        // What the engine gave the last element with these inputs.
        cssengine::RememberedOpening opened;
    };

    void FollowReference(const Node& element, const HtmlLexer& lexer);
    // `valueSize` is that of the values of all the element's attributes.
    void WriteStyleInputs(const Node& element, size_t valueSize);
    // The slot of the inputs, which `isKnown` tells whether they are already in, or the slot to put them in.
    RecentStyle& RecentStyleOf(std::string_view inputs, bool& isKnown);
    void CollectStyle(const Node& element);
    static void AppendDeclaration(std::string& text, const AttrValue& attribute);

    cssengine::CSSParser& engine_;
    // Kept from one element to the next for their memory.
    std::vector<const AttrValue*> attributes_;
    WideNames<html::ElementName> tagNames_;
    WString classes_;
    WString id_;
    WString declarations_;
    std::string pageDeclarations_;
    // The cells of a table repeat a few lists of classes and presentational attributes over and over.
    std::vector<char> inputs_;
    std::string_view writtenInputs_;
    static constexpr size_t kRecentStyles = 64;
    static constexpr size_t kRecentStyleWays = 4;
    std::array<RecentStyle, kRecentStyles> recentStyles_;
    std::array<uint8_t, kRecentStyles / kRecentStyleWays> replacedWays_{};
};

// The value of an attribute. Of an inline style, only the part that Office itself reads.
std::string_view EffectiveValue(const AttrValue& attribute);
