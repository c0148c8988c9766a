#pragma once

#include <array>
#include <vector>

#include "css/cascade/ancestry.h"
#include "css/cascade/element_style.h"
#include "css/cascade/rule_store.h"
#include "css/cascade/style_cache.h"
#include "css/style_pool.h"

namespace cssengine {

// One open element.
struct DomPathEntry {
    DomPathEntry(const Tag* tag, ElementStyle style) : tag(tag), style(std::move(style)) {}

    const Tag* tag;
    ElementStyle style;
    WString classes{};
    WString id{};
};

// The open elements, outermost first.
using DomPath = std::vector<DomPathEntry>;

// Computes the styles of the open elements, in three steps: from the parent and the tag; from the rules that match the
// classes, the id and the ancestors; from the element's own declarations. The result of each is remembered, so that an
// element like an earlier one costs a lookup when it opens and another for its attributes.
class Cascade {
public:
    explicit Cascade(const RuleStore& rules) : rules_(rules), ancestry_(rules.Contexts()) {}

    void Push(WStringView tag);

    // The innermost open element, or null.
    const DomPathEntry* Top() const { return path_.empty() ? nullptr : &path_.back(); }

    // These two need an open element. `basefontSize` may only change together with the rules.
    void SetAttributes(WStringView classes, WStringView id, WStringView declarations, int basefontSize);
    RefPtr<Attribute> Pop();

private:
    const Tag& TagOf(WStringView spelling);
    ElementStyle Opened(const Tag& tag);
    ElementStyle WithMatchingRules(const DomPathEntry& element) const;
    void ForgetIfRulesChanged();
    void UpdateAncestry();

    template <class Step>
    ElementStyle Remembered(StyleCache& cache, const StyleKey& key, Step compute);

    struct RecentTag {
        WString spelling;
        const Tag* tag = nullptr;
    };
    static constexpr size_t kRecentTags = 32;

    const RuleStore& rules_;
    DomPath path_;
    Ancestry ancestry_;  // Of some of the outermost elements; brought up to date when it is needed.
    TextMap<Tag> tags_;  // Their addresses stay.
    std::array<RecentTag, kRecentTags> recentTags_;
    StylePool pool_;
    StyleCache openedStyles_{1 << 12};
    // Room for all the classes of a workbook, which declarations that never repeat cannot push out.
    StyleCache matchedStyles_{1 << 16};
    StyleCache declaredStyles_{1 << 12};
    size_t knownRevision_ = 0;
    size_t knownNameCount_ = 0;
};

}  // namespace cssengine
