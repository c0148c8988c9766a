#pragma once

#include "ov/drawing_schema.h"
#include "writer/common/node_handler.h"
#include "writer/common/picture_files.h"

namespace html_clip_exp {

// What the handlers of pictures and shapes share, on the exporter's road and on the clipboard's.
struct DrawingContext {
    writer::PictureFiles pictures;
    // How far the shapes reach. The clipboard grows its table to there; the exporter is told the size.
    int32_t largestRow = 0;
    int32_t largestColumn = 0;
};

using KHtmlClipNodeHandle = writer::NodeHandler<DrawingContext>;

}  // namespace html_clip_exp
