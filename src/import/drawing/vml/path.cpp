#include "import/drawing/vml/path.h"

#include <span>
#include <tuple>

#include "base/values/numbers.h"
#include "import/drawing/vml/vml_helper.h"
#include "ov/shape_codes.h"

namespace vml {
namespace {

using ov::ShapePoint;
using ov::shape::PathCode;
using ov::shape::SegmentWord;

struct PathCommand {
    WStringView name;
    PathCode code;
    size_t pointsPerSegment = 0;
    bool relative = false;
};

// No name is the start of another.
constexpr PathCommand kCommands[] = {
    {u"m", PathCode::MoveTo, 1},
    {u"t", PathCode::MoveTo, 1, true},
    {u"l", PathCode::LineTo, 1},
    {u"r", PathCode::LineTo, 1, true},
    {u"c", PathCode::CurveTo, 3},
    {u"v", PathCode::CurveTo, 3, true},
    {u"x", PathCode::Close},
    {u"z", PathCode::Close},
    {u"e", PathCode::End},
    {u"nf", PathCode::NoFill},
    {u"ns", PathCode::NoStroke},
    {u"ae", PathCode::AngleEllipseTo, 3},
    {u"al", PathCode::AngleEllipse, 3},
    {u"at", PathCode::ArcTo, 1},
    {u"ar", PathCode::Arc, 1},
    {u"wa", PathCode::ClockwiseArcTo, 1},
    {u"wr", PathCode::ClockwiseArc, 1},
    {u"qx", PathCode::QuadrantX, 1},
    {u"qy", PathCode::QuadrantY, 1},
    {u"qb", PathCode::QuadraticCurve, 2},
    {u"ha", PathCode::AutoLine},
    {u"hb", PathCode::AutoCurve},
    {u"hc", PathCode::CornerLine},
    {u"hd", PathCode::CornerCurve},
    {u"he", PathCode::SmoothLine},
    {u"hf", PathCode::SmoothCurve},
    {u"hg", PathCode::SymmetricLine},
    {u"hh", PathCode::SymmetricCurve},
    {u"hi", PathCode::Freeform},
};

constexpr char16_t kFormulaReference = u'@';
constexpr size_t kLargestSegmentCount = 0xFFF;
constexpr size_t kLargestEscapeCount = 0xFF;

bool IsSeparator(char16_t c) {
    return c == u',' || c == u';';
}

bool IsLetter(char16_t c) {
    return IsAsciiLetter(c);
}

template <class Predicate>
void SkipUntil(WStringView& text, Predicate stop) {
    text.remove_prefix(std::find_if(text.begin(), text.end(), stop) - text.begin());
}

void SkipSpace(WStringView& text) {
    SkipUntil(text, [](char16_t c) { return !IsSpace(c); });
}

const PathCommand* ReadPathCommand(WStringView& text) {
    for (const PathCommand& command : kCommands) {
        if (StartsWithNoCase(text, command.name)) {
            text.remove_prefix(command.name.size());
            return &command;
        }
    }
    return nullptr;
}

// Reads one number with the separator behind it. A number that is left out is 0.
int32_t ParseSignedNumber(WStringView& text) {
    const NumberPrefix<double> number = ReadDoublePrefix(text);
    text.remove_prefix(number.length);
    SkipUntil(text, [](char16_t c) { return IsSpace(c) || IsSeparator(c) || IsLetter(c); });
    SkipSpace(text);
    if (!text.empty() && IsSeparator(text.front()))
        text.remove_prefix(1);
    SkipSpace(text);
    return Saturate<int32_t>(number.value);
}

// Reads up to the next command. A last number without a partner makes a point of its own.
void ParsePathNumbers(WStringView& text, std::vector<ShapePoint>& points) {
    const auto hasNumber = [&text] { return !text.empty() && !IsLetter(text.front()); };
    SkipSpace(text);
    while (hasNumber()) {
        const int32_t x = ParseSignedNumber(text);
        points.push_back({x, hasNumber() ? ParseSignedNumber(text) : 0});
    }
}

// Makes the points from `first` on absolute: each segment starts where the one before it ended.
void ResolveRelativePoints(std::span<ShapePoint> points, size_t first, size_t pointsPerSegment) {
    for (size_t i = first; i < points.size(); ++i) {
        const size_t segmentStart = i - (i - first) % pointsPerSegment;
        const ShapePoint origin = segmentStart > 0 ? points[segmentStart - 1] : ShapePoint{};
        points[i] = {SaturatingAdd(points[i].x, origin.x), SaturatingAdd(points[i].y, origin.y)};
    }
}

size_t CountSegments(const PathCommand& command, size_t points) {
    if (command.code == PathCode::Close)
        return 1;
    const size_t each = command.pointsPerSegment;
    return each != 0 ? (points + each / 2) / each : 0;
}

// A count too large for one word takes several.
void AppendSegmentWords(std::vector<uint16_t>& words, PathCode code, size_t count) {
    const size_t largest = code < PathCode::AngleEllipseTo ? kLargestSegmentCount : kLargestEscapeCount;
    // An arc takes four points, and is not parted from any of them.
    const size_t part = code < PathCode::AngleEllipseTo ? largest : largest - largest % 4;
    for (; count > largest; count -= part)
        words.push_back(SegmentWord(code, static_cast<int>(part)));
    words.push_back(SegmentWord(code, static_cast<int>(count)));
}

// Joins runs of one command into single segment words.
class PathBuilder {
public:
    void Add(const PathCommand& command, WStringView& numbers) {
        const size_t first = path_.vertices.size();
        ParsePathNumbers(numbers, path_.vertices);
        if (command.relative)
            ResolveRelativePoints(path_.vertices, first, command.pointsPerSegment);
        AddSegments(command.code, CountSegments(command, path_.vertices.size() - first));
    }

