#pragma once

#include "base/names/keyword_map.h"
#include "css/values/values.h"
#include "css/vocabulary/property_id.h"

namespace cssengine {

// The words of each family of keywords. The argument only selects the family.
#define CSS_KEYWORDS(Enum) const KeywordMap& KeywordsOf(Enum);
#define CSS_KEYWORD(Name, value, text)
#define CSS_SYNONYM(Name, text)
#define CSS_CODE(Name, value)
#define CSS_KEYWORDS_END
#include "css/vocabulary/keywords.def"

}  // namespace cssengine

// The names that the engine knows. Lookups ignore ASCII case, but trim nothing.
class CssVocabulary {
public:
    // Unknown for a name that is not a property's.
    static CssPropertyId FindPropertyId(WStringView name);

    // Unset for a word that is not of the family.
    template <class Enum>
    static Enum Find(WStringView word) {
        return cssengine::KeywordsOf(Enum::Unset).FindIdNoCase(word, Enum::Unset);
    }

    // One of the 140 named colours as 0x00BBGGRR, else kNotAColor.
    static COLORREF FindNamedColor(WStringView name);

    // "transparent", "auto", a colour's name, a system colour's name or a colour code.
    static cssengine::Color LookupColor(WStringView text);
};
