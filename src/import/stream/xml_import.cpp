/*
 * Feeds each island to the XML parser with itself as the accepter, and keeps the ids of the open
 * elements, outermost first. The outermost one decides how HTML and text are judged. The callbacks
 * act only while the dispatcher is OK.
 */
#include "import/stream/xml_import.h"

#include "import/stream/dispatcher.h"
#include "parser/xml/xml_parser.h"

namespace {

constexpr RFNodeID kDocumentRoadElements[] = {Html::Html,   Html::Body, Xl::WorksheetSource, Xl::WebChart, Xl::Chart,
                                              Xl::PlotArea, Xl::Graph};

bool NeedsDocumentRoad(RFNodeID id) {
    return IsVmlElement(id) || std::ranges::find(kDocumentRoadElements, id) != std::end(kDocumentRoadElements);
}

}  // namespace

void KXmlImport::Read(WStringView island, bool showsHtml) {
    showsHtml_ = showsHtml;
    KXmlParser().ParseText(island, *this);
    // Elements may still be open here, as EndElement stops popping once the dispatcher is not OK;
    // they must not count as the outermost of the next island.
    open_.clear();
}

void KXmlImport::StartElement(RFNodeID id) {
    if (!dispatcher_.IsOk())
        return;
    // An element of HTML is part of the page, unless it is inside an island of the head.
    const bool isInHeadIsland = !dispatcher_.HasSeenBody() && !open_.empty() && open_.front() == RFNodeID::Xml;
    if (NeedsDocumentRoad(id) || (showsHtml_ && IsHtmlElement(id) && !isInHeadIsland))
        return dispatcher_.Abort();
    open_.push_back(id);
}

void KXmlImport::EndElement(RFNodeID /*id*/) {
    if (dispatcher_.IsOk() && !open_.empty())
        open_.pop_back();
}

void KXmlImport::Characters(WStringView text) {
    // Text inside a known outermost element is data of the island, and blank text shows nothing.
    if (dispatcher_.IsOk() && (open_.empty() || open_.front() == RFNodeID::None) && showsHtml_ && !Trim(text).empty())
        dispatcher_.Abort();
}