    Path Finish() {
        if (pendingCode_ != PathCode::End)
            AddSegments(PathCode::End, 1);
        EmitSegment();
        return std::move(path_);
    }

private:
    void AddSegments(PathCode code, size_t count) {
        if (code != pendingCode_)
            EmitSegment();
        if (code >= PathCode::AutoLine) {
            path_.segments.push_back(SegmentWord(code));
            escapeSeen_ = true;
        } else {
            pendingCode_ = code;
            pendingCount_ += count;
        }
    }

    void EmitSegment() {
        if (!pendingCode_)
            return;
        const PathCode code = *std::exchange(pendingCode_, std::nullopt);
        const size_t count = std::exchange(pendingCount_, 0);
        std::vector<uint16_t>& words = path_.segments;
        if (code == PathCode::MoveTo) {
            words.insert(words.end(), count, SegmentWord(code));
        } else if (code == PathCode::QuadraticCurve) {
            words.insert(words.end(), count, SegmentWord(code, 2));
        } else {
            // A path without hints of its own gets the usual ones.
            if (!escapeSeen_ && code == PathCode::CurveTo)
                words.push_back(SegmentWord(PathCode::CornerCurve));
            if (!escapeSeen_ && code == PathCode::End)
                words.push_back(SegmentWord(PathCode::AutoLine));
            AppendSegmentWords(words, code, count);
        }
    }

    Path path_;
    std::optional<PathCode> pendingCode_;
    size_t pendingCount_ = 0;
    bool escapeSeen_ = false;
};

// Each value in twips, whatever its unit.
std::vector<int32_t> ReadLengthList(WStringView text) {
    std::vector<int32_t> values;
    for (SkipSpace(text); !text.empty(); SkipSpace(text)) {
        const WStringView start = text;
        SkipUntil(text, [](char16_t c) { return IsSpace(c) || c == u','; });
        values.push_back(VmlLengthToTwips(ParseVmlLength(start.substr(0, start.size() - text.size()))));
        SkipSpace(text);
        if (text.starts_with(u','))
            text.remove_prefix(1);
    }
    return values;
}

// Stretches one coordinate of the points over `extent`, and answers where they started and how far they reached.
std::pair<int32_t, int32_t> FitAxis(std::span<ShapePoint> points, int32_t ShapePoint::*axis, int32_t extent) {
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [axis](ShapePoint a, ShapePoint b) { return a.*axis < b.*axis; });
    const int32_t start = *low.*axis;
    const int64_t size = int64_t{*high.*axis} - start;
    for (ShapePoint& point : points)
        point.*axis = size != 0 ? static_cast<int32_t>((int64_t{point.*axis} - start) * extent / size) : 0;
    return {start, Saturate<int32_t>(size)};
}

}  // namespace

std::optional<Path> ParsePath(WStringView text) {
    if (text.find(kFormulaReference) != WStringView::npos)
        return std::nullopt;
    PathBuilder builder;
    SkipUntil(text, IsLetter);
    while (!text.empty()) {
        const PathCommand* command = ReadPathCommand(text);
        if (!command)
            return std::nullopt;
        builder.Add(*command, text);
    }
    return builder.Finish();
}

Polyline ParsePolylinePoints(WStringView text, int32_t coordWidth, int32_t coordHeight) {
    const std::vector<int32_t> values = ReadLengthList(text);
    Polyline line;
    if (values.empty() || values.size() % 2 != 0)
        return line;
    for (size_t i = 0; i < values.size(); i += 2)
        line.points.push_back({values[i], values[i + 1]});
    std::tie(line.left, line.width) = FitAxis(line.points, &ShapePoint::x, coordWidth);
    std::tie(line.top, line.height) = FitAxis(line.points, &ShapePoint::y, coordHeight);
    return line;
}

Path PathThrough(std::vector<ShapePoint> vertices) {
    Path path{std::move(vertices), {SegmentWord(PathCode::MoveTo, 1)}};
    AppendSegmentWords(path.segments, PathCode::LineTo, path.vertices.size() - 1);
    path.segments.push_back(SegmentWord(PathCode::End));
    return path;
}

bool StartsLikeNumber(WStringView text) {
    text = Trim(text);
    return !text.empty() && (IsAsciiDigit(text.front()) || text.front() == u'-');
}

}  // namespace vml
