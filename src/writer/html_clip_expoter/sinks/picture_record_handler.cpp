/*
 * Copies a drawing's cell anchor into attributes of its record and attaches the numbered picture,
 * if there is one.
 */
#include "writer/html_clip_expoter/sinks/picture_record_handler.h"

#include "writer/common/screen_sizes.h"

namespace html_clip_exp {
namespace {

using writer::Axis;

struct AnchorItem {
    uint32_t id;
    Attr attribute;
    // Of an offset, which is converted to pixels.
    std::optional<Axis> axis;
};

// Items without an axis are row or column numbers and are stored unchanged. PictureWidth and
// PictureHeight receive the end offsets within the last cell here, not the size of the picture.
constexpr AnchorItem kAnchorItems[] = {
    {DrawingSchemaId::AnchorFromRow, Attr::PictureFirstRow},
    {DrawingSchemaId::AnchorFromColumn, Attr::PictureFirstColumn},
    {DrawingSchemaId::AnchorFromOffsetX, Attr::MarginLeft, Axis::Horizontal},
    {DrawingSchemaId::AnchorFromOffsetY, Attr::MarginTop, Axis::Vertical},
    {DrawingSchemaId::AnchorToRow, Attr::PictureLastRow},
    {DrawingSchemaId::AnchorToColumn, Attr::PictureLastColumn},
    {DrawingSchemaId::AnchorToOffsetX, Attr::PictureWidth, Axis::Horizontal},
    {DrawingSchemaId::AnchorToOffsetY, Attr::PictureHeight, Axis::Vertical},
};

void WriteAnchor(HtmlNode& record, const writer::AttributeReader& anchor) {
    for (const auto& [id, attribute, axis] : kAnchorItems) {
        // An item missing from the anchor leaves its attribute untouched.
        if (const std::optional<int32_t> value = anchor.Int(id))
            writer::SetNumber(record, attribute, axis ? writer::TwipsToPixels(*value, *axis) : *value);
    }
}

}  // namespace

HRESULT PictureRecordHandler::Read(const writer::AttributeReader& attributes) {
    constexpr int32_t kNoPicture = -1;
    if (IKAttributes* anchor = attributes.FindList(DrawingSchemaId::CellAnchor))
        WriteAnchor(Record(), writer::AttributeReader(*anchor));
    // A missing index and an index of -1 both mean no picture; the record then keeps just its
    // anchor.
    if (const int32_t number = attributes.FindInt(ContentAttr::Index).value_or(kNoPicture); number != kNoPicture)
        Context().pictures.Attach(Record(), number);
    return S_OK;
}

}  // namespace html_clip_exp
