#include <array>

#include "base/values/numbers.h"
#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_helper.h"
#include "import/drawing/vml/vml_keywords.h"

namespace vml {
namespace {

// The one, two or three numbers of an attribute. A reader changes those that its text gives.
using Values = std::array<int32_t, 3>;

void ReadOn(WStringView text, Values& values) {
    values[0] = !text.starts_with(u'f');
}

void ReadFixed(WStringView text, Values& values) {
    values[0] = ParseFixed16(text);
}

void ReadWhole(WStringView text, Values& values) {
    values[0] = ParseFixed16(text) / kFixedOne;
}

void ReadDepth(WStringView text, Values& values) {
    if (const VmlLength depth = ParseVmlLength(text); depth.IsValid())
        values[0] = LengthToEmu(depth);
}

void ReadFixedPair(WStringView text, Values& values) {
    ParseVectorToFixed(text, values[0], values[1]);
}

void ReadPoint(WStringView text, Values& values) {
    ParseVector3ToEmu(text, values[0], values[1], values[2]);
}

void ReadDirection(WStringView text, Values& values) {
    ParseIntVector(text, values[0], values[1], values[2]);
}

void ReadRenderMode(WStringView text, Values& values) {
    values[0] = IsWireFrame(text);
}

void ReadParallel(WStringView text, Values& values) {
    values[0] = !EqualsNoCase(text, u"perspective");
}

struct ExtrusionRow {
    std::array<uint32_t, 3> items;  // those not in use are 0
    Values defaults;
    Attr attribute = Attr::None;
    void (*read)(WStringView, Values&) = nullptr;
};

// The host has no defaults of its own for these, so every item is written.
constexpr ExtrusionRow kRows[] = {
    {{Id::On}, {true}, Attr::On, ReadOn},
    {{Id::OriginX, Id::OriginY}, {kFixedOne / 2, -kFixedOne / 2}, Attr::ViewpointOrigin, ReadFixedPair},
    {{Id::ViewpointX, Id::ViewpointY, Id::ViewpointZ}, {1250000, -1250000, 9000000}, Attr::Viewpoint, ReadPoint},
    {{Id::SkewAngle}, {-135 * kFixedOne}, Attr::SkewAngle, ReadFixed},
    {{Id::SkewAmount}, {50}, Attr::SkewAmt, ReadWhole},
    {{Id::RotationAngleX, Id::RotationAngleY}, {0, 0}, Attr::RotationAngle, ReadFixedPair},
    {{Id::BackDepth}, {36 * kEmuPerPoint}, Attr::BackDepth, ReadDepth},
    {{Id::ForeDepth}, {0}, Attr::ForeDepth, ReadDepth},
    {{Id::Brightness}, {20000}, Attr::Brightness, ReadFixed},
    {{Id::LightLevel}, {38000}, Attr::LightLevel, ReadFixed},
    {{Id::SecondLightLevel}, {38000}, Attr::LightLevel2, ReadFixed},
    {{Id::LightX, Id::LightY, Id::LightZ}, {50000, 0, 10000}, Attr::LightPosition, ReadDirection},
    {{Id::SecondLightX, Id::SecondLightY, Id::SecondLightZ}, {-50000, 0, 10000}, Attr::LightPosition2, ReadDirection},
    {{Id::RenderMode}, {0}, Attr::Render, ReadRenderMode},
    {{Id::Specularity}, {0}, Attr::Specularity, ReadFixed},
    {{Id::Diffusity}, {kFixedOne}, Attr::Diffusity, ReadFixed},
    {{Id::Metallic, Id::UseExtrusionColor, Id::ExtrusionAllowed}, {false, false, true}},
    {{Id::Parallel}, {true}, Attr::Type, ReadParallel},
};

}  // namespace

void ImportExtrusion(VmlShape& shape) {
    const HtmlNode* extrusion = ChildOf(&shape.element, Vml::Extrusion);
    if (!extrusion)
        extrusion = ChildOf(&shape.element, Office::Extrusion);
    if (!extrusion)
        return;
    KAttributes& set = shape.propertySets.NewAttributeSet();
    for (const ExtrusionRow& row : kRows) {
        Values values = row.defaults;
        if (const auto text = AttributeOf(extrusion, row.attribute); text && row.read)
            row.read(*text, values);
        for (size_t i = 0; i < row.items.size() && row.items[i] != 0; ++i)
            set.SetInt(row.items[i], values[i]);
    }
    shape.Attach(Id::Extrusion, set);
}

}  // namespace vml
