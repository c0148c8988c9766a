#pragma once

// The engine behind every pass over a document. It walks a tree in document order and runs, for each node, the first
// template that matches. A node without a template is walked into; the children of any other are left to its action.

#include "import/dom/node.h"
#include "import/transform/criteria.h"

// How an action steers the walk.
class ITsfmBuilder {
public:
    // Walks the node's children now; their actions receive `newTarget`.
    virtual void TransformChildren(RFNode* newTarget) = 0;
    // Has the walk go on into the children after the action, with the same target.
    virtual void DescendIntoChildren() = 0;
    // Has the node removed after the action. Throws E_FAIL in a pass that builds a new document.
    virtual void RemoveNode() = 0;

protected:
    ~ITsfmBuilder() = default;
};

class ITsfmTemplAction {
public:
    virtual ~ITsfmTemplAction() = default;

    // `target` is the parent of what the action builds. A pass that works in place starts with none.
    virtual void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) = 0;
};

struct TsfmTemplate {
    std::unique_ptr<ITsfmTemplCriteria> criteria;
    std::unique_ptr<ITsfmTemplAction> action;
    // As the criteria tells it, so that a walk passes over the templates of other elements at once.
    RFNodeID nodeId = RFNodeID::AnyNode;
};

enum class TsfmMode { InPlace, NewDocument };

// One pass: its templates, the earlier before the later.
class TsfmConfig {
public:
    TsfmMode Mode() const { return mode_; }
    void SetMode(TsfmMode mode) { mode_ = mode; }

    std::span<const TsfmTemplate> Templates() const { return templates_; }

    // Throws E_INVALIDARG for a pattern that no criteria can express.
    void AddTemplate(RFNodePath pattern, std::unique_ptr<ITsfmTemplAction> action);

    // For the nodes with this id, at any depth.
    template <class Action, class... Args>
    void Add(RFNodeID id, Args&&... args) {
        AddTemplate(RFNodePath(id), std::make_unique<Action>(std::forward<Args>(args)...));
    }

    template <class Action, class... Args>
    void AddForRoot(Args&&... args) {
        AddTemplate(RFNodePath(), std::make_unique<Action>(std::forward<Args>(args)...));
    }

private:
    TsfmMode mode_ = TsfmMode::InPlace;
    std::vector<TsfmTemplate> templates_;
};

// Runs the pass; an exception from an action ends it. The result is the source itself, or a new document with the
// base path, language and palette of the source, which must then be a document root.
RefPtr<RFNode> RunTemplates(RFNode& source, TsfmConfig& config);
