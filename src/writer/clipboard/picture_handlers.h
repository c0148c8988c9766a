#pragma once

// Pictures and shapes reach the clipboard in the same elements as they reach the exporter, so the same
// handlers serve both.

#include "writer/html_clip_expoter/sinks/canvas_handler.h"
#include "writer/html_clip_expoter/sinks/mediums_handler.h"

using KOvMediumsHandler = html_clip_exp::KMediumsHandler;
using KOvImagesHandler = html_clip_exp::KImagesHandler;
using KOvImageHandler = html_clip_exp::KImageHandler;

using KOvCanvasHandler = html_clip_exp::KCanvasHandler;
using KOvRootShapesHandler = html_clip_exp::KRootShapesHandler;
using KOvDrawGroupHandler = html_clip_exp::KDrawGroupHandler;
using KOvDrawShapeHandler = html_clip_exp::KDrawShapeHandler;
