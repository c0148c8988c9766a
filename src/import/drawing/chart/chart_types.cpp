/*
 * Turns the type and the two subtype texts of a graph into the host's chart type and its subtype
 * flags. FindGraphType picks the row of the type, which brings the table of the subtypes that this
 * type knows, and looks up the two texts joined in either order. An unknown type reads as a column
 * chart and an unknown subtype as a plain one.
 */
#include "import/drawing/chart/chart_types.h"

#include "import/drawing/chart/keywords.h"

namespace chart {
namespace {

using ov::ChartType;
using namespace ov::ChartSubtype;
using Subtype = Keyword<uint32_t>;

// Columns and bars share their subtypes.
constexpr Subtype kBarSubtypes[] = {
    {u"100% Stacked", kPercentStacked},
    {u"100% Stacked3D", kPercentStacked},
    {u"100% StackedCone", kPercentStacked},
    {u"100% StackedCylinder", kPercentStacked},
    {u"100% StackedPyramid", kPercentStacked},
    {u"Clustered100% Stacked", kPercentStacked},
    {u"3DStacked", kStacked},
    {u"ClusteredStacked", kStacked},
    {u"Stacked", kStacked},
    {u"StackedCone", kStacked},
    {u"StackedCylinder", kStacked},
    {u"StackedPyramid", kStacked},
    {u"3D", kPlain},
    {u"3DCylinder", kPlain},
    {u"3DPyramid", kPlain},
    {u"Clustered", kPlain},
    {u"Clustered3D", kPlain},
    {u"ClusteredCone", kPlain},
    {u"ClusteredCylinder", kPlain},
    {u"ClusteredPyramid", kPlain},
    {u"Cone3D", kPlain},
};

constexpr Subtype kPieSubtypes[] = {
    {u"Exploded", kExploded}, {u"Exploded3D", kExploded}, {u"Of Bar", kBarOfPie},
    {u"Of Pie", kPieOfPie},   {u"Standard", kPlain},      {u"Standard3D", kPlain},
};

// The names without "Marker" are the ones that need a flag: "Stacked" gives kStacked | kNoMarkers,
// while "StackedMarker" gives kStacked alone. "Standard3D" is the exception and stays plain.
constexpr Subtype kLineSubtypes[] = {
    {u"100% Stacked", kPercentStacked | kNoMarkers},
    {u"100% StackedMarker", kPercentStacked},
    {u"Stacked", kStacked | kNoMarkers},
    {u"StackedMarker", kStacked},
    {u"Standard", kNoMarkers},
    {u"Standard3D", kPlain},
    {u"StandardMarker", kPlain},
};

constexpr Subtype kAreaSubtypes[] = {
    {u"100% Stacked", kPercentStacked},
    {u"100% Stacked3D", kPercentStacked},
    {u"Stacked", kStacked},
    {u"Stacked3D", kStacked},
    {u"Standard", kPlain},
    {u"Standard3D", kPlain},
};

// Plain means a line with markers, so "Marker" has to take away the line and "Line" the markers.
constexpr Subtype kScatterSubtypes[] = {
    {u"Line", kNoMarkers},      {u"Marker", kNoLine},    {u"Smooth", kSmooth | kNoMarkers},
    {u"SmoothMarker", kSmooth}, {u"LineMarker", kPlain},
};

constexpr Subtype kBubbleSubtypes[] = {
    {u"Standard3D", kBubble3D},
    {u"Standard", kPlain},
};

constexpr Subtype kDoughnutSubtypes[] = {
    {u"Exploded", kExploded},
    {u"Standard", kPlain},
};

// The filled radar is the plain one here; the others carry kUnfilled.
constexpr Subtype kRadarSubtypes[] = {
    {u"Standard", kUnfilled | kNoMarkers},
    {u"StandardMarker", kUnfilled},
    {u"MarkerStandard", kUnfilled},
    {u"Filled", kPlain},
};

struct TypeRow {
    ChartType type;
    std::span<const Subtype> subtypes;
};

constexpr Keyword<TypeRow> kTypeRows[] = {
    {u"Column", {ChartType::Column, kBarSubtypes}},    {u"Bar", {ChartType::Bar, kBarSubtypes}},
    {u"Pie", {ChartType::Pie, kPieSubtypes}},          {u"Line", {ChartType::Line, kLineSubtypes}},
    {u"Area", {ChartType::Area, kAreaSubtypes}},       {u"Scatter", {ChartType::Scatter, kScatterSubtypes}},
    {u"Bubble", {ChartType::Bubble, kBubbleSubtypes}}, {u"Doughnut", {ChartType::Doughnut, kDoughnutSubtypes}},
    {u"Radar", {ChartType::Radar, kRadarSubtypes}},
};

// The fallback row has no subtypes, so an unknown type becomes a plain column whatever its subtype
// texts say.
constexpr KeywordTable<TypeRow> kTypes = {kTypeRows, {ChartType::Column, {}}};

}  // namespace

GraphType FindGraphType(WStringView type, WStringView firstSubtype, WStringView secondSubtype) {
    const TypeRow row = kTypes.Find(type);
    const KeywordTable<uint32_t> subtypes = {row.subtypes, kPlain};
    // Looked up first because it serves as the fallback for the written order, which wins when
    // both are known. For a column with "Stacked" and "Clustered", "StackedClustered" is not in
    // the table, but the reversed "ClusteredStacked" is and gives kStacked. With one text empty,
    // both orders are the same.
    const uint32_t reversed = subtypes.Find(WString(secondSubtype).append(firstSubtype));
    return {row.type, subtypes.Find(WString(firstSubtype).append(secondSubtype), reversed)};
}

}  // namespace chart
