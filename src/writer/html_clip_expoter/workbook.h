#pragma once

#include "import/dom/document.h"
#include "ovhtmrw/exporter.h"
#include "writer/html_clip_expoter/export_target.h"

namespace per_imp::ov_html {

// The exporter: builds one HTML document from the host's calls and writes it to the medium.
class KExpHtmlWorkbook : public Implements<IKFilterMediaInit, IKContentHandler, IWorkBook> {
public:
    HRESULT Init(const FilterMedium* medium) override;

    void BeginDocument() override;
    HRESULT Write() override { return _trfm_ss_WriteHtml(medium_, document_.Get()); }
    int32_t GetStyles(IStyles** styles) override;
    HRESULT EndStyles(IStyles* styles) override;
    int32_t GetBook(IOvBook** book) override;
    void ReleaseBook(IOvBook* book) override;
    int32_t GetMediaHandler(IKContentHandler** handler) override;
    ULONG ReleaseObject(IUnknown* object) override { return object ? object->Release() : 0; }

    int32_t Slot3() override { return 0; }
    void Slot4() override {}
    int32_t Slot7(uint32_t) override { return 0; }
    void Slot8(uint32_t) override {}
    HRESULT Slot15(uint32_t, uint32_t) override { return E_FAIL; }
    HRESULT Slot16(uint32_t, uint32_t) override { return E_FAIL; }

    // The host asks every exporter for this face, but this one takes no workbook as an element stream.
    HRESULT StartElement(uint32_t) override { return E_FAIL; }
    HRESULT Attributes(IKAttributes*) override { return E_FAIL; }
    HRESULT Content(VARIANT*) override { return E_FAIL; }
    HRESULT EndElement(uint32_t) override { return E_FAIL; }
    HRESULT StartDocument(uint32_t) override { return E_FAIL; }
    HRESULT EndDocument(uint32_t) override { return E_FAIL; }

private:
    const FilterMedium* medium_ = nullptr;
    // Stands before the document, so as to go after it: its cells point into this.
    std::shared_ptr<writer::CellTexts> cellTexts_;
    RefPtr<RFDocument> document_;
    ExpStyleTable styleTable_;
    std::shared_ptr<html_clip_exp::DrawingContext> drawings_;
};

}  // namespace per_imp::ov_html
