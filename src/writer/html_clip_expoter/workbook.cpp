/*
 * Gathers one export into a document tree and hands out the objects that fill it: BeginDocument
 * builds an empty page, the styles object writes its sheet into it, and the book gets the page's
 * body. The style table, drawing context and cell texts are shared with those objects, so
 * BeginDocument has to come before GetBook and GetMediaHandler. GetBook answers 0 while the
 * document has no body.
 */
#include "writer/html_clip_expoter/workbook.h"

#include "writer/common/page_skeleton.h"
#include "writer/html_clip_expoter/book.h"
#include "writer/html_clip_expoter/sinks/dispatcher.h"
#include "writer/html_clip_expoter/sinks/mediums_handler.h"
#include "writer/html_clip_expoter/styles.h"

namespace per_imp::ov_html {

HRESULT KExpHtmlWorkbook::Init(const FilterMedium* medium) {
    if (!medium || medium->kind != MediumKind::Stream)
        return E_FAIL;
    // Only the pointer is kept, so the medium must last until Write has run.
    medium_ = medium;
    return S_OK;
}

void KExpHtmlWorkbook::BeginDocument() {
    // The old document goes first, as its cells point into the texts that are replaced below.
    document_.Reset();
    drawings_ = std::make_shared<html_clip_exp::DrawingContext>();
    cellTexts_ = std::make_shared<writer::CellTexts>();
    RefPtr<RFDocument> document = MakeRef<RFDocument>();
    writer::BuildPageSkeleton(*document);
    document_ = std::move(document);
}

int32_t KExpHtmlWorkbook::GetStyles(IStyles** styles) {
    if (!styles)
        return 0;
    *styles = std::make_unique<KStyles>(styleTable_).release();
    return 1;
}

HRESULT KExpHtmlWorkbook::EndStyles(IStyles* styles) {
    auto* ours = dynamic_cast<KStyles*>(styles);
    return ours ? ours->WriteStyleSheet(document_.Get()) : E_INVALIDARG;
}

int32_t KExpHtmlWorkbook::GetBook(IOvBook** book) {
    HtmlNode* body = writer::FindBody(document_.Get());
    if (!book || !body)
        return 0;
    *book = std::make_unique<KBook>(ExportTarget{styleTable_, body, drawings_, cellTexts_}).release();
    return 1;
}

void KExpHtmlWorkbook::ReleaseBook(IOvBook* book) {
    const std::unique_ptr<IOvBook> returned(book);
}

int32_t KExpHtmlWorkbook::GetMediaHandler(IKContentHandler** handler) {
    using namespace html_clip_exp;
    if (!handler)
        return 0;
    *handler = KDispatcher::Create<KMediumsHandler>(document_.Get(), drawings_).Detach();
    return 1;
}

}  // namespace per_imp::ov_html
