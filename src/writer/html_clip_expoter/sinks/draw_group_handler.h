#pragma once

#include "writer/html_clip_expoter/sinks/draw_shape_handler.h"

namespace html_clip_exp {

// The records of a group's shapes stand beside the group's own.
class KDrawGroupHandler : public PictureRecordHandler {
protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override {
        if (id != DrawingSchemaId::Shape || !Node()->Parent())
            return E_FAIL;
        return Bind<KDrawShapeHandler>(child, &writer::AppendElement(*Node()->Parent(), Html::Img));
    }
};

}  // namespace html_clip_exp
