/*
 * Writes the properties that were set on a shape as JSON. A table built from the vocabulary gives
 * each property its group, its word and its form. For one group at a time, the properties present
 * on the shape are gathered in table order, then each value goes to the WriteValue overload for
 * its stored type. Where one type serves several forms, as with integers and byte buffers, the
 * form decides the notation.
 */
#include "host/drawing/property_json.h"

#include <cmath>
#include <cstring>

#include "host/drawing/embedded_object.h"
#include "ov/shape_codes.h"

namespace host {
namespace {

using ov::shape::PathCode;

// Shape has no entry in kGroups, because its properties go straight into the open object and not
// into a nested one.
enum class Group { Shape, Geometry, Fill, Line, Shadow, Extrusion, TextEffect, Image, Callout, Lock, TextLayout };

// The order here is the order of the nested objects in the output.
constexpr std::pair<Group, const char*> kGroups[] = {
    {Group::Geometry, "geometry"},      {Group::Fill, "fill"},       {Group::Line, "line"},
    {Group::Shadow, "shadow"},          {Group::Extrusion, "3d"},    {Group::TextEffect, "text_effect"},
    {Group::Image, "picture_format"},   {Group::Callout, "callout"}, {Group::Lock, "locks"},
    {Group::TextLayout, "text_layout"},
};

// The forms from ArrowSize on are keyword forms, and each needs a row in kKeywords.
enum class Form {
    Integer,
    Flag,
    Mark,   // a flag that is left out when it is off
    Fixed,  // 16.16
    Angle,  // 16.16, left out when it is 0
    Emu,
    Color,
    Text,
    Rectangle,
    Picture,
    Object,
    Bytes,
    Points,
    Segments,
    ArrowSize,
    Arrowhead,
    ConnectorStyle,
    EffectAlign,
    EndCap,
    FillKind,
    FillPreset,
    LineDash,
    LineStyle,
    RenderMode,
    ShadowKind,
    TextDirection,
    TextFlow,
    TextWrap,
};

// One row of the vocabulary: which property it is, the object it goes into, its JSON key and how
// its value is written.
struct Property {
    ShapePropertyId id;
    Group group;
    const char* word;
    Form form;
};

// The included list expands to one row for each SHAPE_PROPERTY entry, so its order is also the
// order of the fields within a group.
constexpr Property kProperties[] = {
#define SHAPE_PROPERTY(name, id, group, word, form) {ShapePropertyId::name, Group::group, word, Form::form},
#include "ov/shape_properties.def"
#undef SHAPE_PROPERTY
};

// The words of a keyword form, for the codes first, first + step and so on.
struct Keywords {
    Form form;
    // Unfilled places are null, both the gaps and the tail, and a code that lands on one is
    // written as a number.
    std::array<const char*, 11> words;
    int32_t first = 0;
    int32_t step = 1;
};

// ArrowSize starts at 2, so 2 is "small", 3 is "medium", 4 has no word and 5 is "large".
constexpr Keywords kKeywords[] = {
    {Form::ArrowSize, {"small", "medium", nullptr, "large"}, 2},
    {Form::Arrowhead, {"none", "block", "classic", "diamond", "oval", "open"}},
    {Form::ConnectorStyle, {"straight", "elbow", "curved", "none"}},
    {Form::EffectAlign, {"stretch", "center", "left", "right", "letter justify", "word justify"}},
    {Form::EndCap, {"round", "square", "flat"}},
    {Form::FillKind, {"solid", "pattern", "texture", "picture", nullptr, "radial gradient", nullptr, "gradient"}},
    {Form::FillPreset, {"two colors", "one color"}, -2},
    {Form::LineDash,
     {"solid", nullptr, "dot", "dash dot", nullptr, nullptr, "dash", "long dash", nullptr, "long dash dot",
      "long dash dot dot"}},
    {Form::LineStyle, {"single", "thin thin", "triple", "thick thin", "thin thick", "thick between thin"}, 256, 256},
    {Form::RenderMode, {"solid", "wire frame", "bounding box"}},
    {Form::ShadowKind, {"single", "double", "emboss", "perspective"}},
    {Form::TextDirection, {"context", "left to right", "right to left"}},
    {Form::TextFlow,
     {"horizontal", "top to bottom", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      "vertical"}},
    {Form::TextWrap, {"square", "by points", "none", "top and bottom", "through"}},
};

// The null entries hold the places of codes without a word, so that the later words keep their
// positions.
constexpr const char* kPictureFormats[] = {nullptr, nullptr, "emf", "wmf",  nullptr,
                                           "jpeg",  "png",   "bmp", "tiff", "gif"};
constexpr const char* kColorOperations[] = {nullptr, "darken", "lighten", "add", "subtract", "subtract from", "black"};
// Indexed by the top three bits of a segment word.
constexpr const char* kPlainSegments[] = {"line", "curve", "move", "close", "end"};
// Indexed by the high byte of an escape word, counted from AngleEllipseTo, so the order must
// follow the codes of PathCode.
constexpr const char* kEscapeSegments[] = {"angle ellipse to", "angle ellipse",  "arc to",          "arc",
                                           "clockwise arc to", "clockwise arc",  "quadrant x",      "quadrant y",
                                           "quadratic curve",  "no fill",        "no stroke",       "auto line",
                                           "auto curve",       "corner line",    "corner curve",    "smooth line",
                                           "smooth curve",     "symmetric line", "symmetric curve", "freeform"};

constexpr double kFixedOne = 0x10000;
constexpr double kEmuPerPoint = 12700;

// Rounds to four decimal places, so a third becomes 0.3333 and not a long tail of digits.
double Rounded(double value) {
    constexpr double kFourPlaces = 1e4;
    return std::round(value * kFourPlaces) / kFourPlaces;
}

void WriteKeyword(JsonWriter& json, const Property& property, int32_t code) {
    // The result is used without a check for the end, so a form that gets here must have its row.
    const Keywords& keywords = *std::ranges::find(kKeywords, property.form, &Keywords::form);
    // The subtraction is done in 64 bits so that it can't overflow. A code well below the first
    // gives a negative index, which turns into a huge size_t and fails the bound. For LineStyle,
    // 512 gives (512 - 256) / 256 = 1, "thin thin"; for FillPreset, -1 gives -1 + 2 = 1, "one
    // color".
    const auto index = static_cast<size_t>((int64_t{code} - keywords.first) / keywords.step);
    if (index < keywords.words.size() && keywords.words[index])
        json.Field(property.word, keywords.words[index]);
    else
        json.Field(property.word, code);
}

void WriteColor(JsonWriter& json, const char* key, uint32_t color) {
    // The automatic colours are matched on the whole value, a modifier on its top byte alone,
    // because its lower bits carry the operation and the amount.
    if (color == ov::kAutomaticLineColor || color == ov::kAutomaticFillColor) {
        json.Field(key, "automatic");
    } else if (color >> 24 == ov::kColorModifierMark >> 24) {
        json.Object(key, [&] {
            json.Keyword("fill", ov::OperationOfModifier(color), kColorOperations);
            json.Field("amount", ov::AmountOfModifier(color));
        });
    } else {
        json.Color(key, color);
    }
}

// Takes the values stored as integers, which is where the form matters most: the same 32 bits may
// be a count, a flag, a fraction, a length, a colour or a code.
void WriteValue(JsonWriter& json, const Property& property, int32_t value) {
    switch (property.form) {
    case Form::Integer:
        return json.Field(property.word, value);
    case Form::Flag:
    case Form::Mark:
        return json.Field(property.word, value != 0);
    case Form::Fixed:
    case Form::Angle:
        // The divisor is a double, so the fraction survives: 0x18000 / 0x10000 gives 1.5.
        return json.Field(property.word, Rounded(value / kFixedOne));
    case Form::Emu:
        // EMU become points: 9525 / 12700 gives 0.75.
        return json.Field(property.word, Rounded(value / kEmuPerPoint));
    case Form::Color:
        return WriteColor(json, property.word, static_cast<uint32_t>(value));
    default:
        // The remaining forms are taken to be keywords.
        return WriteKeyword(json, property, value);
    }
}

void WriteValue(JsonWriter& json, const Property& property, const RECT& rect) {
    WriteRectangle(json, property.word, rect);
}

void WriteValue(JsonWriter& json, const Property& property, const std::u16string& text) {
    json.Field(property.word, std::u16string_view(text));
}

void WritePictureFields(JsonWriter& json, const Picture& picture) {
    json.Keyword("type", picture.Image().format, kPictureFormats);
    json.Field("bytes", picture.Bytes().size());
    json.Field("width_pixels", picture.Image().width);
    json.Field("height_pixels", picture.Image().height);
    json.Flag("tiled", picture.IsTiled());
    json.Text("name", picture.Name());
    json.Text("link", picture.Link());
}

void WriteObjectFields(JsonWriter& json, const EmbeddedObject::Data& object) {
    json.Text("program", object.progId);
    json.Text("source", object.source);
    json.Flag("linked", object.linkKind == EmbeddedObject::LinkKind::Linked);
    json.Flag("as_icon", object.aspect == EmbeddedObject::DrawAspect::Icon);
}

// Objects are told apart by their real class and not by the form. One that is neither class, or a
// null, gives an empty object under the key.
void WriteValue(JsonWriter& json, const Property& property, const KComPtr<IUnknown>& object) {
    json.Object(property.word, [&] {
        if (const auto* picture = dynamic_cast<const Picture*>(object.Get()))
            WritePictureFields(json, *picture);
        else if (const auto* embedded = dynamic_cast<const EmbeddedObject*>(object.Get()))
            WriteObjectFields(json, embedded->Get());
    });
}

// "line 3", or "move" for a word that counts nothing.
std::string SegmentText(uint16_t word) {
    const bool isEscape = word >= ov::shape::SegmentWord(PathCode::AngleEllipseTo);
    const size_t index = isEscape ? (word >> 8) - static_cast<int>(PathCode::AngleEllipseTo) : word >> 13;
    // The two tables differ in length, so both are viewed as spans to give the conditional one
    // type.
    const std::span<const char* const> words =
        isEscape ? std::span<const char* const>(kEscapeSegments) : kPlainSegments;
    // A kind outside its table is written as the raw number, so nothing is lost from the path.
    if (index >= words.size())
        return std::to_string(word);
    // The count is the low byte of an escape word and the low twelve bits of a plain one.
    const int count = word & (isEscape ? 0xFF : 0xFFF);
    return words[index] + (count != 0 ? " " + std::to_string(count) : "");
}

template <class Item, class Write>
void WriteItems(JsonWriter& json, const char* key, std::span<const uint8_t> bytes, Write write) {
    json.Array(key, [&] {
        // Bytes at the end that don't fill an item are left out: five bytes read as uint16_t give
        // two items.
        for (; bytes.size() >= sizeof(Item); bytes = bytes.subspan(sizeof(Item))) {
            Item item;
            // Copied out because a byte buffer promises no alignment for Item, and reading it
            // through a cast pointer would be undefined.
            std::memcpy(&item, bytes.data(), sizeof item);
            write(item);
        }
    });
}

void WriteValue(JsonWriter& json, const Property& property, const std::vector<uint8_t>& bytes) {
    if (property.form == Form::Points) {
        WriteItems<ov::ShapePoint>(json, property.word, bytes, [&](ov::ShapePoint point) {
            json.Array([&] {
                json.Value(point.x);
                json.Value(point.y);
            });
        });
    } else if (property.form == Form::Segments) {
        WriteItems<uint16_t>(json, property.word, bytes, [&](uint16_t word) { json.Value(SegmentText(word)); });
    } else {
        // A buffer of another form is shown by its size alone.
        json.Object(property.word, [&] { json.Field("bytes", bytes.size()); });
    }
}

// Both pointers are borrowed, one from kProperties and one from the shape's map, so a list of
// these must not outlive the shape or a change to its properties.
struct GivenProperty {
    const Property* property;
    const ShapeValue* value;
};

// In the order of the vocabulary.
std::vector<GivenProperty> PropertiesToShow(const Shape& shape, Group group) {
    std::vector<GivenProperty> shown;
    const auto& given = shape.Data().properties;
    // Walks the vocabulary and not the shape's map, so a property that the vocabulary lacks is not
    // shown.
    for (const Property& property : kProperties) {
        // The end iterator stands both for a property of another group and for one that was not
        // set.
        const auto found = property.group == group ? given.find(property.id) : given.end();
        if (found == given.end())
            continue;
        const bool hidesZero = property.form == Form::Mark || property.form == Form::Angle;
        // Properties of form Mark or Angle must be stored as integers, because std::get throws on
        // another type. A plain Flag that is 0 still appears, as false.
        if (!hidesZero || std::get<int32_t>(found->second) != 0)
            shown.push_back({&property, &found->second});
    }
    return shown;
}

void WriteFields(JsonWriter& json, std::span<const GivenProperty> properties) {
    for (const GivenProperty& given : properties)
        std::visit([&](const auto& value) { WriteValue(json, *given.property, value); }, *given.value);
}

}  // namespace

void WriteShapeProperties(JsonWriter& json, const Shape& shape) {
    WriteFields(json, PropertiesToShow(shape, Group::Shape));
    for (const auto& [group, word] : kGroups) {
        const std::vector<GivenProperty> properties = PropertiesToShow(shape, group);
        // A group in which nothing is to be shown gets no object at all, so an empty one never
        // appears.
        if (!properties.empty())
            json.Object(word, [&] { WriteFields(json, properties); });
    }
}

void WriteRectangle(JsonWriter& json, std::string_view key, const RECT& rect) {
    json.Object(key, [&] {
        json.Points("left", rect.left);
        json.Points("top", rect.top);
        json.Points("right", rect.right);
        json.Points("bottom", rect.bottom);
    });
}

}  // namespace host
