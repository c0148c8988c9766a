/*
 * Appends an img record for each top-level shape or group and binds the handler that fills it;
 * other elements are refused.
 */
#pragma once

#include "writer/html_clip_expoter/sinks/draw_group_handler.h"

namespace html_clip_exp {

// Gives each shape and each group a picture record.
class KRootShapesHandler : public KHtmlClipNodeHandle {
protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override {
        switch (id) {
        case DrawingSchemaId::Group:
            // KDrawGroupHandler reaches this node as the parent of the group's record and appends
            // the records of the group's shapes to it.
            return Bind<KDrawGroupHandler>(child, &writer::AppendElement(*Node(), Html::Img));
        case DrawingSchemaId::Shape:
            return Bind<KDrawShapeHandler>(child, &writer::AppendElement(*Node(), Html::Img));
        default:
            return E_FAIL;
        }
    }
};

}  // namespace html_clip_exp
