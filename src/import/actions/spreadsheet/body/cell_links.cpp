#include "import/actions/spreadsheet/body/cell_links.h"

#include "import/actions/spreadsheet/action_nodes.h"

namespace spreadsheet {
namespace {

// The sheet that a file of a frameset workbook holds: "sheet001.htm" is the first.
std::optional<int32_t> SheetOfFileName(WStringView name) {
    constexpr WStringView kStem = u"sheet";
    constexpr WStringView kExtension = u".htm";
    constexpr size_t kDigits = 3;
    if (name.size() != kStem.size() + kDigits + kExtension.size() || !name.starts_with(kStem) ||
        !name.ends_with(kExtension))
        return std::nullopt;
    return _wtoi(name.substr(kStem.size(), kDigits)) - 1;
}

void ParseHyperlinkTarget(SsHpLink& link, WStringView href, const SsSheet& sheet) {
    constexpr WStringView kParentFolder = u"../";
    constexpr WStringView kRange = u"RANGE!";

    // The sheets of a frameset lie one folder below their workbook.
    if (!sheet.sourcePath.IsEmpty() && href.starts_with(kParentFolder)) {
        link.address = href.substr(kParentFolder.size());
        return;
    }

    const size_t hash = href.find(u'#');
    const std::optional<int32_t> targetSheet = hash == 0 ? sheet.index : SheetOfFileName(href.substr(0, hash));
    if (hash == WStringView::npos || !targetSheet) {
        link.address = href;
        return;
    }

    WStringView location = href.substr(hash + 1);
    if (location.size() > kRange.size() && location.starts_with(kRange)) {
        location.remove_prefix(kRange.size());
        link.targetSheet = *targetSheet;
    }
    link.location = location;
}

void AddHyperlink(const SsCell& cell, const HtmlNode& anchor, SsSheet& sheet) {
    SsHpLink& link = sheet.hyperlinks->Add();
    link.row = cell.row;
    link.column = cell.column;
    link.tip = anchor.AttributeText(Attr::Title);
    ParseHyperlinkTarget(link, anchor.AttributeText(Attr::Href), sheet);
}

void AddAnchorName(const SsCell& cell, const WsString& text, const SsSheet& sheet, DefinedNames& names) {
    SsBook& book = Expect<SsBook>(sheet.GetBook());
    if (names.Contains(book, text))
        return;
    SsName& name = book.names->Add();
    name.name = text;
    name.formula = u"=R" + IntegerToText(cell.row + 1) + u"C" + IntegerToText(cell.column + 1);
    name.anchorSheet = sheet.index;
    name.hasFormula = true;
}

}  // namespace

bool DefinedNames::Contains(const SsBook& book, WStringView name) {
    for (; indexedCount_ < book.names->size(); ++indexedCount_)
        names_.emplace(book.names->Find(static_cast<int64_t>(indexedCount_))->name.View());
    return names_.contains(name);
}

void CollectCellLinks(const SsCell& cell, RFNode& content, SsSheet& sheet, DefinedNames& names) {
    for (RFNode* node = &content; node;) {
        HtmlNode* anchor = node->Id() == Html::A ? NodeCast<HtmlNode>(node) : nullptr;
        if (!anchor || IsConsumed(*anchor)) {
            node = node->NextInTree(&content);
            continue;
        }
        if (anchor->GetAttribute(Attr::Href))
            AddHyperlink(cell, *anchor, sheet);
        else if (const HtmlAttr* name = anchor->GetAttribute(Attr::Name))
            AddAnchorName(cell, name->value, sheet, names);
        MarkConsumed(*anchor);
        node = node->NextAfterSubtree(&content);
    }
}

}  // namespace spreadsheet
