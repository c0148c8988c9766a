#pragma once

#include <bitset>
#include <string_view>

#include "parser/html/dictionary/versions.h"

namespace html {

enum class TagId : uint8_t {
#define HTML_TAG(id, name, versions, model, reader, checker) id,
#include "parser/html/dictionary/tags.def"
#undef HTML_TAG
    // Every element whose name is not in the dictionary.
    CatchAll,
    // An element that was defined for one parse.
    Runtime,
    Count,
};

using TagSet = std::bitset<static_cast<size_t>(TagId::Count)>;

// Where an element may stand and what it may hold, as bits.
using ContentModel = uint32_t;

namespace model {
// No content and no end tag.
inline constexpr ContentModel kEmpty = 1 << 0;
// html, head, body and frameset.
inline constexpr ContentModel kHtml = 1 << 1;
inline constexpr ContentModel kHead = 1 << 2;
inline constexpr ContentModel kBlock = 1 << 3;
inline constexpr ContentModel kInline = 1 << 4;
// These four say whose child the element is: a list's, a definition list's, a table's or a row's.
inline constexpr ContentModel kList = 1 << 5;
inline constexpr ContentModel kDefList = 1 << 6;
inline constexpr ContentModel kTable = 1 << 7;
inline constexpr ContentModel kRow = 1 << 9;
inline constexpr ContentModel kRowGroup = 1 << 8;
inline constexpr ContentModel kField = 1 << 10;
inline constexpr ContentModel kObject = 1 << 11;
// May hold param elements.
inline constexpr ContentModel kParam = 1 << 12;
inline constexpr ContentModel kFrames = 1 << 13;
inline constexpr ContentModel kHeading = 1 << 14;
inline constexpr ContentModel kEndOptional = 1 << 15;
// Replaced by a picture or a control.
inline constexpr ContentModel kImg = 1 << 16;
// Allowed both as a block and inline.
inline constexpr ContentModel kMixed = 1 << 17;
inline constexpr ContentModel kNoIndent = 1 << 18;
inline constexpr ContentModel kObsolete = 1 << 19;
inline constexpr ContentModel kUserDefined = 1 << 20;
inline constexpr ContentModel kStartOptional = 1 << 21;
}  // namespace model

// Which of the tree builder's readers reads an element's content.
enum class ContentReader : uint8_t {
    Html,
    Head,
    Title,
    RawText,
    Empty,
    Body,
    Block,
    Inline,
    List,
    DefList,
    Pre,
    Table,
    RowGroup,
    ColGroup,
    Row,
    Select,
    OptGroup,
    TextOnly,
    FrameSet,
    NoFrames,
};

// What is checked on a start tag, beyond the value of each attribute.
enum class TagChecker : uint8_t { Attributes, Html, Img, Area, Table, Cell, Caption, Anchor, Script, Style, Link };

}  // namespace html

// What the parser knows of an element.
struct Tag {
    html::TagId id;
    std::string_view name;
    HtmlVersions versions;
    html::ContentModel model;
    html::ContentReader reader;
    html::TagChecker checker;
};

namespace html {

// The tag of unknown elements, which lets namespaced Office elements pass through the parser as generic blocks.
extern const Tag CatchAllTag;

const Tag& TagOf(TagId id);

// CatchAllTag for an unknown name; null for "o:p" and "hide", whose tags are dropped wherever they stand.
const Tag* LookupTag(std::string_view lowerCaseName);

}  // namespace html
