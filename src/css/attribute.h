#pragma once

#include <span>
#include <vector>

#include "base/objects/ref_ptr.h"
#include "base/text/ws_string.h"
#include "css/record/sparse_fields.h"
#include "css/values/values.h"
#include "css/vocabulary/property_id.h"

namespace cssengine {

struct BorderFields;

// Which properties a merge copies.
enum class MergeScope { Inherited, All };

// A style record: the declarations of a rule, or the computed style of an element. Every property has a set flag and a
// typed value; only what differs from the initial value takes room.
//
// A getter never reports absence. It answers the initial value (mostly Unset), so ask IsSet where that matters. A
// declaration marks its property as set even when the value is rejected.
//
// Equal styles are one shared object, which may serve as a cache key while a reference is held. A shared record is
// therefore never changed in place: go through Edit.
class Attribute final : public RefCounted {
public:
    // More tab stops than this are dropped, as word processors do.
    static constexpr size_t kMaxTabStops = 64;

    // SetFontWeight, GetFontWeight and so on, for every row of properties.def and parts.def. A text is empty when there
    // is none, and its view lasts until the record changes.
#define CSS_ACCESSORS(Name, Type) \
    void Set##Name(Type value);   \
    Type Get##Name() const;
#define CSS_VALUE(Name, text, Type, initial, setter, merge, parser) CSS_ACCESSORS(Name, Type)
#define CSS_KINDED(Name, text, Type, setter, merge, parser) \
    CSS_ACCESSORS(Name, Type)                               \
    decltype(Type::kind) Get##Name##Kind() const;
#include "css/vocabulary/properties.def"
#define CSS_PART(Name, Owner, Type, initial, setter) CSS_ACCESSORS(Name, Type)
#include "css/vocabulary/parts.def"
#undef CSS_ACCESSORS

    Border GetBorder(BorderSide side) const;
    // Sets those of the width, style and colour that `border` has. All sets the shorthand and the four sides.
    void SetBorder(BorderSide side, const Border& border);
    // Makes a side's width, style and colour unset again, which their setters refuse to do.
    void ResetBorder(BorderSide side);

    // The same over the mso-border-*-alt properties, which have the sides All to Bottom, and Between.
    Border GetAltBorder(BorderSide side) const;
    void SetAltBorder(BorderSide side, const Border& border);

    // Appends to the list.
    void SetTabStops(std::span<const TabStop> stops);
    std::span<const TabStop> GetTabStops() const {
        return content_.tabStops;
    }

    // The selector, on the records that CSSParser::GetRules hands out.
    void SetName(WStringView name);
    WStringView GetName() const;

    // These three answer false for an id that is not a property's.
    bool IsSet(CssPropertyId id) const {
        return IsValid(id) && content_.flags.Contains(id);
    }
    bool SetFlag(CssPropertyId id);
    bool ClearFlag(CssPropertyId id);

    size_t PropertyCount() const {
        return content_.flags.Count();
    }

    // Reads one "name:value" declaration. What cannot be understood is passed over.
    void ParseDeclarations(WStringView declaration);

    // Lays the properties that `source` has set, apart from those `withheld`, over this record. A few properties that
    // concern one element alone are never copied (NotMerged in properties.def).
    void Merge(const Attribute* source, MergeScope scope, const PropertySet& withheld = {});

    // An exact copy that nobody else holds.
    RefPtr<Attribute> Clone() const;

    bool operator==(const Attribute& other) const {
        return content_ == other.content_;
    }
    size_t Hash() const;

private:
    // One long text may pass to any number of records. They share it, and it is hashed once.
    struct HashedText {
        size_t hash = 0;
        WsString text;

        bool operator==(const HashedText&) const = default;
    };

    struct Content {
        PropertySet flags;
        SparseFields<PackedValue> values;
        SparseFields<HashedText> texts;
        std::vector<TabStop> tabStops;
        WsString name;

        bool operator==(const Content&) const = default;
    };

    template <class Type>
    Type Get(Field field) const;
    template <class Type>
    void Set(Field field, Type value);

    Border GetBorderFields(const BorderFields& fields) const;
    void SetBorderFields(const BorderFields& fields, const Border& border);
    PackedValue Load(Field field) const;
    void Store(Field field, PackedValue value);
    void Assign(Field field, PackedValue value);
    void AssignText(Field field, const HashedText& text);
    bool BeginAssignment(Field field, bool isUnset);
    void MergeProperty(const Attribute& source, CssPropertyId id);
    void MergeField(const Attribute& source, Field field);
    Content& Change();

    Content content_;
};

// The record's one implementation.
using CAttribute = Attribute;

// A new record, filled from declarations separated by semicolons.
RefPtr<Attribute> CreateAttribute(WStringView declarations = {});

// Copy on write: makes `style` the only holder of its record (of a new, empty one when it is null) and answers that
// record, ready to be changed. `Edit(style).SetFontWeight(FontWeight::Bold);`
Attribute& Edit(RefPtr<Attribute>& style);

}  // namespace cssengine
