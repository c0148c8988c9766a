#pragma once

#include "base/objects/element_dispatcher.h"
#include "writer/html_clip_expoter/sinks/node_handle.h"

namespace html_clip_exp {

// The receiver of a drawing stream or of a media stream. Both have a canvas as their top element.
class KDispatcher : public KElementDispatcher {
public:
    template <class RootHandler>
    static KComPtr<IKContentHandler> Create(RFNode* node, std::shared_ptr<DrawingContext> context) {
        const KComPtr<RootHandler> root = rud::MakeObject<RootHandler>();
        root->SetContext(node, std::move(context));
        KComPtr<KDispatcher> dispatcher = rud::MakeObject<KDispatcher>();
        dispatcher->SetRootHandler(DrawingSchemaId::Canvas, root.Get());
        return dispatcher;
    }
};

}  // namespace html_clip_exp
