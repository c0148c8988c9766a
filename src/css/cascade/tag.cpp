/*
 * Sorts a tag's spelling into a TagKind once, so that later checks compare enum values and not
 * text.
 */
#include "css/cascade/tag.h"

#include "base/names/keyword_map.h"

namespace cssengine {
namespace {

TagKind KindOfTag(WStringView name) {
    static const KeywordMap kinds{
        {TagKind::A, u"a"},
        {TagKind::Basefont, u"basefont"},
        {TagKind::Blockquote, u"blockquote"},
        {TagKind::Body, u"body"},
        {TagKind::Font, u"font"},
        {TagKind::S, u"s"},
        {TagKind::Span, u"span"},
        {TagKind::Sub, u"sub"},
        {TagKind::Sup, u"sup"},
        {TagKind::Table, u"table"},
        {TagKind::Td, u"td"},
        {TagKind::Th, u"th"},
        {TagKind::Tr, u"tr"},
        {TagKind::U, u"u"},
    };
    return name.starts_with(u"v:") ? TagKind::Vml : kinds.FindIdNoCase(name, TagKind::Other);
}

}  // namespace

// `name` must stay declared before `kind`, which is worked out from it. The flag tests the raw
// spelling: "Table" gets TagKind::Table but not the flag.
Tag::Tag(WStringView spelling)
    : name(ToLowerAscii(StripCommentMarkup(spelling))), kind(KindOfTag(name)), isLowerCaseTable(spelling == u"table") {}

}  // namespace cssengine
