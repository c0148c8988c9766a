/*
 * Finds or makes the host's drawing layer for a sheet, and runs the drawing walk for that sheet.
 * The two entry points have an order: ImportSheetDrawings does nothing when the layer is missing
 * and does not create it, so EnsureSheetDrawingLayer has to come first. Services of the book and
 * the sheet supply the layer and the picture store, and a fresh adaptor is made for each sheet.
 */
#include "import/drawing/sheet_drawings.h"

#include "base/objects/host_objects.h"
#include "base/values/numbers.h"
#include "import/context/fetch.h"
#include "import/drawing/shapes/drawing_acceptor.h"
#include "import/drawing/shapes/drawing_adaptor.h"
#include "import/drawing/vml/drawing_walk.h"
#include "import/model/records/ss_sheet.h"

namespace {

KComPtr<IKDrawingManager> GetDrawingManager(IKBook& book) {
    return FindService<IKDrawingManager>(book, ov::BookService::DrawingManager);
}

KComPtr<IKDrawingLayer> GetSheetDrawingLayer(IKSheet* sheet) {
    return sheet ? FindService<IKDrawingLayer>(*sheet, ov::SheetService::DrawingLayer) : nullptr;
}

HRESULT OpenSheetDrawingImport(KSsWriteContext& context, int sheetIndex, IIOAcceptor** acceptor,
                               IChartAdaptor** charts) {
    const auto document = Fetch(GetDrawingManager(*context.book), &IKDrawingManager::GetDrawingDocument);
    const KComPtr<IKBlipStore> pictures = Fetch(document, &IKDrawingDocument::GetBlipStore);
    // One adaptor plays two parts: the acceptor delivers the drawing to it, and the walk asks it
    // for charts.
    const auto adaptor = rud::MakeObject<KOvDrawingAdaptor>(context, sheetIndex, pictures.Get());
    adaptor.CopyTo(charts);
    return CreateDrawingAcceptor(pictures.Get(), adaptor.Get(), acceptor);
}

// Gives the number of lines up to the last one with a record, not the last index: a last row of 9
// gives 10. Without records the count stays 0, and an index at the top of the range saturates
// instead of wrapping.
SheetMetrics::SizedLines SizedLinesOf(const SsSheet& sheet) {
    SheetMetrics::SizedLines sized{};
    for (const SsRowInfo& row : *sheet.rows)
        sized.rows = std::max(sized.rows, SaturatingAdd(row.row, 1));
    for (const SsColInfo& column : *sheet.columns)
        sized.columns = std::max(sized.columns, SaturatingAdd(column.lastColumn, 1));
    return sized;
}

}  // namespace

HRESULT EnsureSheetDrawingLayer(KSsWriteContext& context, int sheetIndex) {
    const KComPtr<IKDrawingManager> manager = GetDrawingManager(*context.book);
    if (!manager)
        return E_ACCESSDENIED;
    const KComPtr<IKSheet> sheet = Fetch(context.book, &IKBook::GetSheet, sheetIndex);
    KComPtr<IKDrawingLayer> layer = GetSheetDrawingLayer(sheet.Get());
    return layer ? S_OK : manager->CreateDrawingLayer(sheet.Get(), layer.Put());
}

void ImportSheetDrawings(KSsWriteContext& context, const SsSheet& sheet, int sheetIndex) {
    // Set ahead of the early return, so the context names this sheet even when it has nothing to
    // draw.
    context.sheetIndex = sheetIndex;
    // Connector rules alone do not start an import, since they only join shapes.
    if (sheet.vmlShapes.Entries().empty() && sheet.pictures.empty())
        return;
    const KComPtr<IKSheet> hostSheet = Fetch(context.book, &IKBook::GetSheet, sheetIndex);
    KComPtr<IIOAcceptor> acceptor;
    KComPtr<IChartAdaptor> charts;
    // The layer is checked first, which also rules out a null host sheet before it is dereferenced
    // below. If opening fails, the sheet simply gets no drawings, and the caller is not told.
    if (GetSheetDrawingLayer(hostSheet.Get()) &&
        SUCCEEDED(OpenSheetDrawingImport(context, sheetIndex, acceptor.Put(), charts.Put())))
        vml::DrawingWalk(context, SheetMetrics(*hostSheet, SizedLinesOf(sheet)), *acceptor, *charts).Run(sheet);
}
