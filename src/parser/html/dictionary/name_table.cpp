/*
 * Builds the entry for a name when a NameTable first meets it, joining what the dictionaries and
 * the id tables say of it. AddRuntimeTag then changes an element's entry in place, so later
 * lookups in the same parse get the new tag.
 */
#include "parser/html/dictionary/name_table.h"

#include "base/names/name_tables.h"
#include "parser/html/lexing/char_class.h"

namespace html {
namespace {

RFNodeID IdOfElement(std::string_view name) {
    const WString wideName = Utf8ToWide(name);
    const RFNodeID id = GetElementId(wideName);
    return id != RFNodeID::None ? id : GetQualifiedElementId(wideName);
}

bool IsValidAttributeName(std::string_view name) {
    return !name.empty() && IsAsciiLetter(name.front()) &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return kNameCharacters.Has(c); });
}

struct RuntimeTagRules {
    ContentModel model;
    ContentReader reader;
};

// By RuntimeTagKind.
constexpr RuntimeTagRules kRuntimeTagRules[] = {
    {model::kEmpty, ContentReader::Block},
    {model::kInline, ContentReader::Inline},
    {model::kBlock, ContentReader::Block},
    {model::kBlock, ContentReader::Pre},
};

}  // namespace

// The entry keeps a view of the name, not a copy; NameTable passes the key stored in its own map.
ElementName::ElementName(std::string_view name) : text(name), id(IdOfElement(name)) {
    SetTag(LookupTag(name));
}

AttributeName::AttributeName(std::string_view name)
    : text(name),
      attribute(LookupAttribute(name)),
      id(GetAttributeId(Utf8ToWide(name))),
      isValid(IsValidAttributeName(name)),
      keepsSpaces(IsUrlAttribute(attribute) || name == "x:str" || name == "x:fmla") {}

void Names::AddRuntimeTag(RuntimeTagKind kind, std::string_view name) {
    ElementName& element = elements.Find(name);
    const bool isKnown = element.tag && element.tag != &CatchAllTag;
    // A known tag is copied, which leaves the shared dictionary unchanged. The list never moves
    // its elements, so pointers to earlier tags stay good.
    Tag& tag =
        runtimeTags_.emplace_front(isKnown ? *element.tag : Tag{TagId::Runtime, element.text, version::kProprietary});
    const RuntimeTagRules& rules = kRuntimeTagRules[static_cast<size_t>(kind)];
    tag.model |= rules.model | model::kNoIndent | model::kUserDefined;
    tag.reader = rules.reader;
    tag.checker = TagChecker::Attributes;
    // Must come last: SetTag copies the model into the entry, and bits added afterwards would not
    // show there.
    element.SetTag(&tag);
}

}  // namespace html
