/*
 * Keeps the stack of open elements and fills in their styles as late as possible. A plain push
 * records only the tag, and OpenTop takes the first step before a child is pushed, before a style
 * is handed out and before an element is popped, so a child finds its parent's records in place.
 * SetAttributes then finds the whole style in a cache or runs the later steps through Attributed.
 * The pushes and SetAttributes compare the rules' revision first, because the cached results hold
 * for one revision only.
 */
#include "css/cascade/cascade.h"

#include "css/cascade/inheritance.h"
#include "css/css_parser.h"

namespace cssengine {

// Runs `compute` only on a miss. The step may itself go through another cache, as the whole style
// does through the matched one.
template <class Step>
ElementStyle Cascade::Remembered(StyleCache& cache, const StyleKey& key, Step compute) {
    if (const ElementStyle* known = cache.Find(key))
        return *known;
    ElementStyle style = compute();
    // Compared before the moves below, which take the records out of `style`. A style whose two
    // members are one record is shared once and stays that way, so ApplyDeclarations can later
    // parse for both at once.
    const bool areOneRecord = style.computed == style.inheritable;
    style.computed = pool_.Share(std::move(style.computed));
    style.inheritable = areOneRecord ? style.computed : pool_.Share(std::move(style.inheritable));
    cache.Add(key, style);
    return style;
}

// The parent is opened first, since the new element's key and first step read its inheritable
// record. The empty ElementStyle marks the new element as not yet opened.
void Cascade::Push(WStringView spelling) {
    OpenTop();
    ForgetIfRulesChanged();
    path_.emplace_back(&TagOf(spelling), ElementStyle());
}

// The last step of SetAttributes, for the element's first attributes, taken before the element is pushed. The other
// steps change nothing for such an element when no rule asks for ancestors.
bool Cascade::PushKnown(WStringView spelling, const HashedStyleTexts& sent) {
    OpenTop();
    ForgetIfRulesChanged();
    // Origin 0 stands for texts without an origin. The parent has been opened by now even when the
    // answer is false.
    if (sent.origin == 0 || knownNameCount_ != 0 || ancestry_.GetSignature() != 0)
        return false;
    const Tag& tag = TagOf(spelling);
    // The engine sends a basefont's declarations elsewhere.
    if (tag.Is(TagKind::Basefont))
        return false;
    // The element is not on the path yet, so Top is its parent here, where SetAttributes has to
    // use ParentOfTop.
    const DomPathEntry* parent = Top();
    const Attribute* base = parent ? parent->style.inheritable.Get() : nullptr;
    const Tag* parentTag = parent ? parent->tag : nullptr;
    const OriginStyle& known = OriginStyleOf(sent.origin, base);
    // Different keys can fall into one slot, so the whole key is compared and not just the origin.
    if (known.origin != sent.origin || known.base.Get() != base || known.tag != &tag || known.parentTag != parentTag)
        return false;
    // The push may move the path's entries, so `parent` must not be used after it.
    PushStyled(tag, known.style, sent);
    return true;
}

// The style of an element that no rule asks the ancestors of depends only on its tag, its texts, its parent's tag
// and inheritable style, and the rules.
void Cascade::RememberTop(RememberedOpening& last) const {
    const DomPathEntry& element = path_.back();
    const DomPathEntry* parent = ParentOfTop();
    // A style made under an older revision is not kept either, nor one whose first step is still
    // to come.
    if (knownNameCount_ != 0 || ancestry_.GetSignature() != 0 || knownRevision_ != rules_.Revision() ||
        element.tag->Is(TagKind::Basefont) || !element.style.computed) {
        last = {};
        return;
    }
    last = {element.tag, parent ? parent->tag : nullptr, parent ? parent->style.inheritable.Get() : nullptr,
            knownRevision_, element.style};
}

// The texts are not compared here, only the rules' revision and the parent. The caller answers for
// the texts being those that `last` was kept for.
bool Cascade::PushRemembered(const HashedStyleTexts& sent, const RememberedOpening& last) {
    OpenTop();
    ForgetIfRulesChanged();
    if (!last.tag || last.revision != knownRevision_ || knownNameCount_ != 0 || ancestry_.GetSignature() != 0)
        return false;
    const DomPathEntry* parent = Top();
    if (last.base.Get() != (parent ? parent->style.inheritable.Get() : nullptr) ||
        last.parentTag != (parent ? parent->tag : nullptr))
        return false;
    PushStyled(*last.tag, last.style, sent);
    return true;
}

void Cascade::PushStyled(const Tag& tag, const ElementStyle& style, const HashedStyleTexts& sent) {
    DomPathEntry& element = path_.emplace_back(&tag, style);
    if (!sent.classes.empty())
        element.classes = sent.classes;
    if (!sent.id.empty())
        element.id = sent.id;
    // Makes a later SetAttributes count as a repeated one, which builds on this style instead of
    // starting from the tag.
    element.hasAttributes = true;
}

const DomPathEntry* Cascade::ParentOfTop() const {
    return path_.size() > 1 ? &path_[path_.size() - 2] : nullptr;
}

void Cascade::OpenTopNow() {
    DomPathEntry& element = path_.back();
    StyleKey key = KeyOfTop();
    element.style = Remembered(openedStyles_, key.HashAddresses(), [&] { return Opened(*element.tag, ParentOfTop()); });
}

// The key of the first step: the innermost element's tag, and its parent's inheritable style and tag.
StyleKey Cascade::KeyOfTop() const {
    // For the outermost element both the base and the parent's tag stay null, which no element
    // with an opened parent shares.
    StyleKey key;
    key.tag = path_.back().tag;
    if (const DomPathEntry* parent = ParentOfTop()) {
        key.base = parent->style.inheritable.Get();
        key.parentTag = parent->tag;
    }
    return key;
}

void Cascade::SetAttributes(const HashedStyleTexts& sent, int basefontSize) {
    ForgetIfRulesChanged();
    // Must come before the signature is read below, which would otherwise belong to another
    // element's ancestors.
    UpdateAncestry();
    DomPathEntry& element = path_.back();
    // Most elements have neither, and their entries start without them.
    if (!sent.classes.empty() || !element.classes.empty())
        element.classes = sent.classes;
    // An empty text still replaces one that was set, so a repeated call drops the earlier id.
    if (!sent.id.empty() || !element.id.empty())
        element.id = sent.id;

    const bool isFirst = !std::exchange(element.hasAttributes, true);
    // The whole-style key describes an element that starts from its tag alone. With repeated
    // attributes, relevant ancestors or a style already opened, the later steps run on the current
    // style instead.
    if (!isFirst || ancestry_.GetSignature() != 0 || element.style.computed) {
        OpenTop();
        element.style = Attributed(element, AttributeTexts(sent, rules_.MayMatchId(sent.id)), basefontSize,
                                   /*remembersDeclared=*/true);
        return;
    }

    StyleKey key = KeyOfTop();
    OriginStyle* known = nullptr;
    if (sent.origin != 0) {
        known = &OriginStyleOf(sent.origin, key.base);
        if (known->origin == sent.origin && known->base.Get() == key.base && known->tag == key.tag &&
            known->parentTag == key.parentTag) {
            element.style = known->style;
            return;
        }
    }
    // An id that no rule can match is left out of the key, so cells that differ only in such ids
    // share one style.
    const AttributeTexts texts(sent, rules_.MayMatchId(sent.id));
    key.classes = texts.classes;
    key.id = texts.id;
    key.declarations = texts.declarations;
    key.HashAddresses().HashText(texts.classesHash).HashText(texts.idHash).HashText(texts.declarationsHash);
    // On a hit the first step is never taken. On a miss OpenTop must fill `element.style` before
    // Attributed reads it.
    element.style = Remembered(elementStyles_, key, [&] {
        OpenTop();
        return Attributed(element, texts, basefontSize, /*remembersDeclared=*/false);
    });
    // Takes the slot over from whatever key held it before.
    if (known)
        *known = {sent.origin, key.base, key.tag, key.parentTag, element.style};
}

// The last two steps, from the opened style.
ElementStyle Cascade::Attributed(const DomPathEntry& element, const AttributeTexts& texts, int basefontSize,
                                 bool remembersDeclared) {
    // The basefont size is in no key. It changes only with the rules, and their new revision
    // empties these caches.
    StyleKey key;
    key.base = element.style.computed.Get();
    key.tag = element.tag;
    key.ancestry = ancestry_.GetSignature();
    key.classes = texts.classes;
    key.id = texts.id;
    key.HashAddresses().HashText(texts.classesHash).HashText(texts.idHash);
    // Keyed without the declarations, so elements of one class share the matching however much
    // their own declarations differ.
    const auto matched = [&] { return Remembered(matchedStyles_, key, [&] { return WithMatchingRules(element); }); };
    const auto declared = [&] {
        ElementStyle style = matched();
        style.ApplyDeclarations(texts.declarations, *element.tag, basefontSize);
        return style;
    };
    if (texts.declarations.empty())
        return matched();
    // The caller keeps the result in the whole-style cache, so a second copy here would only take
    // up room.
    if (!remembersDeclared)
        return declared();

    StyleKey keyWithDeclarations = key;
    keyWithDeclarations.declarations = texts.declarations;
    keyWithDeclarations.HashText(texts.declarationsHash);
    return Remembered(declaredStyles_, keyWithDeclarations, declared);
}

RefPtr<Attribute> Cascade::CurrentStyle() {
    OpenTop();
    return path_.back().style.computed;
}

RefPtr<Attribute> Cascade::Pop() {
    OpenTop();
    RefPtr<Attribute> style = std::move(path_.back().style.computed);
    path_.pop_back();
    // Levels of all the elements still open may stay: after a td inside table and tr is popped,
    // the two outer levels serve the next td.
    ancestry_.Truncate(path_.size());
    return style;
}

// "td" falls into slot (2 * 7 + 100) % 32 = 18 and "tr" into slot 0. Callers may keep the
// reference and compare tags by address.
const Tag& Cascade::TagOf(WStringView spelling) {
    // A page spells its tags in few ways, so the last tag of each slot is nearly always the one.
    RecentTag& recent = recentTags_[spelling.empty() ? 0 : (spelling.size() * 7 + spelling.back()) % kRecentTags];
    if (recent.tag && TextEquals(recent.spelling, spelling))
        return *recent.tag;
    const auto known = tags_.find(spelling);
    const Tag& tag = known != tags_.end() ? known->second : tags_.emplace(spelling, spelling).first->second;
    recent = {WString(spelling), &tag};
    return tag;
}

ElementStyle Cascade::Opened(const Tag& tag, const DomPathEntry* parent) {
    ElementStyle style{CreateAttribute()};
    // Only the outermost element takes the "*" rule directly; the others get its effect through
    // inheritance.
    if (!parent)
        style.computed->Merge(rules_.FindRule(u"*"), MergeScope::All);
    else if (parent->style.inheritable)
        Inherit(*style.computed, tag, *parent->style.inheritable, *parent->tag);

    style.ApplyRule(rules_.FindRule(tag.name));
    if (tag.Is(TagKind::A))
        style.ApplyRule(rules_.FindRule(u"a:link"));
    return style;
}

ElementStyle Cascade::WithMatchingRules(const DomPathEntry& element) const {
    const ElementNames names(*element.tag, element.classes, element.id);
    ElementStyle style = element.style;
    for (const WString& name : names.OfAttributes())
        style.ApplyRule(rules_.FindRule(name));
    for (size_t index : ancestry_.MatchDescendantRules(names)) {
        style.ApplyRule(&rules_.RecordAt(index));
        ancestry_.NoteAppliedProperties(rules_.RecordAt(index).PropertyCount());
    }

    // The copy for the children is taken before the ">" rules are applied. What "tr>td" sets
    // therefore reaches the td itself but is not passed on to its children.
    style.inheritable = CreateAttribute();
    style.inheritable->Merge(style.computed.Get(), MergeScope::All);

    for (const WString& parent : ancestry_.ParentNames())
        style.ApplyRule(rules_.FindRule(parent + u'>' + element.tag->name));
    return style;
}

void Cascade::ForgetIfRulesChanged() {
    if (knownRevision_ == rules_.Revision())
        return;
    knownRevision_ = rules_.Revision();
    openedStyles_.Clear();
    matchedStyles_.Clear();
    declaredStyles_.Clear();
    elementStyles_.Clear();
    originStyles_ = {};
    // The count only grows, so an equal count means the same names. Levels pushed earlier left out
    // names that no rule asked for then, and must be read again once there are more.
    if (std::exchange(knownNameCount_, rules_.Contexts().NameCount()) != rules_.Contexts().NameCount())
        ancestry_.NoteNewNames();
}

// Makes the ancestry that of the innermost element. Most Office pages have no rule that asks for it.
void Cascade::UpdateAncestry() {
    if (knownNameCount_ == 0)
        return;
    const size_t depth = path_.size() - 1;
    // Also drops the element's own level, left by an earlier child, so that its new classes are
    // read when the next child needs them.
    ancestry_.Truncate(depth);
    while (ancestry_.Depth() < depth) {
        const DomPathEntry& ancestor = path_[ancestry_.Depth()];
        ancestry_.Push(ElementNames(*ancestor.tag, ancestor.classes, ancestor.id));
    }
}

}  // namespace cssengine
