// The codes that the keyword properties of a shape take.
#pragma once

#include <cstdint>

namespace ov::shape {

enum class FillType : int32_t { Solid, Pattern, Texture, Picture, RadialGradient = 5, Gradient = 7 };

// Where a fill's second colour comes from, as a drawing stream says it. A shape's property has the two numbers the
// other way round; numbers from 0 on are preset gradients in both.
enum class FillPreset : int32_t { OneColor = -2, TwoColors = -1 };

enum class LineStyle : int32_t {
    Single = 256,
    ThinThin = 512,
    Triple = 768,
    ThickThin = 1024,
    ThinThick = 1280,
    ThickBetweenThin = 1536,
};

enum class DashStyle : int32_t { Solid, Dot = 2, DashDot = 3, Dash = 6, LongDash = 7, LongDashDot = 9, LongDashDotDot };
enum class EndCap : int32_t { Round, Square, Flat };
enum class ArrowHead : int32_t { None, Block, Classic, Diamond, Oval, Open };
enum class ArrowSize : int32_t { Small = 2, Medium = 3, Large = 5 };
enum class ConnectorType : int32_t { Straight, Elbow, Curved, None };
enum class ShadowType : int32_t { Single, Double, Emboss, Perspective };
enum class RenderMode : int32_t { Solid, WireFrame, BoundingBox };
enum class EffectAlign : int32_t { Stretch, Center, Left, Right, LetterJustify, WordJustify };
enum class ColorMode : int32_t { Bilevel = 1, GrayBilevel };

// As a drawing stream says it.
enum class TextFlow : int32_t { Horizontal = 0, Vertical = 2, TopToBottom = 5 };

// The bit of a picture's flags that says its name is the address of a linked file.
inline constexpr int32_t kLinkedPicture = 0x8;

// The high byte of a path's segment word. The low bits count segments, which take their points from the vertices.
enum class PathCode : uint8_t {
    LineTo = 0x00,
    CurveTo = 0x20,
    MoveTo = 0x40,
    Close = 0x60,
    End = 0x80,
    // From here on the count has eight bits.
    AngleEllipseTo = 0xA1,
    AngleEllipse,
    ArcTo,
    Arc,
    ClockwiseArcTo,
    ClockwiseArc,
    QuadrantX,
    QuadrantY,
    QuadraticCurve,
    NoFill,
    NoStroke,
    // Hints on how an editor treats the next vertex.
    AutoLine,
    AutoCurve,
    CornerLine,
    CornerCurve,
    SmoothLine,
    SmoothCurve,
    SymmetricLine,
    SymmetricCurve,
    Freeform,
};

constexpr uint16_t SegmentWord(PathCode code, int count = 0) {
    return static_cast<uint16_t>(static_cast<int>(code) << 8 | count);
}

}  // namespace ov::shape
