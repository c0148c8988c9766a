#pragma once

#include <array>
#include <vector>

#include "base/values/golden_mix.h"
#include "css/cascade/ancestry.h"
#include "css/cascade/element_style.h"
#include "css/cascade/rule_store.h"
#include "css/cascade/style_cache.h"
#include "css/style_pool.h"
#include "css/style_texts.h"

namespace cssengine {

struct RememberedOpening;

// One open element.
struct DomPathEntry {
    DomPathEntry(const Tag* tag, ElementStyle&& style) : tag(tag), style(std::move(style)) {}
    // An element like an earlier one shares that one's records.
    DomPathEntry(const Tag* tag, const ElementStyle& style) : tag(tag), style(style) {}

    const Tag* tag;
    // Without a computed record until the element is opened (see Cascade).
    ElementStyle style;
    WString classes{};
    WString id{};
    bool hasAttributes = false;
};

// The open elements, outermost first.
using DomPath = std::vector<DomPathEntry>;

// Computes the styles of the open elements, in three steps: from the parent and the tag; from the rules that match the
// classes, the id and the ancestors; from the element's own declarations. The result of each is remembered, so that an
// element like an earlier one costs a lookup when it opens and another for its attributes.
//
// Where no rule asks for the element's ancestors, the whole style of an element is remembered too, by its parent's
// style and its own attributes, so that an element like an earlier one costs one lookup in all. Its first step is
// therefore put off until its style is asked for, its attributes match no remembered style, or the rules are about
// to change.
class Cascade {
public:
    explicit Cascade(const RuleStore& rules) : rules_(rules), ancestry_(rules.Contexts()) {}

    void Push(WStringView tag);
    // Pushes an element whose texts came with an origin, when the style of those texts under the innermost element is
    // remembered; the element then has its whole style, just as Push and SetAttributes would have given it. False,
    // with nothing pushed, when it is not remembered.
    bool PushKnown(WStringView tag, const HashedStyleTexts& texts);
    // Keeps in `last` what the innermost element, whose first attributes are set, was given, or empties `last` when
    // its style depends on its ancestors.
    void RememberTop(RememberedOpening& last) const;
    // Pushes an element like the one that `last` was kept for, with the same texts, when its style is the same (see
    // CSSParser::OpenRemembered).
    bool PushRemembered(const HashedStyleTexts& texts, const RememberedOpening& last);

    // The innermost open element, or null. Its computed style may still be missing: see CurrentStyle.
    const DomPathEntry* Top() const { return path_.empty() ? nullptr : &path_.back(); }

    // These need an open element. `basefontSize` may only change together with the rules.
    void SetAttributes(const HashedStyleTexts& texts, int basefontSize);
    RefPtr<Attribute> CurrentStyle();
    RefPtr<Attribute> Pop();

    // Takes the first step for the innermost element, if it has not been taken yet. Call it before the rules change.
    void OpenTop() {
        if (!path_.empty() && !path_.back().style.computed)
            OpenTopNow();
    }

private:
    // An element whose style is already known, with the texts that it was sent.
    void PushStyled(const Tag& tag, const ElementStyle& style, const HashedStyleTexts& sent);
    // What an element's style depends on besides its ancestors, with the hashes of the texts that keys take.
    struct AttributeTexts {
        AttributeTexts(const HashedStyleTexts& texts, bool mayMatchId)
            : classes(texts.classes),
              id(mayMatchId ? texts.id : WStringView()),
              declarations(texts.declarations),
              classesHash(texts.classesHash),
              idHash(mayMatchId ? texts.idHash : 0),
              declarationsHash(texts.declarationsHash) {}

        WStringView classes;
        WStringView id;  // Empty when no rule could match it.
        WStringView declarations;
        size_t classesHash;
        size_t idHash;
        size_t declarationsHash;
    };

    void OpenTopNow();
    const Tag& TagOf(WStringView spelling);
    const DomPathEntry* ParentOfTop() const;
    StyleKey KeyOfTop() const;
    ElementStyle Opened(const Tag& tag, const DomPathEntry* parent);
    ElementStyle Attributed(const DomPathEntry& element, const AttributeTexts& texts, int basefontSize,
                            bool remembersDeclared);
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
    // Whole styles, by the parent's inheritable record and all that the element has. It takes the place of the last
    // step's cache wherever no rule asks for ancestors.
    StyleCache elementStyles_{1 << 12};
    // The last whole styles of texts that came with an origin, by that origin and the first step's key: a row of cells
    // like the row before it finds each style here without its key being made or looked up.
    struct OriginStyle {
        uint64_t origin = 0;
        RefPtr<const Attribute> base;  // Keeps the key's address from passing to another record.
        const Tag* tag = nullptr;
        const Tag* parentTag = nullptr;
        ElementStyle style;
    };
    static constexpr size_t kOriginStyles = 64;
    OriginStyle& OriginStyleOf(uint64_t origin, const Attribute* base) {
        const uint64_t mixed = GoldenMix(origin ^ reinterpret_cast<uintptr_t>(base) >> 4);
        return originStyles_[mixed >> 32 & (kOriginStyles - 1)];
    }
    std::array<OriginStyle, kOriginStyles> originStyles_;
    size_t knownRevision_ = 0;
    size_t knownNameCount_ = 0;
};

}  // namespace cssengine
