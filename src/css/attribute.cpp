/*
 * Implements the style record as sparse stores: packed values and hashed texts by field, with a
 * separate set of flags by property. The generated setters pass through Assign or AssignText,
 * where the field's setter rule decides whether the property is marked and whether the value is
 * kept; the getters fall back on the initial value. Writing needs a record with a single holder,
 * which Edit provides by cloning a shared one. Equality and Hash work on the same content, so that
 * equal records can be found and shared.
 */
#include "css/attribute.h"

#include <cassert>

#include "base/text/text_map.h"
#include "css/record/border_fields.h"
#include "css/record/field_traits.h"
#include "css/values/declaration.h"

namespace cssengine {

template <class Type>
Type Attribute::Get(Field field) const {
    Type value{};
    if constexpr (std::is_same_v<Type, WStringView>) {
        // Texts have a store of their own; the view returned points into the stored string, and a
        // missing entry leaves it empty.
        if (const HashedText* stored = content_.texts.Find(field))
            value = stored->text;
    } else {
        Unpack(Load(field), value);
    }
    return value;
}

template <class Type>
void Attribute::Set(Field field, Type value) {
    if constexpr (std::is_same_v<Type, WStringView>)
        AssignText(field, {TextHash()(value), value});
    else
        Assign(field, Pack(value));
}

// Defines one setter and getter pair for each row of the two included lists, so a new row needs no
// code here as long as its type can be packed.
#define CSS_ACCESSORS(Name, Type, id)       \
    void Attribute::Set##Name(Type value) { \
        Set(FieldOf(id), value);            \
    }                                       \
    Type Attribute::Get##Name() const {     \
        return Get<Type>(FieldOf(id));      \
    }
#define CSS_VALUE(Name, text, Type, initial, setter, merge, parser) CSS_ACCESSORS(Name, Type, CssPropertyId::Name)
#define CSS_KINDED(Name, text, Type, setter, merge, parser)   \
    CSS_ACCESSORS(Name, Type, CssPropertyId::Name)            \
    decltype(Type::kind) Attribute::Get##Name##Kind() const { \
        return Get##Name().kind;                              \
    }
#include "css/vocabulary/properties.def"
#define CSS_PART(Name, Owner, Type, initial, setter) CSS_ACCESSORS(Name, Type, Part::Name)
#include "css/vocabulary/parts.def"
#undef CSS_ACCESSORS

Attribute::Content& Attribute::Change() {
    // The setters reach the content through here, so a write to a shared record stops at the
    // assertion in builds that have it on. Elsewhere it would change the style of every holder.
    assert(!IsShared() && "a shared style must be changed through Edit");
    return content_;
}

PackedValue Attribute::Load(Field field) const {
    const PackedValue* value = content_.values.Find(field);
    return value ? *value : TraitsOf(field).initial;
}

// Initial values are never stored, so that records which read the same also compare equal.
void Attribute::Store(Field field, PackedValue value) {
    // Going back to the initial value must remove the entry; leaving it would make Load answer the
    // old value.
    if (value == TraitsOf(field).initial)
        Change().values.Erase(field);
    else
        Change().values.Put(field, value);
}

// Marks the field's property where its setter does, and answers whether the value is to be stored.
bool Attribute::BeginAssignment(Field field, bool isUnset) {
    const FieldTraits& traits = TraitsOf(field);
    // Discards neither marks nor stores. Unmarked stores without a mark, which is why the two are
    // tested apart.
    if (traits.setter == SetterRule::Discards)
        return false;
    if (traits.setter != SetterRule::Unmarked)
        Change().flags.Add(traits.owner);
    // Under KeepsOld and AllSides an unset value marks the property but leaves the earlier value
    // in place; under the other rules it goes on to replace it.
    return !isUnset || (traits.setter != SetterRule::KeepsOld && traits.setter != SetterRule::AllSides);
}

void Attribute::Assign(Field field, PackedValue value) {
    if (!BeginAssignment(field, value.IsUnset()))
        return;
    switch (TraitsOf(field).setter) {
    case SetterRule::AllSides:
        // The sides are stored directly, past their own setter rules and without marking their
        // properties. The shorthand's own field follows in the Store at the end.
        for (Field side : SideFieldsOf(field))
            Store(side, value);
        break;
    case SetterRule::AlsoFontColor:
        // Goes through Assign rather than Store, so that FontColor is marked and its own setter
        // rule applies.
        Assign(FieldOf(CssPropertyId::FontColor), value);
        break;
    case SetterRule::AddsBits:
        // Bits gather over several assignments: 1 and then 2 leaves 3.
        value = Pack(value.bits | Load(field).bits);
        break;
    default:
        break;
    }
    Store(field, value);
}

void Attribute::AssignText(Field field, const HashedText& text) {
    // An empty text counts as unset: it erases the stored one unless the setter rule keeps the
    // old.
    const bool isEmpty = text.text.IsEmpty();
    if (!BeginAssignment(field, isEmpty))
        return;
    if (isEmpty)
        Change().texts.Erase(field);
    else
        Change().texts.Put(field, text);
}

