/*
 * Translates names to ids and back through keyword maps filled from constant rows. The first hold
 * or map lookup builds all the maps together, and the release that ends the last hold frees them.
 * Attribute names and unprefixed element names have one map each, while a qualified name picks a
 * map by its prefix and is searched for there alone.
 */
#include "base/names/name_tables.h"

#include <memory>

#include "base/names/keyword_map.h"

bool VmlInConditionalComments = false;

namespace {

constexpr char16_t kUnknownName[] = u"(Unknown)";

// The constant is dropped here. node_id.h expands the same element lists with its own ELEMENT to
// declare the constants, so ids and names stay in step.
#define ATTRIBUTE(constant, id, name) {id, name},
#define ELEMENT(constant, id, name) {id, name},

constexpr KeywordRow kAttributes[] = {
#include "base/names/attributes.def"
    {Attr::ConnectorType, u"o:connectortype"},
};

constexpr KeywordRow kElements[] = {
#include "base/names/html_elements.def"
#include "base/names/sections.def"
};

constexpr KeywordRow kOfficeElements[] = {
#include "base/names/office_elements.def"
};

constexpr KeywordRow kVmlElements[] = {
#include "base/names/vml_elements.def"
};

constexpr KeywordRow kExcelElements[] = {
#include "base/names/excel_elements.def"
};

#undef ATTRIBUTE
#undef ELEMENT

constexpr KeywordRow kUnprefixedElements[] = {{RFNodeID::Xml, u"xml"}};
constexpr KeywordRow kSmartTagElements[] = {{RFNodeID::ChsDate, u"chsdate"}};

// A prefix always means the same namespace, whatever the page declares.
struct Namespace {
    WStringView prefix;
    WStringView uri;
    std::span<const KeywordRow> elements;
};

// A row's position is also its index in NameTables::namespaceElements. The row without a prefix
// must stay first, because index 0 serves names with no colon and prefixes that are not known.
constexpr Namespace kNamespaces[] = {
    {u"", u"urn:w3-org-ns:HTML", kUnprefixedElements},
    {u"a", u"urn:schemas-microsoft-com:office:access"},
    {u"dt", u"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"},
    {u"o", u"urn:schemas-microsoft-com:office:office", kOfficeElements},
    {u"p", u"urn:schemas-microsoft-com:office:powerpoint"},
    {u"rs", u"urn:schemas-microsoft-com:rowset"},
    {u"rsSchema", u"rowset urn:RowsetSchema"},
    {u"s", u"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882"},
    {u"v", u"urn:schemas-microsoft-com:vml", kVmlElements},
    {u"w", u"urn:schemas-microsoft-com:office:word"},
    {u"x", u"urn:schemas-microsoft-com:office:excel", kExcelElements},
    {u"st1", u"urn:schemas-microsoft-com:office:smarttags", kSmartTagElements},
};

struct NameTables {
    NameTables() {
        for (size_t i = 0; i < std::size(kNamespaces); ++i)
            namespaceElements[i].Assign(kNamespaces[i].elements);
    }

    KeywordMap attributes{kAttributes};
    KeywordMap elements{kElements};
    KeywordMap namespaceElements[std::size(kNamespaces)];
};

std::unique_ptr<const NameTables> tables;
// The calls and holds that have not ended yet.
size_t holds = 0;

// Nothing locks here and a first lookup writes `tables`, so a hold must be in place before other
// threads look names up.
const NameTables& Tables() {
    if (!tables)
        tables = std::make_unique<NameTables>();
    return *tables;
}

// A prefix that is not known counts as none.
size_t NamespaceOfPrefix(WStringView prefix) {
    for (size_t i = 0; i < std::size(kNamespaces); ++i) {
        if (EqualsNoCase(prefix, kNamespaces[i].prefix))
            return i;
    }
    return 0;
}

const char16_t* OrUnknown(const char16_t* name) {
    return name ? name : kUnknownName;
}

}  // namespace

void BuildNameTables() {
    VmlInConditionalComments = true;
    HoldNameTables();
}

void FreeNameTables() {
    ReleaseNameTables();
}

void HoldNameTables() {
    // Built before the count goes up: if building throws, no hold is left behind, and the
    // destructor of NameTablesHold does not run either.
    Tables();
    ++holds;
}

void ReleaseNameTables() {
    // The test for zero keeps the unsigned count from wrapping, and still frees tables that a
    // lookup built without a hold. With two nested calls the count goes 2, 1, 0, and only the
    // outer release frees.
    if (holds == 0 || --holds == 0)
        tables.reset();
}

Attr GetAttributeId(WStringView name) {
    return Tables().attributes.FindIdNoCase(name, Attr::None);
}

RFNodeID GetElementId(WStringView name) {
    return Tables().elements.FindIdNoCase(name, RFNodeID::None);
}

RFNodeID GetQualifiedElementId(WStringView name) {
    const size_t colon = name.find(':');
    const bool prefixed = colon != name.npos;
    // "st1:chsdate" splits at index 3, its prefix selects row 11, and "chsdate" gives ChsDate. An
    // unknown prefix falls back to row 0, so "foo:xml" gives Xml.
    const KeywordMap& elements = Tables().namespaceElements[prefixed ? NamespaceOfPrefix(name.substr(0, colon)) : 0];
    return elements.FindIdNoCase(prefixed ? name.substr(colon + 1) : name, RFNodeID::None);
}

const char16_t* GetAttributeName(Attr id) {
    return OrUnknown(Tables().attributes.NameOfId(static_cast<int>(id)));
}

const char16_t* FindAttributeName(Attr id) {
    // The first row with the id, as in the table.
    for (const KeywordRow& row : kAttributes) {
        if (row.id == static_cast<int>(id))
            return row.name.data();
    }
    return kUnknownName;
}

const char16_t* GetElementName(RFNodeID id) {
    return OrUnknown(Tables().elements.NameOfId(static_cast<int>(id)));
}

const char16_t* GetNamespacedElementName(RFNodeID id) {
    // Searched in the order of kNamespaces, and the first match wins. The name comes back without
    // its prefix: ChsDate gives "chsdate".
    for (const KeywordMap& elements : Tables().namespaceElements) {
        if (const char16_t* name = elements.NameOfId(static_cast<int>(id)))
            return name;
    }
    return kUnknownName;
}
