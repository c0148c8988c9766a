#include "css/attribute.h"
#include "css/record/field_traits.h"

namespace cssengine {
namespace {

constexpr PropertySet PropertiesMergedBy(MergeScope scope) {
    PropertySet properties;
    for (size_t id = 0; id < kPropertyCount; ++id) {
        const MergeRule rule = kFieldTraits[id].merge;
        if (rule == MergeRule::Inherited || (rule == MergeRule::NotInherited && scope == MergeScope::All))
            properties.Add(static_cast<CssPropertyId>(id));
    }
    return properties;
}

constexpr PropertySet kInheritedProperties = PropertiesMergedBy(MergeScope::Inherited);
constexpr PropertySet kMergedProperties = PropertiesMergedBy(MergeScope::All);

}  // namespace

void Attribute::Merge(const Attribute* source, MergeScope scope, const PropertySet& withheld) {
    if (!source || source == this)
        return;
    PropertySet properties = source->content_.flags;
    properties.Intersect(scope == MergeScope::All ? kMergedProperties : kInheritedProperties);
    properties.Remove(withheld);

    // These write all four sides, so they must not come after what the source says about one side.
    for (CssPropertyId id : {CssPropertyId::BorderWidth, CssPropertyId::BorderStyle, CssPropertyId::BorderColor}) {
        if (properties.Contains(id)) {
            MergeProperty(*source, id);
            properties.Remove(id);
        }
    }
    properties.ForEach([&](CssPropertyId id) { MergeProperty(*source, id); });
}

void Attribute::MergeProperty(const Attribute& source, CssPropertyId id) {
    switch (id) {
    case CssPropertyId::VndMsExcelNumberformat:
        MergeField(source, FieldOf(CssPropertyId::MsoNumberFormat));
        return;
    case CssPropertyId::TabStops:
        // Appending would let the list double with every merge.
        if (!source.GetTabStops().empty()) {
            Change().tabStops.clear();
            SetTabStops(source.GetTabStops());
        }
        return;
    case CssPropertyId::BackgroundColor:
        // A new colour hides the picture below it. The source's own picture, if any, is merged next.
        SetBackgroundImage({});
        break;
    case CssPropertyId::FontEmphasizeStyle:
        SetFlag(id);
        break;
    default:
        break;
    }

    MergeField(source, FieldOf(id));
    if (!TraitsOf(FieldOf(id)).hasParts)
        return;
    for (size_t part = kPropertyCount; part < kFieldCount; ++part) {
        if (kFieldTraits[part].owner == id)
            MergeField(source, static_cast<Field>(part));
    }
}

void Attribute::MergeField(const Attribute& source, Field field) {
    const Storage storage = TraitsOf(field).storage;
    if (storage == Storage::Packed) {
        Assign(field, source.Load(field));
    } else if (storage == Storage::Text) {
        const HashedText* text = source.content_.texts.Find(field);
        AssignText(field, text ? *text : HashedText());
    }
}

}  // namespace cssengine
