#pragma once

#include "writer/clipboard/style_records.h"
#include "writer/common/table_grid.h"
#include "writer/html_clip_expoter/sinks/node_handle.h"

// What the handlers of one copy share.
struct ElementHandlerContext : html_clip_exp::DrawingContext {
    ClipStyleList styles;
    // The style whose element is open.
    ClipStyleRecord currentStyle;
    // The table of the current sheet, once it has one.
    std::shared_ptr<writer::TableGrid> grid;
};

using _KOvHtmlNodeHandle = writer::NodeHandler<ElementHandlerContext>;
using KOvAttributeHandler = writer::AttributeHandler<ElementHandlerContext>;

template <uint32_t kChildId, class ChildHandler>
using KOvListHandler = writer::ListHandler<ElementHandlerContext, kChildId, ChildHandler>;
