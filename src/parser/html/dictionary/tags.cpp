#include "parser/html/dictionary/tags.h"

#include "base/text/text.h"
#include "parser/html/dictionary/sorted_table.h"

namespace html {
namespace {

using namespace model;
using namespace version;

constexpr Tag kTags[] = {
#define HTML_TAG(id, name, versions, model, reader, checker) \
    {TagId::id, name, versions, model, ContentReader::reader, TagChecker::checker},
#include "parser/html/dictionary/tags.def"
#undef HTML_TAG
};
static_assert(IsSortedByName(kTags));

}  // namespace

const Tag CatchAllTag{TagId::CatchAll, {}, kEvery, kHead | kBlock, ContentReader::Block, TagChecker::Attributes};

const Tag& TagOf(TagId id) {
    return id < TagId::CatchAll ? kTags[static_cast<size_t>(id)] : CatchAllTag;
}

const Tag* LookupTag(std::string_view lowerCaseName) {
    if (const Tag* tag = FindByName(kTags, lowerCaseName))
        return tag;
    return EqualsNoCase(lowerCaseName, "o:p") || EqualsNoCase(lowerCaseName, "hide") ? nullptr : &CatchAllTag;
}

}  // namespace html
