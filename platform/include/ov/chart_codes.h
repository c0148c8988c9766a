// The codes and colour words that the host's chart objects take.
#pragma once

#include <cstdint>

namespace ov {

enum class ChartType : int32_t { Area = 1, Bar, Column, Doughnut, Line, Pie, Radar, Scatter, Bubble };

// The bits of a subtype code. With none set, a type has its plain form: clustered, with lines and markers, filled.
namespace ChartSubtype {
constexpr uint32_t kPlain = 0;
constexpr uint32_t kStacked = 0x1;
constexpr uint32_t kPercentStacked = 0x2;
constexpr uint32_t kBarOfPie = 0x4;
constexpr uint32_t kPieOfPie = 0x8;
constexpr uint32_t kUnfilled = 0x80;
constexpr uint32_t kNoLine = 0x10000;
constexpr uint32_t kNoMarkers = 0x20000;
constexpr uint32_t kSmooth = 0x80000;
constexpr uint32_t kExploded = 0x100000;
constexpr uint32_t kBubble3D = 0x200000;
}  // namespace ChartSubtype

enum class ChartBlanks : int32_t { NotPlotted = 1, Zero, Interpolated };
enum class BubbleSizeMeaning : int32_t { Area = 1, Width };
enum class PieSplitType : int32_t { Position = 1, Value, Percent, Custom };

enum class LegendPlacementX : int32_t { Left = 0, Right = 1, Center = 3 };
enum class LegendPlacementY : int32_t { Top = 0, Bottom = 1, Center = 3 };

enum class AxisGroupId : int32_t { Primary = 1, Secondary };
enum class AxisType : int32_t { Category = 1, Value, Series };
enum class AxisCategoryType : int32_t { Automatic = -4105, Category = 2, TimeScale = 3 };
enum class AxisScaleType : int32_t { Linear = -4132, Logarithmic = -4133 };
enum class AxisCrossing : int32_t { Automatic = -4104, Maximum = 2, Minimum = 4 };
enum class TimeUnit : int32_t { Days, Months, Years };
enum class TickMark : int32_t { None = -4142, Inside = 2, Outside, Cross };
enum class TickLabelPosition : int32_t { None = -4142, Low = -4134, High = -4127, NextToAxis = 4 };
enum class DisplayUnit : int32_t {
    None = -4142,
    Trillions = -10,
    Billions,
    HundredMillions,
    TenMillions,
    Millions,
    HundredThousands,
    TenThousands,
    Thousands,
    Hundreds,
};

enum class MarkerStyle : int32_t { None, Square, Diamond, Triangle, X, Star, Dot, Dash, Circle, Plus };
enum class ErrorBarDirection : int32_t { X = 1, Y };
enum class ErrorBarInclude : int32_t { None, Plus, Minus, Both };
enum class ErrorBarType : int32_t {
    StandardDeviation = -4155,
    Custom = -4114,
    FixedValue = 1,
    Percentage = 2,
    StandardError = 4,
};
enum class ErrorBarSide : int32_t { YPlus, YMinus, XPlus, XMinus };
enum class TrendlineType : int32_t {
    Logarithmic = -4133,
    Linear = -4132,
    MovingAverage = 0,
    Polynomial = 3,
    Power,
    Exponential,
};
enum class DataLabelPosition : int32_t {
    Above,
    Below,
    Center,
    Left,
    Right,
    OutsideEnd,
    InsideEnd,
    InsideBase,
    BestFit
};

// The codes that leave the alignment, reading order and orientation of a label or title to the host.
constexpr int32_t kChartDefaultAlignment = 0;
constexpr int32_t kChartContextReadingOrder = 0;
constexpr int32_t kChartAutomaticOrientation = -4105;

enum class ChartLineStyle : int32_t { None, Solid, Dash, Dot, DashDot, DashDotDot, Grey50, Grey75, Grey25 };
enum class ChartFontBackground : int32_t { Automatic = 1, Transparent, Opaque };
enum class GradientStyle : int32_t { Horizontal, Vertical, DiagonalUp, DiagonalDown, FromCorner, FromCenter = 6 };

// A chart's colour index is 1 to 56 into its palette, or one of these three.
namespace ChartColorIndex {
constexpr int32_t kFirst = 1;
constexpr int32_t kLast = 56;
constexpr int32_t kNeutral = 253;
constexpr int32_t kNone = 254;
constexpr int32_t kAutomatic = 255;
}  // namespace ChartColorIndex

// Chart operations differ in the byte order of their colours. Each order is a type of its own, so none can be mistaken.

// 0xFFRRGGBB, as in the palette. A word whose top byte is 0 stands for no colour.
struct ChartArgb {
    uint32_t word;
};

// 0xFFBBGGRR: an opaque COLORREF.
struct ChartAbgr {
    uint32_t word;
};

// 0x00RRGGBB.
struct ChartRgb {
    uint32_t word;
};

struct ChartGradientStop {
    ChartArgb color;
    float position;  // 0.0 to 1.0
};

}  // namespace ov
