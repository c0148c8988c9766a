#include "import/stream/xml_import.h"

#include "frame/base/text/format.h"
#include "import/stream/dispatcher.h"
#include "parser/xml/xml_parser.h"
#include "win32/number_text.h"

namespace {

constexpr RFNodeID kDocumentRoadElements[] = {Html::Html,   Html::Body, Xl::WorksheetSource, Xl::DataValidation,
                                              Xl::WebChart, Xl::Chart,  Xl::PlotArea,        Xl::Graph};

struct PaneSetting {
    RFNodeID element;
    int32_t SsShPane::*field;
    SsPaneKind kind;
};

constexpr PaneSetting kPaneSettings[] = {
    {Xl::SplitHorizontal, &SsShPane::horizontalSplit, SsPaneKind::Split},
    {Xl::SplitVertical, &SsShPane::verticalSplit, SsPaneKind::Split},
    {Xl::LeftColumnRightPane, &SsShPane::rightPaneLeftColumn, SsPaneKind::Scrolled},
    {Xl::TopRowBottomPane, &SsShPane::bottomPaneTopRow, SsPaneKind::Scrolled},
};

bool NeedsDocumentRoad(RFNodeID id) {
    return IsVmlElement(id) || std::ranges::find(kDocumentRoadElements, id) != std::end(kDocumentRoadElements);
}

}  // namespace

void KXmlImport::Read(WStringView island, bool showsHtml) {
    showsHtml_ = showsHtml;
    KXmlParser().ParseText(island, *this);
    // The document road closes a worksheet that a broken island leaves open, and keeps it.
    if (window_)
        dispatcher_.Abort();
    open_.clear();
}

void KXmlImport::StartElement(RFNodeID id) {
    if (!dispatcher_.IsOk())
        return;
    // The document road takes an element of HTML for part of the page, unless it is inside an island of the head.
    const bool isInHeadIsland = !dispatcher_.HasSeenBody() && !open_.empty() && open_.front() == RFNodeID::Xml;
    if (NeedsDocumentRoad(id) || (showsHtml_ && IsHtmlElement(id) && !isInHeadIsland))
        return dispatcher_.Abort();
    if (id == Xl::ExcelWorksheet)
        BeginWorksheet();
    else if (window_)
        SetFlag(id);
    open_.push_back(id);
}

void KXmlImport::EndElement(RFNodeID /*id*/) {
    if (!dispatcher_.IsOk() || open_.empty())
        return;
    if (open_.back() == Xl::ExcelWorksheet && window_)
        WriteWorksheetWindow();
    open_.pop_back();
}

void KXmlImport::Characters(WStringView text) {
    if (!dispatcher_.IsOk())
        return;
    if (open_.empty() || open_.front() == RFNodeID::None) {
        if (showsHtml_ && !Trim(text).empty())
            dispatcher_.Abort();
    } else if (window_ && open_.back() != Xl::Name) {
        SetNumber(open_.back(), _wtoi(text));
    } else if (window_ && open_[open_.size() - 2] == Xl::ExcelWorksheet) {
        sheetName_ = text;
    }
}

void KXmlImport::BeginWorksheet() {
    if (window_)
        return dispatcher_.Abort();
    sheetName_ = FormatWString(u"Sheet%d", ++worksheetCount_);
    window_ = MakeRef<SsShWinInfo>();
}

void KXmlImport::SetFlag(RFNodeID id) {
    if (id == Xl::DoNotDisplayGridlines) {
        window_->showGridlines = false;
    } else if (id == Xl::FrozenNoSplit) {
        window_->frozenNoSplit = true;
    } else if (id == Xl::FreezePanes) {
        window_->frozen = true;
        window_->pane->kind = SsPaneKind::Frozen;
    }
}

void KXmlImport::SetNumber(RFNodeID id, int32_t number) {
    if (id == Xl::TopRowVisible) {
        window_->topRow = number;
    } else if (id == Xl::LeftColumnVisible) {
        window_->leftColumn = number;
    } else if (const auto* setting = std::ranges::find(kPaneSettings, id, &PaneSetting::element);
               setting != std::end(kPaneSettings)) {
        window_->pane->*setting->field = number;
        window_->pane->kind = setting->kind;
    }
}

void KXmlImport::WriteWorksheetWindow() {
    dispatcher_.AddWorksheet(sheetName_, *window_);
    window_.Reset();
}
