// The action of x:WorksheetOptions.

#include "import/actions/spreadsheet/action_nodes.h"
#include "import/actions/spreadsheet/settings/setting_table.h"
#include "import/actions/spreadsheet/settings/settings_actions.h"
#include "import/model/column_width.h"

using namespace spreadsheet;

namespace {

// The visible state has no row here; kSheetSettings hands it to Keyword beside this table.
constexpr TextRow<ov::SheetVisibility> kVisibilities[] = {
    {u"SheetHidden", ov::SheetVisibility::Hidden},
    {u"SheetVeryHidden", ov::SheetVisibility::VeryHidden},
};

// The number is compared with kNoTabColor as a full int, before it is narrowed to a byte. A
// missing text or that number leaves the tab colour as it was.
void ReadTabColor(SsSheet& sheet, const WsString* text) {
    if (text && _wtoi(*text) != SsSheet::kNoTabColor)
        sheet.tabColor = static_cast<uint8_t>(_wtoi(*text));
}

constexpr Setting<SsSheet> kSheetSettings[] = {
    {Xl::DefaultRowHeight, Number<&SsSheet::defaultRowHeight>},
    {Xl::Unsynced, Flag<&SsSheet::customHeight, true>},
    {Xl::ZeroHeight, Flag<&SsSheet::zeroHeight, true>},
    {Xl::TabColorIndex, ReadTabColor},
    {Xl::Visible, Keyword<&SsSheet::visibility, kVisibilities, ov::SheetVisibility::Visible>},
};

// FitToPage stands among the worksheet options but belongs to the page record, so it needs a table
// of its own type.
constexpr Setting<SsPage> kFitSetting[] = {{Xl::FitToPage, Flag<&SsPage::fitToPage, 1>}};

// The two elements that begin with No are negations of the fields they fill, which is why they
// carry false where the outline style carries true.
constexpr Setting<SsWSBOOL> kFlagSettings[] = {
    {Xl::ApplyAutomaticOutlineStyles, Flag<&SsWSBOOL::automaticOutlineStyles, true>},
    {Xl::NoSummaryColumnsRightDetail, Flag<&SsWSBOOL::summaryColumnsRight, false>},
    {Xl::NoSummaryRowsBelowDetail, Flag<&SsWSBOOL::summaryRowsBelow, false>},
    {Xl::CodeName, Text<&SsWSBOOL::codeName>},
};

// The page numbers the two special colours right after the palette.
void ReadGridlineColor(SsShWinInfo& window, const WsString* text) {
    if (!text)
        return;
    // The cast to an unsigned type turns -1 into 65535, so a small negative number is not taken
    // for a palette entry.
    const auto index = static_cast<uint16_t>(_wtoi(*text));
    // For a palette of N colours, 0 to N-1 are stored as they are, N means automatic and N+1 means
    // no colour. A larger number leaves the colour as it was.
    if (index < ov::kPaletteSize)
        window.gridlineColor = static_cast<SsColorIndex>(index);
    else if (index == ov::kPaletteSize)
        window.gridlineColor = ov::kAutomaticColor;
    else if (index == ov::kPaletteSize + 1)
        window.gridlineColor = ov::kNoColor;
}

// The DoNotDisplay elements speak of hiding while the fields speak of showing, so they carry
// false. FreezePanes is read here as a flag and again in kPaneSettings, where it gives the kind of
// the pane.
constexpr Setting<SsShWinInfo> kWindowSettings[] = {
    {Xl::Selected, Flag<&SsShWinInfo::selected, true>},
    {Xl::DisplayFormulas, Flag<&SsShWinInfo::showFormulas, true>},
    {Xl::DoNotDisplayGridlines, Flag<&SsShWinInfo::showGridlines, false>},
    {Xl::DoNotDisplayHeadings, Flag<&SsShWinInfo::showHeadings, false>},
    {Xl::DoNotDisplayOutline, Flag<&SsShWinInfo::showOutline, false>},
    {Xl::DoNotDisplayZeros, Flag<&SsShWinInfo::showZeros, false>},
    {Xl::GridlineColorIndex, ReadGridlineColor},
    {Xl::FreezePanes, Flag<&SsShWinInfo::frozen, true>},
    {Xl::FrozenNoSplit, Flag<&SsShWinInfo::frozenNoSplit, true>},
    {Xl::TopRowVisible, Number<&SsShWinInfo::topRow>},
    {Xl::LeftColumnVisible, Number<&SsShWinInfo::leftColumn>},
    {Xl::ShowPageBreakZoom, Flag<&SsShWinInfo::pageBreakPreview, true>},
    {Xl::PageBreakZoom, Number<&SsShWinInfo::pageBreakZoom>},
    {Xl::Zoom, Number<&SsShWinInfo::zoom>},
};

// An element with two rows fills two fields: its number goes into the pane, and its presence also
// tells what kind of pane it is. A new split or scroll element needs both rows, or the kind will
// not follow from it.
constexpr Setting<SsShPane> kPaneSettings[] = {
    {Xl::SplitHorizontal, Number<&SsShPane::horizontalSplit>},
    {Xl::SplitHorizontal, Implies<&SsShPane::kind, SsPaneKind::Split>},
    {Xl::SplitVertical, Number<&SsShPane::verticalSplit>},
    {Xl::SplitVertical, Implies<&SsShPane::kind, SsPaneKind::Split>},
    {Xl::LeftColumnRightPane, Number<&SsShPane::rightPaneLeftColumn>},
    {Xl::LeftColumnRightPane, Implies<&SsShPane::kind, SsPaneKind::Scrolled>},
    {Xl::TopRowBottomPane, Number<&SsShPane::bottomPaneTopRow>},
    {Xl::TopRowBottomPane, Implies<&SsShPane::kind, SsPaneKind::Scrolled>},
    {Xl::FreezePanes, Flag<&SsShPane::kind, SsPaneKind::Frozen>},
};

constexpr Setting<SsShSelection> kSelectionSettings[] = {
    {Xl::ActiveRow, Number<&SsShSelection::activeRow>},
    {Xl::ActiveCol, Number<&SsShSelection::activeColumn>},
    {Xl::RangeSelection, Text<&SsShSelection::range>},
};

// "NoSelection" clears both permissions, and "UnlockedCells" leaves the unlocked cells alone
// selectable. Another text allows both. Locked cells are never selectable without the unlocked
// ones, so the second line builds on the first. Without a text, the values that ReadProtection set
// beforehand stay.
void ReadEnableSelection(SsShProt& protection, const WsString* text) {
    if (!text)
        return;
    protection.selectUnlockedCells = !EqualsNoCase(*text, u"NoSelection");
    protection.selectLockedCells = protection.selectUnlockedCells && !EqualsNoCase(*text, u"UnlockedCells");
}

// Objects and scenarios are stored the other way round, as leave to edit them, hence the false in
// their rows.
constexpr Setting<SsShProt> kProtectionSettings[] = {
    {Xl::ProtectContents, Truth<&SsShProt::protectContents>},
    {Xl::ProtectObjects, Truth<&SsShProt::editObjects, false>},
    {Xl::ProtectScenarios, Truth<&SsShProt::editScenarios, false>},
    {Xl::EnableSelection, ReadEnableSelection},
};

// These elements count by presence alone: ReadProtection does not look at their text.
constexpr std::pair<RFNodeID, bool SsShProt::*> kPermissions[] = {
    {Xl::AllowFormatCells, &SsShProt::formatCells},
    {Xl::AllowSizeCols, &SsShProt::sizeColumns},
    {Xl::AllowSizeRows, &SsShProt::sizeRows},
    {Xl::AllowInsertCols, &SsShProt::insertColumns},
    {Xl::AllowInsertRows, &SsShProt::insertRows},
    {Xl::AllowInsertHyperlinks, &SsShProt::insertHyperlinks},
    {Xl::AllowDeleteCols, &SsShProt::deleteColumns},
    {Xl::AllowDeleteRows, &SsShProt::deleteRows},
    {Xl::AllowSort, &SsShProt::sort},
    {Xl::AllowFilter, &SsShProt::filter},
    {Xl::AllowUsePivotTables, &SsShProt::usePivotTables},
};

// Nothing of an earlier x:WorksheetOptions remains.
void ReadProtection(const RFNode& options, SsShProt& protection) {
    // The reset must come before the table is applied, or it would wipe out what the table has
    // read. Both kinds of cell start as selectable because ReadEnableSelection writes nothing when
    // it has no text.
    protection.protectContents = protection.editObjects = protection.editScenarios = false;
    protection.selectLockedCells = protection.selectUnlockedCells = true;
    ApplySettings(options, protection, kProtectionSettings);
    // Both outcomes are assigned, so a missing element also withdraws a permission that was set
    // before.
    for (const auto& [element, permission] : kPermissions)
        protection.*permission = options.FindChild(element) != nullptr;
}

// The window and its pane are read from the same options element, as the split and scroll numbers
// stand directly in it. The Panes element below supplies just the selection.
void ReadWindow(const RFNode& options, SsShWinInfo& window) {
    ApplySettings(options, window, kWindowSettings);
    ApplySettings(options, *window.pane, kPaneSettings);
    ForEachChild(&options, Xl::Panes, [&](const RFNode& panes) {
        // The panes share the first selection record, so the values of a later pane replace those
        // of an earlier one.
        SsShSelection& selection = window.selections->FirstOrAdd();
        ForEachChild(&panes, Xl::Pane, [&](const RFNode& pane) { ApplySettings(pane, selection, kSelectionSettings); });
    });
}

// The width is given in 256ths of a character of the page's default font.
void ReadStandardWidth(const RFNode& element, SsSheet& sheet) {
    constexpr int64_t kUnitsPerCharacter = 256;
    const WsString* text = GetNodeText(&element);
    const cssengine::Attribute* normal = NormalStyleOfPage(&element);
    // The digit width is looked up only when there is both a number to scale and a style to
    // measure. If one of them is missing, or the width cannot be found, the sheet keeps its
    // default column width.
    const std::optional<int32_t> digitWidth = text && normal ? DigitWidthOfStyle(normal) : std::nullopt;
    // With a digit width of 7, a value of 2560 gives 2560 * 7 / 256 = 70, and 2000 gives 54, as
    // the division drops the fraction. The product is formed in 64 bits because it can exceed an
    // int, and the result is clamped to the range of the field.
    if (digitWidth)
        sheet.defaultColumnWidth = Saturate<int32_t>(int64_t{_wtoi(*text)} * *digitWidth / kUnitsPerCharacter);
}

}  // namespace

// Options outside a worksheet (in a frameset's main page, or in an island before any sheet) belong to no sheet and are
// passed over, as print settings are.
void KActionSsHtmlExcelWSOpt::Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) {
    SsSheet* sheet = NodeCast<SsSheet>(target);
    if (!sheet)
        return;
    // The same source element is read once per record, since a settings table is bound to one
    // record type.
    ApplySettings(source, *sheet, kSheetSettings);
    ApplySettings(source, *sheet->flags, kFlagSettings);
    ApplySettings(source, *sheet->page, kFitSetting);
    ReadProtection(source, *sheet->protection);
    // A second options block for the same sheet goes into the same first window instead of adding
    // another.
    ReadWindow(source, sheet->windows->FirstOrAdd());
    // This is no row in a settings table because the reader needs the element itself, to find the
    // default font of its page; the readers in the tables get the text alone.
    ForEachChild(&source, Xl::StandardWidth, [&](const RFNode& width) { ReadStandardWidth(width, *sheet); });
    // Nested elements that have an action of their own run with the sheet as their target.
    builder.TransformChildren(sheet);
}
