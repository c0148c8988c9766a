/*
 * Spreads a shape's attribute bag over its properties, one nested set at a time.
 * ImportPropertySets walks kSets and hands each set it finds to a function; sets that fit a table
 * go through _TPropImp, whose Import sets table rows directly and calls OnUnmapped for the rest.
 * The subclasses here override OnUnmapped for texts, paths, nested sets and diagram roles. An id
 * with a row never reaches OnUnmapped, so an attribute that a subclass handles must stay out of
 * its table.
 */
#include "import/drawing/shapes/properties/property_sets.h"

#include <cstring>

#include "import/drawing/shapes/properties/fill_and_line.h"
#include "import/drawing/shapes/properties/ink_strokes.h"
#include "import/drawing/shapes/properties/picture_sets.h"
#include "import/drawing/shapes/properties/property_tables.h"
#include "import/drawing/shapes/stream/data_keeper.h"
#include "ov/shape_codes.h"

namespace pres::dgio {
namespace {

using KShapeShadowImpl = TableImporter<kShadowRows>;
using KShape3DImpl = TableImporter<kExtrusionRows>;
using KShapeAdjustImpl = TableImporter<kAdjustRows>;
using KShapeCalloutImpl = TableImporter<kCalloutRows>;
using KShapeLockImpl = TableImporter<kLockRows>;

// A long text may come in pieces, one entry after another.
class KShapeGeoTextImp final : public _TPropImp {
public:
    explicit KShapeGeoTextImp(const PropertyTarget& target) : _TPropImp(target, kTextEffectRows) {}

private:
    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        const std::optional<WString> piece = id == Id::Text || id == Id::EffectFont ? TextOf(value) : std::nullopt;
        if (!piece)
            return;
        // A piece with the same id as the last one is appended, and a change of id starts afresh:
        // Text "ab" then Text "cd" sets "ab", then "abcd". An entry with a table row between two
        // pieces does not disturb this, as it never gets here.
        if (std::exchange(lastTextId_, id) != id)
            text_.clear();
        text_ += *piece;
        SetShapeText(target_.shape, id == Id::Text ? Property::EffectText : Property::EffectFont, text_);
    }

    WString text_;
    uint32_t lastTextId_ = 0;
};

// Steps through the block in 16-bit words, looking for the one that SegmentWord makes of Close and
// 1. An odd last byte is ignored, and memcmp makes no demand on the block's alignment.
bool ClosesOutline(const void* segments) {
    constexpr uint16_t kClose = ov::shape::SegmentWord(ov::shape::PathCode::Close, 1);
    for (auto rest = SharedBlockBytes(segments); rest.size() >= sizeof kClose; rest = rest.subspan(sizeof kClose)) {
        if (std::memcmp(rest.data(), &kClose, sizeof kClose) == 0)
            return true;
    }
    return false;
}

class KShapeGeometryImpl final : public _TPropImp {
public:
    explicit KShapeGeometryImpl(const PropertyTarget& target) : _TPropImp(target, kGeometryRows) {}

private:
    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        if (id == Id::AdjustValues)
            KShapeAdjustImpl(target_).ImportNested(value);
        else if (const KComPtr<IIOPropBag> path = BagOf(value); path && id == Id::Path)
            ImportPath(*path);
    }

    void ImportPath(IIOPropBag& path) {
        static constexpr std::pair<uint32_t, Property> kBuffers[] = {
            {Id::PathVertices, Property::Vertices},
            {Id::PathSegments, Property::Segments},
            {Id::PathConnectorVertices, Property::ConnectorVertices},
            {Id::PathConnectionAngles, Property::ConnectionAngles},
            {Id::PathTextRectangles, Property::TextRectangles},
            {Id::PathHandles, Property::Handles},
            {Id::PathGuides, Property::Guides},
        };
        // Buffers missing from the path leave their properties as they were, since SetShapeBuffer
        // ignores null.
        for (const auto& [id, property] : kBuffers)
            SetShapeBuffer(target_.shape, property, KeptData(FindValue(path, id)));

        const void* segments = KeptData(FindValue(path, Id::PathSegments));
        // The null check stands first because ClosesOutline measures the block. The false set here
        // overrides an ArrowheadsAllowed from the line set, which has run by now.
        if (segments && KindOf(target_.shape) == ov::ShapeKind::Custom && ClosesOutline(segments))
            SetShapeInt(target_.shape, Property::ArrowheadsAllowed, false);
    }
};

