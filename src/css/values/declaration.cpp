/*
 * Takes a "name:value" text apart and dispatches the value through a table of parsers indexed by
 * property id. The table is filled at compile time from the rows of properties.def. The property's
 * flag is set before its parser runs, so a value that the parser refuses still leaves the property
 * marked.
 */
#include "css/values/declaration.h"

#include <array>
#include <type_traits>

#include "css/values/border_parsers.h"
#include "css/values/office_parsers.h"
#include "css/values/readers.h"
#include "css/values/standard_parsers.h"

namespace cssengine {
namespace {

using namespace readers;

using PropertyHandler = void (*)(Attribute& style, WStringView value);
using PropertyHandlerTable = std::array<PropertyHandler, kPropertyCount>;

// Stands in the slots that no row fills, so that a lookup finds a callable function for an id
// without a parser.
void Dropped(Attribute&, WStringView) {}

// A row's parser either writes to the record itself, or is a reader whose result goes to the row's setter.
template <class Type, class Parser>
void Apply(Attribute& style, WStringView text, void (Attribute::*setter)(Type), Parser parser) {
    // The choice is made at compile time from the parser's signature, so a row needs no mark
    // saying which sort it has.
    if constexpr (std::is_invocable_v<Parser, Attribute&, WStringView>) {
        parser(style, text);
    } else {
        // A reader for a text property needs a string that owns its characters; the setter gets a
        // view of it, which is valid just for the duration of the call.
        std::conditional_t<std::is_same_v<Type, WStringView>, WString, Type> value{};
        if (parser(text, value))
            (style.*setter)(value);
    }
}

constexpr PropertyHandlerTable BuildPropertyHandlerTable() {
    PropertyHandlerTable table{};
    // Must come before the rows, which overwrite their own slots.
    table.fill(Dropped);
#define CSS_PROPERTY(Name, text, setter, merge, parser) table[static_cast<size_t>(CssPropertyId::Name)] = parser;
// The lambda captures nothing, which lets it convert to the plain function pointer that the table
// holds.
#define CSS_VALUE(Name, text, Type, initial, setter, merge, parser)                             \
    table[static_cast<size_t>(CssPropertyId::Name)] = [](Attribute& style, WStringView value) { \
        Apply(style, value, &Attribute::Set##Name, parser);                                     \
    };
#include "css/vocabulary/properties.def"
    return table;
}

constexpr PropertyHandlerTable kPropertyHandlers = BuildPropertyHandlerTable();

}  // namespace

std::optional<Declaration> SplitDeclaration(WStringView text) {
    // A text without a colon gives a single piece and no declaration.
    const std::vector<WStringView> pieces = SplitByChar(text, u':');
    if (pieces.size() < 2)
        return std::nullopt;
    // No border value holds a colon: this is a whole style that a page has put into a table's border attribute.
    if (pieces.size() > 2 && EqualsNoCase(Trim(pieces[0]), u"border"))
        return std::nullopt;

    // Runs from the second piece to the end of the whole text, so later colons stay in the value:
    // "a:b:c" gives the value "b:c".
    const WStringView value = text.substr(static_cast<size_t>(pieces[1].data() - text.data()));
    // Comments go first, so that the blanks beside them are trimmed too. Both parts are copies and
    // do not depend on the text afterwards.
    return Declaration{ToLowerAscii(Trim(StripCommentMarkup(pieces[0]))), WString(Trim(StripCommentMarkup(value)))};
}

void ParseValue(Attribute& style, CssPropertyId id, WStringView value) {
    if (style.SetFlag(id))
        kPropertyHandlers[static_cast<size_t>(id)](style, value);
}

void ParseDeclaration(Attribute& style, WStringView text) {
    if (const std::optional<Declaration> declaration = SplitDeclaration(text))
        ParseValue(style, CssVocabulary::FindPropertyId(declaration->name), declaration->value);
}

}  // namespace cssengine
