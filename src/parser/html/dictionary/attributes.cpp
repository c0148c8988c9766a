/*
 * Finds an attribute by its lower-case name in a table built from attributes.def, whose rows must
 * stay sorted by name or the build fails.
 */
#include "parser/html/dictionary/attributes.h"

#include "parser/html/dictionary/sorted_table.h"

namespace html {
namespace {

using namespace version;

constexpr Attribute kAttributes[] = {
#define HTML_ATTRIBUTE(name, versions, checker) {name, versions, ValueChecker::checker},
#include "parser/html/dictionary/attributes.def"
#undef HTML_ATTRIBUTE
};
static_assert(IsSortedByName(kAttributes));

}  // namespace

const Attribute* LookupAttribute(std::string_view lowerCaseName) {
    return FindByName(kAttributes, lowerCaseName);
}

}  // namespace html
