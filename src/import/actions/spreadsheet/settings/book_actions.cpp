// The actions that work on the book as a whole.

#include "import/actions/spreadsheet/action_nodes.h"
#include "import/actions/spreadsheet/body/cell_drawings.h"
#include "import/actions/spreadsheet/settings/setting_table.h"
#include "import/actions/spreadsheet/settings/settings_actions.h"
#include "import/dom/document.h"
#include "import/model/css_text.h"
#include "import/model/page_colors.h"
#include "import/model/palette_entry.h"

using namespace spreadsheet;

namespace {

// Creates the book for a document and fills in what belongs to the workbook as a whole. The root
// action comes first: it appends the SsBook, gives it the page's palette, reads the window,
// protection and calculation settings, and then transforms the children with the book as their
// target. The actions below it find that book, or one of its sheets, through the target they are
// given, and add defined names, changed palette colours and connector rules. The tables pair
// elements with readers, and ApplySettings runs them over the child elements.
constexpr Setting<SsWndinfo> kBookWindowSettings[] = {
    {Xl::WindowHeight, Number<&SsWndinfo::height>},
    {Xl::WindowWidth, Number<&SsWndinfo::width>},
    {Xl::WindowTopX, Number<&SsWndinfo::left>},
    {Xl::WindowTopY, Number<&SsWndinfo::top>},
    {Xl::ActiveSheet, Number<&SsWndinfo::activeSheet>},
    {Xl::TabRatio, Number<&SsWndinfo::tabRatio>},
    {Xl::HideWorkbookTabs, Flag<&SsWndinfo::showTabs, false>},
    {Xl::HideHorizontalScrollBar, Flag<&SsWndinfo::showHorizontalBar, false>},
    {Xl::HideVerticalScrollBar, Flag<&SsWndinfo::showVerticalBar, false>},
};

// These read their text, unlike the Flag settings, which act by presence. An element without text,
// or with any text but "True", sets the field to false.
constexpr Setting<SsBookProtect> kBookProtectionSettings[] = {
    {Xl::ProtectStructure, Truth<&SsBookProtect::structure>},
    {Xl::ProtectWindows, Truth<&SsBookProtect::windows>},
};

constexpr TextRow<SsCalcMode> kCalcModes[] = {
    {u"ManualCalculation", SsCalcMode::Manual},
    {u"SemiAutomaticCalculation", SsCalcMode::SemiAutomatic},
};

// An element without text leaves the field as it was, while text that is no number sets it to 0,
// since that is what _wtof returns.
void ReadMaxChange(SsCalc& calculation, const WsString* text) {
    if (text)
        calculation.maxChange = _wtof(*text);
}

// A Calculation text missing from kCalcModes gives Automatic. The elements with a negative sense,
// such as DoNotCalculateBeforeSave, clear their field by being present, whatever their text says.
constexpr Setting<SsCalc> kCalcSettings[] = {
    {Xl::Calculation, Keyword<&SsCalc::mode, kCalcModes, SsCalcMode::Automatic>},
    {Xl::DoNotCalculateBeforeSave, Flag<&SsCalc::calculateBeforeSave, false>},
    {Xl::MaxIterations, Number<&SsCalc::maxIterations>},
    {Xl::Iteration, Flag<&SsCalc::iterate, true>},
    {Xl::MaxChange, ReadMaxChange},
    {Xl::PrecisionAsDisplayed, Flag<&SsCalc::fullPrecision, false>},
    {Xl::RefModeR1C1, Flag<&SsCalc::r1c1, true>},
};

// Formula is listed twice because ApplySettings runs each matching row: one element stores the
// text and also sets hasFormula. SheetIndex counts from 1 on the page, so 1 is stored as 0.
constexpr Setting<SsName> kNameSettings[] = {
    {Xl::Name, Text<&SsName::name>},           {Xl::SheetIndex, Ordinal<&SsName::sheetIndex>},
    {Xl::Formula, Text<&SsName::formula>},     {Xl::Formula, Implies<&SsName::hasFormula, true>},
    {Xl::Hidden, Flag<&SsName::hidden, true>},
};

// A frameset workbook has the element under its root, a single page in an island of its head.
const RFNode* FindWorkbookElement(const RFNode& root) {
    if (const RFNode* workbook = root.FindChild(Xl::ExcelWorkbook))
        return workbook;
    // Any missing level makes the rest null, so a page without a head or an island ends in a null
    // result.
    const RFNode* html = root.FindChild(Html::Html);
    const RFNode* head = html ? html->FindChild(Html::Head) : nullptr;
    const RFNode* island = head ? head->FindChild(RFNodeID::Xml) : nullptr;
    // A head may hold several xml islands, and the workbook element need not be in the first. The
    // walk ends at the first island that has it as a direct child, or at null.
    while (island && !island->FindChild(Xl::ExcelWorkbook))
        island = island->FindNextSibling(RFNodeID::Xml);
    return island ? island->FindChild(Xl::ExcelWorkbook) : nullptr;
}

// The names that a spreadsheet gives a meaning of its own.
constexpr WStringView kBuiltInNames[] = {
    u"Print_Area",       u"Print_Titles", u"Criteria",        u"Extract",         u"Database",
    u"Consolidate_Area", u"Sheet_Title",  u"Auto_Open",       u"Auto_Close",      u"Recorder",
    u"Auto_Activate",    u"Data_Form",    u"Auto_Deactivate", u"_FilterDatabase",
};

bool IsBuiltInName(WStringView name) {
    // The whole name must match, in any case: "print_area" is built in, "Print_Area2" is not.
    return std::ranges::any_of(kBuiltInNames, [&](WStringView builtIn) { return EqualsNoCase(name, builtIn); });
}

// An anchor that a spreadsheet writes around a sheet's print area carries the area's name. The sheet's own name
// says more, so the cell name that the anchor made before it goes.
void DropAnchorNamesOf(const SsName& sheetName, SsBook& book) {
    // A SheetIndex of 0 on the page arrives as -1, so a negative index ties the name to no sheet
    // and there is nothing to replace.
    if (sheetName.sheetIndex < 0 || !IsBuiltInName(sheetName.name))
        return;
    // The names are blanked and stay in the list, so the loop can go on over it and the other
    // entries keep their places.
    for (SsName& name : *book.names) {
        if (name.anchorSheet == sheetName.sheetIndex && EqualsNoCase(name.name, sheetName.name))
            name.name = WsString();
    }
}

// Each proxy describes one end of the connector, or both if it has the Start and End attributes
// together. When two proxies claim the same end, the later one wins.
ShapeRule ReadShapeRule(const HtmlNode& element) {
    ShapeRule rule;
    rule.connector = ReferencedId(element.AttributeText(Attr::IdRef));
    ForEachChild(&element, Office::Proxy, [&](const HtmlNode& proxy) {
        const WStringView shape = ReferencedId(proxy.AttributeText(Attr::IdRef));
        const int32_t site = _wtoi(proxy.AttributeText(Attr::ConnectLoc));
        if (proxy.GetAttribute(Attr::Start)) {
            rule.startShape = shape;
            rule.startSite = site;
        }
        if (proxy.GetAttribute(Attr::End)) {
            rule.endShape = shape;
            rule.endSite = site;
        }
    });
    return rule;
}

}  // namespace

