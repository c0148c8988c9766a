/*
 * Pairs node ids with the actions that lay a page out on a grid. The actions for the body, table
 * parts, divs, breaks and lists share one GtaContext, through which they work together. The two
 * small actions defined here need no context: one leaves its node alone, the other has the builder
 * remove it.
 */
#include "import/layout/layout_templates.h"

#include "import/layout/flow_actions.h"
#include "import/layout/table_actions.h"

namespace {

class KActionGtaIgnore final : public ITsfmTemplAction {
public:
    void Execute(RFNode&, RFNode*, ITsfmBuilder&) override {}
};

// The aliases below give this one action to both QnIgnoreUrl and Select. These are the ids that
// layout::IsRemoved names, so the two places have to change together.
class KActionGtaRemove final : public ITsfmTemplAction {
public:
    void Execute(RFNode&, RFNode*, ITsfmBuilder& builder) override { builder.RemoveNode(); }
};

using KActionGtaFQNIGNOREURL = KActionGtaRemove;
using KActionGtaSelect = KActionGtaRemove;

}  // namespace

void BuildGtaTemplates(TsfmConfig& config, GtaContext& context) {
    using namespace layout;

    config.Add<KActionGtaBody>(Html::Body, context);
    config.Add<KActionGtaTable>(Html::Table, context);
    config.Add<KActionGtaCol>(Html::Col, context);
    config.Add<KActionGtaTR>(Html::Tr, context);
    config.Add<KActionGtaTD>(Html::Td, context);
    config.Add<KActionGtaTD>(Html::Th, context);
    config.Add<KActionGtaIgnore>(Section::SupportMisalignedColumns);
    config.Add<KActionGtaFQNIGNOREURL>(Html::QnIgnoreUrl);
    config.Add<KActionGtaSelect>(Html::Select);
    config.Add<KActionGtaDIV>(Html::Div, context);
    config.Add<KActionGtaBR>(Html::Br, context);
    config.Add<KActionGtaUL>(Html::Ol, context);
    config.Add<KActionGtaUL>(Html::Ul, context);
    config.Add<KActionGtaLI>(Html::Li, context);
    config.Add<KActionGtaAny>(RFNodeID::AnyNode, context);
}
