/*
 * Passes the image elements of a list to KImageHandler.
 */
#pragma once

#include "writer/html_clip_expoter/sinks/image_handler.h"

namespace html_clip_exp {

class KImagesHandler : public writer::ListHandler<DrawingContext, ContentId::Image, KImageHandler> {};

}  // namespace html_clip_exp
