/*
 * Turns the anchors in a cell's content into records of the book: an anchor with an href becomes a
 * hyperlink of the sheet, and one with just a name becomes a defined name that refers to the cell.
 * CollectCellLinks walks the content and marks the anchors it has handled as consumed, so that a
 * later walk does not take them twice. A name is added only if a spreadsheet accepts it and
 * DefinedNames, which catches up with the book's name table at each question, does not find it
 * there.
 */
#include "import/actions/spreadsheet/body/cell_links.h"

#include "import/actions/spreadsheet/action_nodes.h"

namespace spreadsheet {
namespace {

// The sheet that a file of a frameset workbook holds: "sheet001.htm" is the first.
std::optional<int32_t> SheetOfFileName(WStringView name) {
    constexpr WStringView kStem = u"sheet";
    constexpr WStringView kExtension = u".htm";
    constexpr size_t kDigits = 3;
    // The length is fixed at twelve characters, so "sheet12.htm" and "sheet001.html" are ordinary
    // files.
    if (name.size() != kStem.size() + kDigits + kExtension.size() || !name.starts_with(kStem) ||
        !name.ends_with(kExtension))
        return std::nullopt;
    // File names count from one and sheets from zero: "sheet003.htm" is sheet 2.
    return _wtoi(name.substr(kStem.size(), kDigits)) - 1;
}

void ParseHyperlinkTarget(SsHpLink& link, WStringView href, const SsSheet& sheet) {
    constexpr WStringView kParentFolder = u"../";
    constexpr WStringView kRange = u"RANGE!";

    // The sheets of a frameset lie one folder below their workbook.
    if (!sheet.sourcePath.IsEmpty() && href.starts_with(kParentFolder)) {
        // The rest is taken whole, fragment included: "../page.htm#a" gives the address
        // "page.htm#a" and no location.
        link.address = href.substr(kParentFolder.size());
        return;
    }

    const size_t hash = href.find(u'#');
    // "#Top" starts with the hash and stays on this sheet; "sheet002.htm#Top" leads to sheet 1.
    const std::optional<int32_t> targetSheet = hash == 0 ? sheet.index : SheetOfFileName(href.substr(0, hash));
    // A bare "sheet002.htm" has no place to jump to, so it stays an address even though it names a
    // sheet.
    if (hash == WStringView::npos || !targetSheet) {
        link.address = href;
        return;
    }

    WStringView location = href.substr(hash + 1);
    // "sheet002.htm#RANGE!B5" gives target sheet 1 and location "B5". Without the prefix the
    // location is kept as written and no target sheet is set. A lone "RANGE!" has nothing after
    // the prefix and counts as an ordinary location.
    if (location.size() > kRange.size() && location.starts_with(kRange)) {
        location.remove_prefix(kRange.size());
        link.targetSheet = *targetSheet;
    }
    link.location = location;
}

bool IsNameCharacter(char16_t c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_' || c == u'.' || c == u'?' || c == u'\\' ||
           (c >= 0x80 && !IsSpace(c));
}

// The number that a run of digits or letters stands for, or nothing when it is empty or passes the limit.
template <class Digit>
std::optional<uint32_t> ReadPart(WStringView& text, uint32_t base, uint32_t limit, Digit digit) {
    // The loop ends as soon as the value passes the limit, so 64 bits hold it however long the run
    // is. The characters read are taken off the text even when the answer is nothing.
    uint64_t value = 0;
    size_t at = 0;
    for (; at < text.size() && digit(text[at]) >= 0 && value <= limit; ++at)
        value = value * base + static_cast<uint64_t>(digit(text[at]));
    text.remove_prefix(at);
    return at > 0 && value <= limit ? std::optional(static_cast<uint32_t>(value)) : std::nullopt;
}

int DecimalDigit(char16_t c) {
    return IsAsciiDigit(c) ? c - u'0' : -1;
}

// Letters count from 1 and ignore case, so "AA" is 26 + 1 = 27 and differs from "A".
int ColumnLetter(char16_t c) {
    return IsAsciiLetter(c) ? (c | 0x20) - u'a' + 1 : -1;
}

// "B7" within the sheet's bounds.
bool IsA1Reference(WStringView text) {
    constexpr uint32_t kColumns = 16384;
    constexpr uint32_t kRows = 1 << 20;
    // "XFD" is 24 * 676 + 6 * 26 + 4 = 16384, the last column. "XFE1" lies beyond it, is no
    // reference and so may be a name.
    const std::optional<uint32_t> column = ReadPart(text, 26, kColumns, ColumnLetter);
    const std::optional<uint32_t> row = column ? ReadPart(text, 10, kRows, DecimalDigit) : std::nullopt;
    return row && *row > 0 && text.empty();
}

// "R", "C", "R2", "C3", "R2C3" and the like.
bool IsR1C1Reference(WStringView text) {
    // The digits after the letter are optional and have no limit, so "RC" and "r5" are references,
    // while "Rate" leaves "ate" over and is none.
    const auto take = [&](char16_t letter) {
        if (text.empty() || (text.front() | 0x20) != letter)
            return false;
        text.remove_prefix(1);
        while (!text.empty() && IsAsciiDigit(text.front()))
            text.remove_prefix(1);
        return true;
    };
    const bool row = take(u'r');
    const bool column = take(u'c');
    return (row || column) && text.empty();
}

// A spreadsheet takes a name of letters, digits, "_", "." and "\" that starts with neither a digit nor a "." and
// that cannot be read as a cell reference. A range that a page was published from ("RANGE!A1:W18") is none.
bool IsValidDefinedName(WStringView text) {
    constexpr size_t kLongestName = 255;
    if (text.empty() || text.size() > kLongestName || IsAsciiDigit(text.front()) || text.front() == u'.' ||
        text.front() == u'?')
        return false;
    return std::ranges::all_of(text, IsNameCharacter) && !IsA1Reference(text) && !IsR1C1Reference(text);
}

void AddAnchorName(const SsCell& cell, const WsString& text, const SsSheet& sheet, DefinedNames& names) {
    SsBook& book = Expect<SsBook>(sheet.GetBook());
    // The first anchor of a name keeps it; later ones add nothing.
    if (!IsValidDefinedName(text) || names.Contains(book, text))
        return;
    SsName& name = book.names->Add();
    name.name = text;
    // Rows and columns count from 1 here: the cell at row 4, column 1 gives "=R5C2".
    name.formula = u"=R" + IntegerToText(cell.row + 1) + u"C" + IntegerToText(cell.column + 1);
    name.anchorSheet = sheet.index;
    name.hasFormula = true;
}

}  // namespace

// Asks the same condition as AddAnchorName without adding the name, so the two have to change
// together.
bool MakesDefinedName(const SsBook& book, WStringView anchor, DefinedNames& names) {
    return IsValidDefinedName(anchor) && !names.Contains(book, anchor);
}

void AddHyperlink(SsSheet& sheet, int32_t row, int32_t column, WStringView href, WStringView tip) {
    SsHpLink& link = sheet.hyperlinks->Add();
    link.row = row;
    link.column = column;
    link.tip = tip;
    ParseHyperlinkTarget(link, href, sheet);
}

bool DefinedNames::Contains(const SsBook& book, WStringView name) {
    // Indexes just the names added since the last question. That relies on the table growing at
    // its end, on names staying as they were when indexed, and on one index serving one book.
    for (; indexedCount_ < book.names->size(); ++indexedCount_)
        names_.emplace(book.names->Find(static_cast<int64_t>(indexedCount_))->name.View());
    return names_.contains(name);
}

void CollectCellLinks(const SsCell& cell, RFNode& content, SsSheet& sheet, DefinedNames& names) {
    for (RFNode* node = &content; node;) {
        HtmlNode* anchor = node->Id() == Html::A ? NodeCast<HtmlNode>(node) : nullptr;
        if (!anchor || IsConsumed(*anchor)) {
            // Goes on into the children, so an anchor inside a consumed one is still found.
            node = node->NextInTree(&content);
            continue;
        }
        // An href wins over a name on the same anchor, which then adds no defined name.
        if (anchor->GetAttribute(Attr::Href))
            AddHyperlink(sheet, cell.row, cell.column, anchor->AttributeText(Attr::Href),
                         anchor->AttributeText(Attr::Title));
        else if (const HtmlAttr* name = anchor->GetAttribute(Attr::Name))
            AddAnchorName(cell, name->value, sheet, names);
        // An anchor with neither attribute is marked too. The walk then skips what is inside the
        // anchor, so one cell text does not give nested links.
        MarkConsumed(*anchor);
        node = node->NextAfterSubtree(&content);
    }
}

}  // namespace spreadsheet