class KTextBoxPropImp final : public _TPropImp {
public:
    explicit KTextBoxPropImp(const PropertyTarget& target) : _TPropImp(target, kTextBoxRows) {}

private:
    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        if (id == Id::Margins)
            TableImporter<kTextMarginRows>(target_).ImportNested(value);
    }
};

void ImportTextBoxValues(IIOPropBag& set, const PropertyTarget& target) {
    // The text boxes of a page have no numbers, and any number but 0 gets the shape a text box.
    constexpr int32_t kUnnumberedText = 1;
    KTextBoxPropImp(target).Import(set);
    // Sent after the import, once the set's own values are on the shape, and sent even when the
    // set has no TextId.
    target.adaptor.OnShapeValue(Id::TextId, FindInt(set, Id::TextId).value_or(kUnnumberedText), &target.shape);
}

// Whether a shape of this role is one of the nodes of such a diagram, rather than a label or a line between them.
bool IsDiagramNode(int32_t diagramKind, int32_t role) {
    enum Kind { Organization = 1, Radial, Cycle, Stacked, Venn, Target };
    enum Role { PlainNode = 0, Ring = 5, NoRole = 4095 };
    // The same role can count in one diagram and not in another: role 5 is a node in kinds 5 and 6
    // but not in 2 and 3, while in 1 and 4 each role except 4095 is one.
    switch (diagramKind) {
    case Organization:
    case Stacked:
        return role != NoRole;
    case Radial:
    case Cycle:
        return role == PlainNode;
    case Venn:
    case Target:
        return role == Ring;
    default:
        return false;
    }
}

class KDgmNodeProp final : public _TPropImp {
public:
    explicit KDgmNodeProp(const PropertyTarget& target) : _TPropImp(target, kDiagramNodeRows) {}

private:
    void OnUnmapped(uint32_t id, const VARIANT* value) override {
        if (id != Id::DiagramNodeKind)
            return;
        const int32_t role = VariantToInt(value);
        SetShapeInt(target_.shape, Property::DiagramNodeKind, role);
        // The role is stored in any case, but marking needs a shape that offers IKShapeContent and
        // a fitting group kind in the target.
        const auto content = Query<IKShapeContent>(&target_.shape);
        if (content && IsDiagramNode(target_.groupKind, role))
            content->MarkDiagramNode();
    }
};

struct SetImporter {
    uint32_t setId;
    void (*import)(IIOPropBag&, const PropertyTarget&);
};

// The order of the rows is the order of import, whatever order the bag has. Geometry must stay
// after Line, or the line set could undo the arrowhead ban in ImportPath.
constexpr SetImporter kSets[] = {
    {Id::Fill, ImportFillSet},
    {Id::Line, ImportLineSet},
    {Id::Shadow, ImportWith<KShapeShadowImpl>},
    {Id::TextEffect, ImportWith<KShapeGeoTextImp>},
    {Id::Extrusion, ImportWith<KShape3DImpl>},
    {Id::Geometry, ImportWith<KShapeGeometryImpl>},
    {Id::Ink, ImportInkSet},
    {Id::Callout, ImportWith<KShapeCalloutImpl>},
    {Id::Lock, ImportWith<KShapeLockImpl>},
    {Id::Picture, ImportPictureSet},
    {Id::EmbeddedObject, ImportEmbeddedObjectSet},
    {Id::Diagram, ImportWith<KDgmNodeProp>},
    {Id::TextBoxValues, ImportTextBoxValues},
    {Id::KeptDataList, ImportKeptDataList},
};

}  // namespace

void ImportPropertySets(IIOPropBag& attributes, const PropertyTarget& target) {
    for (const SetImporter& importer : kSets) {
        if (const KComPtr<IIOPropBag> set = FindSet(attributes, importer.setId))
            importer.import(*set, target);
    }
}

}  // namespace pres::dgio