void KActionSsDocument::Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) {
    SsBook& book = Expect<RFDocument>(target).AppendNew<SsBook>();
    book.colors->SetPalette(Expect<RFDocument>(&source).GetPalette());
    book.mayHoldDrawings = MarkPageColors(source, *book.colors, IsDrawingElement);
    // Without this element no window record is added, and the protection and calculation records
    // keep their initial values.
    if (const RFNode* workbook = FindWorkbookElement(source)) {
        ApplySettings(*workbook, book.windows->Add(), kBookWindowSettings);
        ApplySettings(*workbook, *book.protection, kBookProtectionSettings);
        ApplySettings(*workbook, *book.calculation, kCalcSettings);
    }
    // This comes last because the actions for the children need the finished book as their target.
    builder.TransformChildren(&book);
}

void KActionSsHtmlExcelDefineName::Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) {
    SsBook* book = BookOf(target);
    if (!book)
        return;
    const RefPtr<SsName> name = MakeRef<SsName>();
    ApplySettings(source, *name, kNameSettings);
    // An entry with neither a name nor a formula text is dropped. One with just a formula is kept.
    if (!name->name.IsEmpty() || name->hasFormula) {
        // Runs before the new name joins the list, so that the loop compares it with earlier names
        // and cannot blank the new one itself.
        DropAnchorNamesOf(*name, *book);
        book->names->AppendChild(name.Get());
    }
    builder.TransformChildren(target);
}

void KActionSsHtmlOfficeDocumentSettings::Execute(RFNode& source, RFNode* target, ITsfmBuilder& /*builder*/) {
    CheckOrThrow(source.Id() == Office::OfficeDocumentSettings, E_UNEXPECTED);
    if (SsBook* book = BookOf(target)) {
        // The root action has already set the full palette, so each entry read here replaces one
        // colour of it, and positions not listed keep theirs.
        ForEachChild(source.FindChild(Office::Colors), Office::Color, [&](const HtmlNode& color) {
            if (const std::optional<PaletteEntry> entry = ReadPaletteEntry(color))
                book->colors->SetColor(static_cast<int64_t>(entry->position), entry->color);
        });
    }
}

void KActionSsHtmlOfficeShapelayout::Execute(RFNode& source, RFNode* target, ITsfmBuilder& /*builder*/) {
    CheckOrThrow(source.Id() == Office::ShapeLayout, E_UNEXPECTED);
    const SsBook* book = NodeCast<SsBook>(target);
    // For a book the rules go to its first sheet, otherwise to the target if that is a sheet. A
    // book without sheets yields null here, and the rules are dropped.
    SsSheet* sheet = book && !book->sheets.empty() ? book->sheets.front() : NodeCast<SsSheet>(target);
    if (sheet) {
        ForEachChild(source.FindChild(Office::Rules), Office::R,
                     [&](const HtmlNode& rule) { sheet->shapeRules.push_back(ReadShapeRule(rule)); });
    }
}
