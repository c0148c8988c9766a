/*
 * Maps an element id to a new acceptor. Create searches a constant table that pairs ids with
 * functions making the objects, so supporting another element takes one more row. No object is
 * kept here, and the caller owns what it gets.
 */
#include "import/drawing/shapes/acceptors/importer_factory.h"

#include "import/drawing/shapes/acceptors/canvas_acceptors.h"
#include "import/drawing/shapes/acceptors/group_acceptor.h"
#include "import/drawing/shapes/acceptors/rule_acceptors.h"
#include "import/drawing/shapes/acceptors/shape_acceptor.h"
#include "import/drawing/shapes/acceptors/text_acceptors.h"

namespace pres::dgio {
namespace {

using Id = DrawingSchemaId;

// Returning the base type gives the instances one signature, which lets the table hold them as
// plain function pointers.
template <class Acceptor>
KComPtr<KBaseAccImpl> CreateInstance() {
    return rud::MakeObject<Acceptor>();
}

struct Registration {
    uint32_t elementId;
    KComPtr<KBaseAccImpl> (*create)();
};

// The first matching row wins, so ids must be unique; acceptors need not be, as the last three
// rows show.
constexpr Registration kAcceptors[] = {
    {Id::Canvas, CreateInstance<KCanvasAccImpl>},
    {Id::BackgroundShape, CreateInstance<KBKShapeImporter>},
    {Id::RootShapes, CreateInstance<KRootShapeImporter>},
    {Id::Group, CreateInstance<KGroupShapeImpl>},
    {Id::Shape, CreateInstance<KShapeAccImpl>},
    {Id::TextBox, CreateInstance<KTextBoxImpl>},
    {Id::Rules, CreateInstance<KRulesImporter>},
    {Id::ConnectorRule, CreateInstance<KRuleImporter>},
    {Id::ArcRule, CreateInstance<KArcRuleImporter>},
    {Id::CalloutRule, CreateInstance<KCalloutRuleImporter>},
    {Id::ShapeTextContent, CreateInstance<KSubAccImporter>},
    {Id::TextBoxText, CreateInstance<KSubAccImporter>},
    {Id::SubElement, CreateInstance<KSubAccImporter>},
};

}  // namespace

// Detach passes the reference on, so the caller must release it. On E_FAIL `acceptor` is left
// unwritten.
HRESULT KImporterFac::Create(uint32_t elementId, KBaseAccImpl** acceptor) {
    for (const Registration& registration : kAcceptors) {
        if (registration.elementId == elementId) {
            *acceptor = registration.create().Detach();
            return S_OK;
        }
    }
    return E_FAIL;
}

}  // namespace pres::dgio
