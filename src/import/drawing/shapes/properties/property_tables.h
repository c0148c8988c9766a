// Which attribute of a set becomes which property of the shape.
#pragma once

#include "import/drawing/shapes/properties/property_importer.h"

namespace pres::dgio {

using Id = DrawingSchemaId;
using Property = ShapePropertyId;

// Id::On, Id::Kind, Id::Color and Id::Opacity recur in other tables with other targets, so a row
// has meaning only within its own set: On is Stroked here and Filled in kFillRows.
// ArrowheadsAllowed is also written by KShapeGeometryImpl, which turns it off for a custom shape
// with a closed outline.
inline constexpr PropertyRow kLineRows[] = {
    {Id::LineAllowed, Property::LineAllowed},
    {Id::On, Property::Stroked},
    {Id::LineStyle, Property::LineStyle, KeepStepOf256},
    {Id::LineDash, Property::LineDash, KeepIn0To10},
    {Id::Color, Property::LineColor},
    {Id::BackColor, Property::LineBackColor},
    {Id::Opacity, Property::LineOpacity},
    {Id::Kind, Property::LineKind, KeepIn0_1_10_11},
    {Id::Width, Property::LineWidth},
    {Id::LineInset, Property::LineInset},
    {Id::LineEndCap, Property::LineEndCap, KeepIn0To2Else2},
    {Id::LinePatterned, Property::LinePatterned},
    {Id::ArrowheadsAllowed, Property::ArrowheadsAllowed},
    {Id::FillAngle, Property::LineAngle, ThousandthsToFixed},
    {Id::LineJoin, Property::LineJoin, RotateZeroOneTwo},
};

// Start and end rows run in parallel with the same converters, so a change to what one end accepts
// belongs in the other too.
inline constexpr PropertyRow kArrowRows[] = {
    {Id::StartArrow, Property::StartArrow, KeepIn0To9},
    {Id::StartArrowWidth, Property::StartArrowWidth, KeepIn235},
    {Id::StartArrowLength, Property::StartArrowLength, KeepIn235},
    {Id::EndArrow, Property::EndArrow, KeepIn0To9},
    {Id::EndArrowWidth, Property::EndArrowWidth, KeepIn235},
    {Id::EndArrowLength, Property::EndArrowLength, KeepIn235},
};

// TableImporter looks rows up by attribute id: their order here has no effect, and an attribute
// without a row is dropped. OriginX and OriginY become the shadow's origin here, but the
// viewpoint's origin in kExtrusionRows.
inline constexpr PropertyRow kShadowRows[] = {
    {Id::ShadowAllowed, Property::ShadowAllowed},
    {Id::On, Property::Shadowed},
    {Id::Kind, Property::ShadowKind, KeepIn0To3},
    {Id::Color, Property::ShadowColor},
    {Id::ShadowHighlight, Property::ShadowHighlight},
    {Id::Opacity, Property::ShadowOpacity},
    {Id::ShadowOffsetX, Property::ShadowOffsetX},
    {Id::ShadowOffsetY, Property::ShadowOffsetY},
    {Id::ShadowSecondOffsetX, Property::ShadowSecondOffsetX},
    {Id::ShadowSecondOffsetY, Property::ShadowSecondOffsetY},
    {Id::ShadowPerspectiveX, Property::ShadowPerspectiveX},
    {Id::ShadowPerspectiveY, Property::ShadowPerspectiveY},
    {Id::ShadowScaleXToX, Property::ShadowScaleXToX},
    {Id::ShadowScaleYToX, Property::ShadowScaleYToX},
    {Id::ShadowScaleXToY, Property::ShadowScaleXToY},
    {Id::ShadowScaleYToY, Property::ShadowScaleYToY},
    {Id::OriginX, Property::ShadowOriginX},
    {Id::OriginY, Property::ShadowOriginY},
    {Id::ShadowObscured, Property::ShadowObscured},
};

// Each light has a level and three coordinates of its own: LightLevel with LightX to LightZ,
// SecondLightLevel with SecondLightX to SecondLightZ. RenderMode alone names a converter; the
// other rows take the number as VariantToInt gives it.
inline constexpr PropertyRow kExtrusionRows[] = {
    {Id::ExtrusionAllowed, Property::ExtrusionAllowed},
    {Id::On, Property::Extruded},
    {Id::RotationAxisX, Property::RotationAxisX},
    {Id::RotationAxisY, Property::RotationAxisY},
    {Id::RotationAxisZ, Property::RotationAxisZ},
    {Id::OriginX, Property::ViewpointOriginX},
    {Id::OriginY, Property::ViewpointOriginY},
    {Id::ViewpointX, Property::ViewpointX},
    {Id::ViewpointY, Property::ViewpointY},
    {Id::ViewpointZ, Property::ViewpointZ},
    {Id::SkewAngle, Property::SkewAngle},
    {Id::SkewAmount, Property::SkewAmount},
    {Id::Parallel, Property::Parallel},
    {Id::RotationAngleX, Property::RotationAngleX},
    {Id::RotationAngleY, Property::RotationAngleY},
    {Id::BackDepth, Property::BackDepth},
    {Id::ForeDepth, Property::ForeDepth},
    {Id::Brightness, Property::Brightness},
    {Id::LightLevel, Property::LightLevel},
    {Id::SecondLightLevel, Property::SecondLightLevel},
    {Id::LightX, Property::LightX},
    {Id::LightY, Property::LightY},
    {Id::LightZ, Property::LightZ},
    {Id::SecondLightX, Property::SecondLightX},
    {Id::SecondLightY, Property::SecondLightY},
    {Id::SecondLightZ, Property::SecondLightZ},
    {Id::RenderMode, Property::RenderMode, KeepIn0To2},
    {Id::Specularity, Property::Specularity},
    {Id::Diffusity, Property::Diffusity},
    {Id::Metallic, Property::Metallic},
    {Id::UseExtrusionColor, Property::UseExtrusionColor},
};

// Id::Margins has no row because its value is a nested set: KTextBoxPropImp gets it through
// OnUnmapped and reads it with kTextMarginRows. A row here would cut that path off. TextId is
// stored as a property, and ImportTextBoxValues reads it once more to report it to the adaptor.
inline constexpr PropertyRow kTextBoxRows[] = {
    {Id::TextAnchor, Property::TextAnchor, ConvertTextBoxValue3},
    {Id::TextId, Property::TextId},
    {Id::TextFlow, Property::TextFlow, ConvertTextBoxValue7},
    {Id::FitShapeToText, Property::FitShapeToText},
    {Id::AutoTextMargins, Property::AutoTextMargins},
    {Id::TextWrap, Property::TextWrap, KeepIn0To4},
    {Id::TextFontRotation, Property::TextFontRotation},
    {Id::RotateTextWithShape, Property::RotateTextWithShape},
    {Id::HasText, Property::HasText},
    {Id::TextDirection, Property::TextDirection},
};

// The last four rows name properties that the picture set writes too, and kSets runs the picture
// set after the fill set. FillAngle shares its converter with the line's angle, FillFocus with
// PictureGamma.
inline constexpr PropertyRow kFillRows[] = {
    {Id::FillPattern, Property::FillPattern},
    {Id::FillAllowed, Property::FillAllowed},
    {Id::On, Property::Filled},
    {Id::HitTest, Property::FillHitTest},
    {Id::FillUseRectangle, Property::FillUseRectangle},
    {Id::FillTexture, Property::FillTexture},
    {Id::Color, Property::FillColor},
    {Id::BackColor, Property::FillBackColor},
    {Id::FillPreset, Property::FillPreset, SwapMinusOneMinusTwo},
    {Id::Opacity, Property::FillOpacity},
    {Id::BackOpacity, Property::FillBackOpacity},
    {Id::FillAngle, Property::FillAngle, ThousandthsToFixed},
    {Id::FillFocus, Property::FillFocus, VariantPercentToFixed},
    {Id::FillFocusLeft, Property::FillFocusLeft},
    {Id::FillFocusTop, Property::FillFocusTop},
    {Id::FillFocusX, Property::FillFocusX},
    {Id::FillFocusY, Property::FillFocusY},
    {Id::FillShadeType, Property::FillShadeType},
    {Id::FillAlignToShape, Property::FillAlignToShape, IsOne},
    {Id::FillRotateWithShape, Property::FillRotateWithShape},
    {Id::PictureRecolor, Property::PictureRecolor},
    {Id::TileFlip, Property::FillTileFlip, KeepIn0To2},
    {Id::FillTileAlignment, Property::FillTileAlignment},
    {Id::PictureDuotoneDark, Property::PictureDuotoneDark},
    {Id::PictureDuotoneLight, Property::PictureDuotoneLight},
    {Id::PictureGain, Property::PictureGain},
    {Id::PictureBlackLevel, Property::PictureBlackLevel},
};

// Only the four bounds are plain numbers. AdjustValues and Path hold nested sets and must have no
// row here, since KShapeGeometryImpl handles them in OnUnmapped.
inline constexpr PropertyRow kGeometryRows[] = {
    {Id::GeometryLeft, Property::GeometryLeft},
    {Id::GeometryRight, Property::GeometryRight},
    {Id::GeometryTop, Property::GeometryTop},
    {Id::GeometryBottom, Property::GeometryBottom},
};

// The ids run on from FirstAdjustValue, counted from 0, while the properties count from 1:
// FirstAdjustValue + 2 sets Adjust3. FirstAdjustValue + 8 matches no row and is ignored. The rows
// apply to the set that the geometry holds under AdjustValues.
inline constexpr PropertyRow kAdjustRows[] = {
    {Id::FirstAdjustValue, Property::Adjust1},     {Id::FirstAdjustValue + 1, Property::Adjust2},
    {Id::FirstAdjustValue + 2, Property::Adjust3}, {Id::FirstAdjustValue + 3, Property::Adjust4},
    {Id::FirstAdjustValue + 4, Property::Adjust5}, {Id::FirstAdjustValue + 5, Property::Adjust6},
    {Id::FirstAdjustValue + 6, Property::Adjust7}, {Id::FirstAdjustValue + 7, Property::Adjust8},
};

// Text and EffectFont are left out because a row can carry only a 32-bit number; KShapeGeoTextImp
// joins their pieces in OnUnmapped. With a row, they would go through a converter and no text
// would be set.
inline constexpr PropertyRow kTextEffectRows[] = {
    {Id::EffectSize, Property::EffectSize, ClampTo80000To600000},
    {Id::EffectSpacing, Property::EffectSpacing},
    {Id::EffectAlign, Property::EffectAlign, KeepIn0To5},
    {Id::EffectReverse, Property::EffectReverse},
    {Id::On, Property::HasTextEffect},
    {Id::EffectRotateLetters, Property::EffectRotateLetters},
    {Id::EffectTight, Property::EffectTight},
    {Id::EffectFitShape, Property::EffectFitShape},
    {Id::EffectFitPath, Property::EffectFitPath},
    {Id::EffectSameLetterHeights, Property::EffectSameLetterHeights},
    {Id::EffectStretch, Property::EffectStretch},
    {Id::EffectBold, Property::EffectBold},
    {Id::EffectItalic, Property::EffectItalic},
    {Id::EffectUnderline, Property::EffectUnderline},
    {Id::EffectShadow, Property::EffectShadow},
    {Id::EffectSmallCaps, Property::EffectSmallCaps},
    {Id::EffectStrikethrough, Property::EffectStrikethrough},
};

// Id::Kind has a different converter in each of the tables for lines, shadows and callouts, so the
// rows cannot be swapped between them.
inline constexpr PropertyRow kCalloutRows[] = {
    {Id::On, Property::IsCallout},
    {Id::Kind, Property::CalloutKind, KeepIn1To4},
    {Id::CalloutGap, Property::CalloutGap},
    {Id::CalloutAngle, Property::CalloutAngle, KeepIn0To5},
    {Id::CalloutDrop, Property::CalloutDrop, KeepIn0To3},
    {Id::CalloutDropDistance, Property::CalloutDropDistance},
    {Id::CalloutLength, Property::CalloutLength},
    {Id::CalloutAccentBar, Property::CalloutAccentBar},
    {Id::CalloutTextBorder, Property::CalloutTextBorder},
    {Id::CalloutMinusX, Property::CalloutMinusX},
    {Id::CalloutMinusY, Property::CalloutMinusY},
    {Id::CalloutDropAuto, Property::CalloutDropAuto},
    {Id::CalloutLengthSpecified, Property::CalloutLengthSpecified},
};

// No row names a converter, so a lock is stored as the number that VariantToInt gives. Other
// attributes of the set are dropped, as TableImporter leaves OnUnmapped empty.
inline constexpr PropertyRow kLockRows[] = {
    {Id::LockAspectRatio, Property::LockAspectRatio}, {Id::LockRotation, Property::LockRotation},
    {Id::LockVertices, Property::LockVertices},       {Id::LockText, Property::LockText},
    {Id::LockGrouping, Property::LockGrouping},
};

// DiagramNodeKind is absent because it needs more than storing: KDgmNodeProp also decides by it
// whether to mark the shape as a node.
inline constexpr PropertyRow kDiagramNodeRows[] = {
    {Id::DiagramNodeLayout, Property::DiagramNodeLayout},
};

// Sets of four edges.

inline constexpr PropertyRow kLineRectRows[] = {
    {Id::EdgeLeft, Property::LineRectLeft},
    {Id::EdgeRight, Property::LineRectRight},
    {Id::EdgeTop, Property::LineRectTop},
    {Id::EdgeBottom, Property::LineRectBottom},
};

// Takes the same four edge ids as kLineRectRows, so only the set it is applied to tells a tile
// from a rectangle.
inline constexpr PropertyRow kLineTileRows[] = {
    {Id::EdgeLeft, Property::LineTileLeft},
    {Id::EdgeRight, Property::LineTileRight},
    {Id::EdgeTop, Property::LineTileTop},
    {Id::EdgeBottom, Property::LineTileBottom},
};

// EdgeLeft sets FillRectLeft here and FillTileLeft in kFillTileRows; the wrong table would compile
// and set the wrong property.
inline constexpr PropertyRow kFillRectRows[] = {
    {Id::EdgeLeft, Property::FillRectLeft},
    {Id::EdgeRight, Property::FillRectRight},
    {Id::EdgeTop, Property::FillRectTop},
    {Id::EdgeBottom, Property::FillRectBottom},
};

inline constexpr PropertyRow kFillTileRows[] = {
    {Id::EdgeLeft, Property::FillTileLeft},
    {Id::EdgeRight, Property::FillTileRight},
    {Id::EdgeTop, Property::FillTileTop},
    {Id::EdgeBottom, Property::FillTileBottom},
};

// Applied by KTextBoxPropImp to the set nested under Margins. An edge missing from that set leaves
// its margin as it was, since Import visits entries, not rows.
inline constexpr PropertyRow kTextMarginRows[] = {
    {Id::EdgeLeft, Property::TextMarginLeft},
    {Id::EdgeRight, Property::TextMarginRight},
    {Id::EdgeTop, Property::TextMarginTop},
    {Id::EdgeBottom, Property::TextMarginBottom},
};

}  // namespace pres::dgio
