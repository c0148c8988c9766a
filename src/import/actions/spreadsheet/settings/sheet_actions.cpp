// The actions that make sheets.

#include "import/actions/spreadsheet/action_nodes.h"
#include "import/actions/spreadsheet/settings/setting_table.h"
#include "import/actions/spreadsheet/settings/settings_actions.h"
#include "import/cells/declared_value.h"
#include "import/model/css_text.h"

using namespace cssengine;
using namespace spreadsheet;

namespace {

// Makes the sheets of the book and names them. An html element directly under the book adds a
// sheet, takes its page set-up from the @page rules, and passes the sheet on as the target for
// everything inside. A worksheet element in there then describes that same sheet if it comes first
// among its siblings, and otherwise adds a further one, which becomes the target for its own
// children.
constexpr Setting<SsSheet> kSheetNameSetting[] = {{Xl::Name, Text<&SsSheet::name>}};

bool HasUnit(Length length) {
    return length.unit != units_type::Invalid;
}

// Converts to points, then to twips: 0.77in is 55.44 points or 1108.8 twips, and the added half
// makes that 1109. Saturate keeps a huge length within 32 bits.
int32_t MarginTwips(Length margin) {
    return Saturate<int32_t>(static_cast<double>(margin.number) * UnitToPoints(margin.unit) * kTwipsPerPoint + 0.5);
}

void ApplyPageMargins(const Attribute& rule, SsPage& page) {
    // The four margins are taken together or not at all: with one missing, the page keeps all
    // those it had. The header and footer margins below are each taken alone.
    if (HasUnit(rule.GetMarginLeft()) && HasUnit(rule.GetMarginTop()) && HasUnit(rule.GetMarginRight()) &&
        HasUnit(rule.GetMarginBottom())) {
        page.leftMargin = MarginTwips(rule.GetMarginLeft());
        page.topMargin = MarginTwips(rule.GetMarginTop());
        page.rightMargin = MarginTwips(rule.GetMarginRight());
        page.bottomMargin = MarginTwips(rule.GetMarginBottom());
    }
    if (HasUnit(rule.GetMsoHeaderMargin()))
        page.headerMargin = MarginTwips(rule.GetMsoHeaderMargin());
    if (HasUnit(rule.GetMsoFooterMargin()))
        page.footerMargin = MarginTwips(rule.GetMsoFooterMargin());
}

void ApplyPageRule(const Attribute& rule, SsPage& page) {
    // Apart from the margins, each field here is written even when the rule says nothing about it.
    // With several @page rules, a later one without an orientation therefore puts the page back to
    // Portrait.
    page.header = UnquoteCssText(rule.GetMsoHeaderData());
    page.footer = UnquoteCssText(rule.GetMsoFooterData());
    ApplyPageMargins(rule, page);
    const bool landscape = rule.GetMsoPageOrientationKind() == PageOrientationKind::Landscape;
    page.orientation = landscape ? SsOrientation::Landscape : SsOrientation::Portrait;
    page.centerHorizontally = rule.GetMsoHorizontalPageAlign() == TextAlign::Center;
    page.centerVertically = rule.GetMsoVerticalPageAlign() == VerticalAlign::Middle;
    const PageNumberStart start = rule.GetMsoPageNumbersStart();
    page.firstPageNumber = start.kind == PageNumberStartKind::Number ? start.value : SsPage::kAutomaticPageNumber;
}

void ApplyPageRules(const StyleCollection* styles, SsPage& page) {
    if (!styles)
        return;
    // Matching rules are applied in the collection's order. The key must be "@page" alone, in any
    // case, so a key with a page name after it is passed over.
    for (const StyleRecord& record : styles->Records()) {
        if (record.style && EqualsNoCase(record.key, u"@page"))
            ApplyPageRule(*record.style, page);
    }
}

bool FollowsAnElement(const RFNode& node) {
    // Text between elements is skipped, so line breaks before the first worksheet do not make it
    // look like a later one.
    const RFNode* previous = node.PreviousSibling();
    while (NodeCast<RFTextNode>(previous))
        previous = previous->PreviousSibling();
    return previous != nullptr;
}

}  // namespace

void KActionSsHtmlDocument::Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) {
    CheckOrThrow(source.Id() == Html::Html, E_UNEXPECTED);
    // An html element inside a page is no further page.
    if (NodeCast<SsSheet>(target))
        return builder.DescendIntoChildren();

    const HtmlNode& html = Expect<HtmlNode>(&source);
    SsBook& book = Expect<SsBook>(target);
    SsSheet& sheet = book.AddSheet();
    ApplyPageRules(StylesOfPage(&html), *sheet.page);
    sheet.name = html.AttributeText(Attr::Name);
    sheet.type = html.AttributeText(Attr::Type);
    sheet.sourcePath = html.AttributeText(Attr::Src);
    // An empty element stands for a sheet whose file could not be read, and so says nothing about the book.
    if (html.HasChildren())
        book.excelNamespace = html.AttributeText(Attr::XmlnsX) == kExcelNamespace;
    builder.TransformChildren(&sheet);
}

void KActionSsHtmlExcelSheet::Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) {
    SsSheet* sheet = NodeCast<SsSheet>(target);
    if (!sheet)
        return;
    // From here on `sheet` may be the new one, so the name and the children's settings go there
    // and leave the page's own sheet untouched.
    if (FollowsAnElement(source))
        sheet = &Expect<SsBook>(sheet->GetBook()).AddSheet();
    // A Name with text replaces the name that the html element's attribute gave. Without one that
    // name stays.
    ApplySettings(source, *sheet, kSheetNameSetting);
    builder.TransformChildren(sheet);
}
