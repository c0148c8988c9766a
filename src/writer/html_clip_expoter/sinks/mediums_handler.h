#pragma once

#include "writer/html_clip_expoter/sinks/images_handler.h"

namespace html_clip_exp {

// The media of a document, of which only pictures are taken.
class KMediumsHandler : public KHtmlClipNodeHandle {
protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override {
        switch (id) {
        case ContentId::Images:
            return Bind<KImagesHandler>(child, Node());
        case ContentId::Image:
            return Bind<KImageHandler>(child, Node());
        default:
            return E_FAIL;
        }
    }
};

}  // namespace html_clip_exp
