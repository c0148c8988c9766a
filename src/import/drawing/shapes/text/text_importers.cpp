/*
 * Walks the elements of a shape's text with one small handler for each level, and sets the shape's
 * HasText property once the text element ends. CreateShapeTextAcceptor chooses the root handler by
 * element id, and EnterSubElement then makes the handler of each child: content, text object,
 * paragraph, run. The handlers share nothing but the write context, whose textShape must be set
 * before the text element ends.
 */
#include "import/drawing/shapes/text/text_importers.h"

#include "base/objects/element_dispatcher.h"
#include "import/context/write_context.h"
#include "import/drawing/shapes/shape_values.h"
#include "import/drawing/shapes/text/content_adapter.h"
#include "ov/drawing_schema.h"

namespace {

using Id = DrawingSchemaId;

class KOVElementDispatcher : public KElementDispatcher {};

// An element that takes any attributes and any value, and no children.
class KOVBaseImporter : public Implements<IKElementHandler> {
public:
    // The context is held by reference and must outlive the handler.
    explicit KOVBaseImporter(KSsWriteContext& context) : context_(context) {}

    HRESULT StartElement(uint32_t, IKAttributes*) override { return S_OK; }
    HRESULT SetValue(VARIANT*) override { return S_OK; }
    HRESULT EndElement(uint32_t) override { return S_OK; }
    // This is the answer of the levels without children. The levels that take some override it and
    // answer E_NOTIMPL for an id they do not know.
    HRESULT EnterSubElement(uint32_t, IKElementHandler**) override { return E_UNEXPECTED; }

protected:
    // The child gets the same context, and Detach hands its one reference to the caller, who has
    // to release it.
    template <class Importer>
    HRESULT Enter(IKElementHandler** child) const {
        *child = rud::MakeObject<Importer>(context_).Detach();
        return S_OK;
    }

    // A missing text shape is an error, but a shape without a text body is only left unmarked and
    // still gives S_OK.
    HRESULT MarkText() const {
        if (!context_.textShape)
            return E_INVALIDARG;
        if (context_.textShape->HasTextBody())
            SetShapeInt(*context_.textShape, ShapePropertyId::HasText, true);
        return S_OK;
    }

private:
    KSsWriteContext& context_;
};

class KOV_text_r_Impt : public KOVBaseImporter {
public:
    using KOVBaseImporter::KOVBaseImporter;

    // A run must carry a string: a null value or one of another type fails.
    HRESULT SetValue(VARIANT* value) override { return value && value->vt == VT_BSTR ? S_OK : E_FAIL; }
};

class KOV_text_p_Impt : public KOVBaseImporter {
public:
    using KOVBaseImporter::KOVBaseImporter;

    HRESULT EnterSubElement(uint32_t id, IKElementHandler** child) override {
        return id == Id::Run ? Enter<KOV_text_r_Impt>(child) : E_NOTIMPL;
    }
};

// The list of runs is accepted whole and nothing is read from it; without this handler its id
// would be answered with E_NOTIMPL.
class KOV_ss_drawing_txo_runs_Impt : public KOVBaseImporter {
public:
    using KOVBaseImporter::KOVBaseImporter;
};

class KOV_draw_textbox_Impt : public KOVBaseImporter {
public:
    using KOVBaseImporter::KOVBaseImporter;

    // The shape is marked at the end of the element, when its paragraphs have been gone through.
    // The text object handler inherits this.
    HRESULT EndElement(uint32_t) override { return MarkText(); }
    HRESULT EnterSubElement(uint32_t id, IKElementHandler** child) override {
        return id == Id::Paragraph ? Enter<KOV_text_p_Impt>(child) : E_NOTIMPL;
    }
};

// A text box's text, with a list of runs beside its paragraphs.
class KOV_ss_drawing_txo_Impt : public KOV_draw_textbox_Impt {
public:
    using KOV_draw_textbox_Impt::KOV_draw_textbox_Impt;

    // Only the list of runs is settled here. Other ids go to the base, so paragraphs are treated
    // as in a plain text box.
    HRESULT EnterSubElement(uint32_t id, IKElementHandler** child) override {
        return id == Id::TextObjectRuns ? Enter<KOV_ss_drawing_txo_runs_Impt>(child)
                                        : KOV_draw_textbox_Impt::EnterSubElement(id, child);
    }
};

class KOV_draw_content_Impt : public KOVBaseImporter {
public:
    using KOVBaseImporter::KOVBaseImporter;

    HRESULT EnterSubElement(uint32_t id, IKElementHandler** child) override {
        return id == Id::TextObject ? Enter<KOV_ss_drawing_txo_Impt>(child) : E_NOTIMPL;
    }
};

}  // namespace

KComPtr<IIOAcceptor> CreateShapeTextAcceptor(uint32_t elementId, KSsWriteContext& context) {
    // The text can arrive at two levels: wrapped in a content element, where the text object is a
    // child, or as the text box element itself.
    KComPtr<IKElementHandler> importer;
    if (elementId == Id::ShapeTextContent)
        importer = rud::MakeObject<KOV_draw_content_Impt>(context);
    else if (elementId == Id::TextBoxText)
        importer = rud::MakeObject<KOV_draw_textbox_Impt>(context);
    else
        return nullptr;
    const auto dispatcher = rud::MakeObject<KOVElementDispatcher>();
    // The root is registered under the id that the caller is going to begin, so `elementId` must
    // be the id of the first BeginElement.
    dispatcher->SetRootHandler(elementId, importer.Get());
    // The acceptor holds a reference to the dispatcher, which keeps it alive after this function
    // returns.
    return rud::MakeObject<KAdaptContHdl2Acc>(*dispatcher);
}
