// The input as the text of every kind of VML value, as a path, as a list of points, and as a picture file.

#include <cstdlib>

#include "import/drawing/common/color_modifier.h"
#include "import/drawing/vml/path.h"
#include "import/drawing/vml/vml_helper.h"
#include "nvo/image.h"
#include "ov/shape_codes.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Most results are dropped, since the parsers need only get through any text.
void ParseValues(WStringView text) {
    LengthToEmu(ParseVmlLength(text));
    ParseFixed8_24(text);
    ParseColors(text);
    ParseShadowMatrix(text);
    ParseShadowAdd(text, ParseColorWord(text));
    // The shifts bind tighter than the comparison, so the top eight bits of both are compared.
    if (const std::optional<uint32_t> modifier = ParseFillColorModifier(text))
        Require(*modifier >> 24 == ov::kColorModifierMark >> 24);

    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    // The list compiles only while all four functions have one signature and no overloads.
    for (const auto parse : {ParseVector, ParseVectorToEmu, ParseVectorToTwip, ParseVectorToFixed})
        parse(text, a, b);
    ParseIntVector(text, a, b, c);
    ParseVector3ToEmu(text, a, b, c);
}

void ParseOutlines(WStringView text) {
    // A path that is returned must have at least one segment, and the code above the low eight
    // bits of its last one must be End.
    if (const std::optional<vml::Path> path = vml::ParsePath(text))
        Require(path->segments.back() >> 8 == static_cast<int>(ov::shape::PathCode::End));
    // With arguments at the ends of the int32 range, a coordinate that wrapped round would change
    // its sign and fail here.
    for (const ov::ShapePoint point : vml::ParsePolylinePoints(text, INT32_MAX, INT32_MIN).points)
        Require(point.x >= 0 && point.y <= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const WString text = Utf8ToWide(bytes);
    ParseValues(text);
    ParseOutlines(text);
    const auto image = dro::VariantImage::fromRawData(bytes);
    // Bytes that are no picture must still leave sizes that are not negative.
    Require(image.width >= 0 && image.height >= 0);
    return 0;
}
