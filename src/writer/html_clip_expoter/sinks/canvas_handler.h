#pragma once

#include "writer/html_clip_expoter/sinks/root_shapes_handler.h"

namespace html_clip_exp {

// The drawing of one sheet. Its node is the body.
class KCanvasHandler : public writer::ListHandler<DrawingContext, DrawingSchemaId::RootShapes, KRootShapesHandler> {};

}  // namespace html_clip_exp
