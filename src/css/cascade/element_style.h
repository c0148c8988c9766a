#pragma once

#include "css/attribute.h"
#include "css/cascade/tag.h"

namespace cssengine {

// The size that font elements count from. HTML's font sizes run from 1 to 7.
inline constexpr int kDefaultBasefontSize = 3;

// An element's style at some stage of the cascade. Copies share their records until one is changed.
struct ElementStyle {
    // Lays a rule, if there is one, over the computed style.
    void ApplyRule(const Attribute* rule);

    // Applies the element's own declarations to both records, then the defaults of a hyperlink.
    void ApplyDeclarations(WStringView declarations, const Tag& tag, int basefontSize);

    RefPtr<Attribute> computed;
    // What the children inherit from: the computed style without the "parent>child" rules. Null until the element's
    // attributes are known.
    RefPtr<Attribute> inheritable;
    // Whether the element's own rules, and not just its parent, chose what a hyperlink has defaults for.
    bool colorGiven = false;
    bool decorationGiven = false;
};

// The rule for font elements that a basefont element's declarations amount to. Updates `basefontSize`.
WString BasefontRule(WStringView declarations, int& basefontSize);

}  // namespace cssengine
