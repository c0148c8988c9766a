/*
 * Spells out the selectors that can name one element, in lower case for its classes and id, so
 * that rules are found by plain text lookup.
 */
#include "css/cascade/element_names.h"

namespace cssengine {

ElementNames::ElementNames(const Tag& tag, WStringView classes, WStringView id) : tag_(tag) {
    const WString classList = ToLowerAscii(StripCommentMarkup(classes));
    for (WStringView name : SplitByString(classList, u" ")) {
        if (classes_.size() < kMaxClasses)
            classes_.push_back(u'.' + WString(name));
    }
    if (!id.empty())
        id_ = u'#' + ToLowerAscii(StripCommentMarkup(id));
}

std::vector<WString> ElementNames::OfAttributes() const {
    std::vector<WString> names = classes_;
    // For a td with classes "a b" and id "y" the order is .a, .b, td.a, td.b, #y, td#y. Callers
    // apply rules in this order, so it decides which one comes last.
    for (const WString& name : classes_)
        names.push_back(tag_.name + name);
    if (!id_.empty())
        names.insert(names.end(), {id_, tag_.name + id_});
    return names;
}

std::vector<WString> ElementNames::AsParent() const {
    std::vector<WString> names{tag_.name};
    names.insert(names.end(), classes_.begin(), classes_.end());
    if (!id_.empty())
        names.push_back(id_);
    return names;
}

std::vector<WString> ElementNames::All() const {
    std::vector<WString> names = OfAttributes();
    names.push_back(tag_.name);
    // Links also answer to their ":link" forms, with and without the id.
    if (tag_.Is(TagKind::A)) {
        names.push_back(tag_.name + u":link");
        if (!id_.empty())
            names.push_back(tag_.name + id_ + u":link");
    }
    return names;
}

}  // namespace cssengine
