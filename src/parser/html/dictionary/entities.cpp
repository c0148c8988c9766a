#include "parser/html/dictionary/entities.h"

#include "parser/html/dictionary/sorted_table.h"

namespace html {
namespace {

struct Entity {
    std::string_view name;
    char32_t code;
};

constexpr Entity kEntities[] = {
#define HTML_ENTITY(name, code) {name, code},
#include "parser/html/dictionary/entities.def"
#undef HTML_ENTITY
};
static_assert(IsSortedByName(kEntities));

}  // namespace

char32_t LookupEntity(std::string_view name) {
    const Entity* entity = FindByName(kEntities, name);
    return entity ? entity->code : 0;
}

}  // namespace html
