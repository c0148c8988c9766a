#include "import/model/page_colors.h"

#include <array>
#include <bit>
#include <unordered_set>

#include "base/text/text.h"
#include "base/text/text_map.h"
#include "import/dom/html_elements.h"
#include "import/dom/text_node.h"
#include "import/model/computed_style_format.h"
#include "ov/palette.h"
#include "win32/number_text.h"

namespace {

bool IsChartColorIndex(const RFNode& node) {
    return node.Id() == Xl::ColorIndex || node.Id() == Xl::BgColorIndex;
}

class PageColors {
public:
    PageColors(SsColorTbl& colors, bool (*isDrawing)(RFNodeID)) : colors_(colors), isDrawing_(isDrawing) {}

    bool HoldsDrawings() const { return holdsDrawings_; }

    void Visit(const RFNode& node) {
        // Most nodes of a page are texts, which have no colours.
        if (node.Id() == RFNodeID::Text)
            return;
        if (node.Id() == Html::Html)
            VisitPage(node);
        // The colour indexes are settings of a spreadsheet, whose ids lie above those of a page's own elements, as
        // do those of drawings.
        if (node.Id() > RFNodeID::Xml) {
            VisitColorIndex(node);
            holdsDrawings_ = holdsDrawings_ || isDrawing_(node.Id());
        } else if (node.Id() == Html::Img) {
            holdsDrawings_ = true;
        }
        if (const auto* element = NodeCast<HtmlNode>(&node))
            VisitStyle(element->GetStyle());
    }

private:
    void VisitPage(const RFNode& node) {
        if (const auto* page = NodeCast<HtmlDocument>(&node); page && page->GetStyleCollection()) {
            for (const StyleRecord& record : page->GetStyleCollection()->Records())
                VisitStyle(record.style.Get());
        }
    }

    void VisitColorIndex(const RFNode& node) {
        // Read as the sheet settings read them: a tab colour by its low byte, a gridline colour by its low word.
        if (const WsString* text = node.Id() == Xl::TabColorIndex ? GetNodeText(&node) : nullptr)
            colors_.MarkUsed(static_cast<uint8_t>(_wtoi(*text)));
        if (const WsString* text = node.Id() == Xl::GridlineColorIndex ? GetNodeText(&node) : nullptr)
            colors_.MarkUsed(static_cast<uint16_t>(_wtoi(*text)));
        // A chart counts its colours from the first entry after the fixed ones, as its import reads them.
        if (const WsString* text = IsChartColorIndex(node) ? GetNodeText(&node) : nullptr;
            text && IsNumericString(*text)) {
            if (const int number = _wtoi(*text); number >= 0)
                colors_.MarkUsed(int64_t{ov::kFixedPaletteColors} + number);
        }
    }

    // Most elements share their style with the one before, and the cells of a row take turns with a few.
    void VisitStyle(const cssengine::Attribute* style) {
        if (!style || style == last_)
            return;
        // The high bits of the hash are the well-mixed ones.
        const size_t slot = HashCombine(0, std::bit_cast<uintptr_t>(style)) >> (64 - std::bit_width(kRecent - 1));
        const Attribute*& recent = recent_[slot];
        if (recent == style)
            return;
        recent = style;
        if (!seen_.insert(style).second)
            return;
        last_ = style;
        for (const COLORREF color : PaletteColorsOf(*style))
            colors_.MarkColorUsed(color);
    }

    using Attribute = cssengine::Attribute;
    static constexpr size_t kRecent = 16;

    SsColorTbl& colors_;
    bool (*const isDrawing_)(RFNodeID);
    bool holdsDrawings_ = false;
    const Attribute* last_ = nullptr;
    // Styles that are in `seen_`, by their address.
    std::array<const Attribute*, kRecent> recent_{};
    std::unordered_set<const Attribute*> seen_;
};

}  // namespace

bool MarkPageColors(const RFNode& page, SsColorTbl& colors, bool (*isDrawing)(RFNodeID)) {
    PageColors visitor(colors, isDrawing);
    for (const RFNode* node = &page; node; node = node->NextInTree(&page))
        visitor.Visit(*node);
    return visitor.HoldsDrawings();
}
