#pragma once

#include "writer/html_clip_expoter/sinks/picture_record_handler.h"

namespace html_clip_exp {

// Unlike a group, a shape tells the context how far it reaches.
class KDrawShapeHandler : public PictureRecordHandler {
protected:
    HRESULT Read(const writer::AttributeReader& attributes) override {
        const HRESULT result = PictureRecordHandler::Read(attributes);
        DrawingContext& context = Context();
        context.largestRow = std::max(context.largestRow, writer::GetNumber(Record(), Attr::PictureLastRow));
        context.largestColumn = std::max(context.largestColumn, writer::GetNumber(Record(), Attr::PictureLastColumn));
        return result;
    }
};

}  // namespace html_clip_exp
