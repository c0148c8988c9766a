#pragma once

#include "writer/html_clip_expoter/sinks/node_handle.h"

namespace html_clip_exp {

// Fills a picture record, the img element that is its node, with an anchor and a picture.
class PictureRecordHandler : public writer::AttributeHandler<DrawingContext> {
protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;

    HtmlNode& Record() const { return *NodeCast<HtmlNode>(Node()); }
};

}  // namespace html_clip_exp