Border Attribute::GetBorderFields(const BorderFields& fields) const {
    return {Get<BorderWidth>(fields.width), Get<BorderStyle>(fields.style), Get<Color>(fields.color)};
}

void Attribute::SetBorderFields(const BorderFields& fields, const Border& border) {
    if (border.width.IsSet())
        Set(fields.width, border.width);
    if (border.style != BorderStyle::Unset)
        Set(fields.style, border.style);
    if (border.color.IsSet())
        Set(fields.color, border.color);
}

Border Attribute::GetBorder(BorderSide side) const {
    return GetBorderFields(FieldsOf(BorderSet::Standard, side));
}

Border Attribute::GetAltBorder(BorderSide side) const {
    return GetBorderFields(FieldsOf(BorderSet::Alternative, side));
}

void Attribute::SetBorder(BorderSide side, const Border& border) {
    SetBorderFields(FieldsOf(BorderSet::Standard, side), border);
    if (side == BorderSide::All) {
        // The recursion is one level deep, since each box side is a single side.
        for (BorderSide boxSide : kBoxSides)
            SetBorder(boxSide, border);
    }
}

void Attribute::SetAltBorder(BorderSide side, const Border& border) {
    SetBorderFields(FieldsOf(BorderSet::Alternative, side), border);
    if (side == BorderSide::All) {
        for (BorderSide boxSide : kBoxSides)
            SetAltBorder(boxSide, border);
        // The line between paragraphs takes the style and the colour of all sides, but not their width.
        SetAltBorder(BorderSide::Between, {.style = border.style, .color = border.color});
    }
}

void Attribute::ResetBorder(BorderSide side) {
    const BorderFields fields = FieldsOf(BorderSet::Standard, side);
    for (Field field : {fields.width, fields.style, fields.color}) {
        // Erases directly, because an unset value sent through Assign can be held back by
        // BeginAssignment. Getters then answer the initial value again.
        Change().values.Erase(field);
        ClearFlag(TraitsOf(field).owner);
    }
    if (side == BorderSide::All) {
        for (BorderSide boxSide : kBoxSides)
            ResetBorder(boxSide);
    }
}

void Attribute::SetTabStops(std::span<const TabStop> stops) {
    if (stops.empty())
        return;
    std::vector<TabStop>& list = Change().tabStops;
    // The list never grows past kMaxTabStops, so the subtraction cannot wrap. With 60 stops held
    // and 10 given, the first 4 are taken.
    stops = stops.first(std::min(stops.size(), kMaxTabStops - list.size()));
    list.insert(list.end(), stops.begin(), stops.end());
    // Marked even when the list was full and nothing was added.
    SetFlag(CssPropertyId::TabStops);
}

void Attribute::SetName(WStringView name) {
    // The name has no flag, but it takes part in equality.
    Change().name = WsString(name);
}

WStringView Attribute::GetName() const {
    return content_.name.View();
}

bool Attribute::SetFlag(CssPropertyId id) {
    if (IsValid(id))
        Change().flags.Add(id);
    return IsValid(id);
}

bool Attribute::ClearFlag(CssPropertyId id) {
    if (IsValid(id))
        Change().flags.Remove(id);
    return IsValid(id);
}

void Attribute::ParseDeclarations(WStringView declaration) {
    ParseDeclaration(*this, declaration);
}

RefPtr<Attribute> Attribute::Clone() const {
    RefPtr<Attribute> copy = MakeRef<Attribute>();
    // Copies the content only; the new record has its own reference count. The texts are shared
    // through their handles, not duplicated.
    copy->content_ = content_;
    return copy;
}

// Covers flags, values, texts and tab positions. What is left out, such as the name and the field
// a text belongs to, can only make different records collide, and operator== tells those apart.
size_t Attribute::Hash() const {
    size_t hash = 0;
    const auto mix = [&hash](size_t word) { hash = HashCombine(hash, word); };
    for (uint64_t word : content_.flags.Words())
        mix(word);
    for (const auto& [field, value] : content_.values.Entries()) {
        // Field, kind and unit are shifted to separate places above the bits, so one word holds
        // the whole entry: field 5 puts 0x0005 in the top 16 bits.
        mix(uint64_t{static_cast<uint16_t>(field)} << 48 | uint64_t{static_cast<uint8_t>(value.kind)} << 40 |
            uint64_t{static_cast<uint8_t>(value.unit)} << 32 | value.bits);
    }
    for (const auto& entry : content_.texts.Entries())
        mix(entry.value.hash);
    for (const TabStop& stop : content_.tabStops)
        mix(std::bit_cast<uint32_t>(stop.position.number));
    return hash;
}

RefPtr<Attribute> CreateAttribute(WStringView declarations) {
    RefPtr<Attribute> style = MakeRef<Attribute>();
    // Declarations are applied in order to the same record, so a later one meets what an earlier
    // one stored, under the setter rules.
    for (WStringView declaration : SplitByChar(declarations, u';'))
        ParseDeclaration(*style, declaration);
    return style;
}

Attribute& Edit(RefPtr<Attribute>& style) {
    if (!style)
        style = MakeRef<Attribute>();
    else if (style->IsShared())
        style = style->Clone();
    return *style;
}

}  // namespace cssengine
