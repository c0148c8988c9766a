/*
 * Registers one action, for tables, whose empty body makes no change to the tree.
 */
#include "import/layout/presentation_templates.h"

namespace {

class KActionMavTbl final : public ITsfmTemplAction {
public:
    void Execute(RFNode&, RFNode*, ITsfmBuilder&) override {}
};

}  // namespace

void BuildMavTblTemplates(TsfmConfig& config) {
    config.Add<KActionMavTbl>(Html::Table);
}
