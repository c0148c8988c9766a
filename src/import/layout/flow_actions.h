#pragma once

// The actions for all that is not a table.

#include "import/layout/gta_action.h"

namespace layout {

// Leaves the finished grid on the body. A body inside another is a plain block.
class KActionGtaBody final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// A div of inline content is one cell.
class KActionGtaDIV final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// Counts the break for the cell that it may split.
class KActionGtaBR final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// An ol or ul is a grid of its items.
class KActionGtaUL final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// An item is one cell, unless it holds blocks.
class KActionGtaLI final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;
};

// Paragraphs, headings, captions, inline content, and whatever has no action of its own.
class KActionGtaAny final : public GtaAction {
public:
    using GtaAction::GtaAction;
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;

private:
    void LayOutBlock(RFNode& block, ITsfmBuilder& builder);
    void LayOutCaption(HtmlNode& caption, ITsfmBuilder& builder);
    void LayOutInline(RFNode& node, ITsfmBuilder& builder);
};

}  // namespace layout
