/*
 * Keeps the sheets, defined names and services of a book and hands out its parts through the
 * interface. Sheets and names lie in vectors, and a map beside each leads from the folded name to
 * the position, so vector and map must change together. Both vectors only grow until Restart
 * clears them, which keeps the stored positions valid.
 */
#include "host/book/workbook.h"

#include "host/book/book_settings.h"
#include "host/drawing/drawing_manager.h"
#include "host/formula/book_calc.h"
#include "host/text.h"
#include "nvo/sheet_name.h"

namespace host {

Workbook::Workbook() {
    services_[ov::BookService::DrawingManager] = KComPtr<IKDrawingManager>(MakeComObject<DrawingManager>(*this));
}

size_t Workbook::CellCount() const {
    size_t count = 0;
    for (const KComPtr<Sheet>& sheet : sheets_)
        count += sheet->Data().cells.Count();
    return count;
}

Sheet* Workbook::FindSheet(std::u16string_view name) const {
    const auto found = sheetIndexes_.find(FoldCase(name));
    return found != sheetIndexes_.end() ? SheetAt(found->second) : nullptr;
}

Sheet* Workbook::AddSheet(const char16_t* name, ov::SheetKind kind) {
    // The position that the new sheet will take, read before it is added: with two sheets present
    // it is 2, for the vector, the map and the sheet alike.
    const int index = GetSheetCount();
    if (index == ov::kMaxSheetCount || !IsValidSheetName(name) || FindSheet(name))
        return nullptr;
    KComPtr<Sheet> sheet = MakeComObject<Sheet>(*this, index);
    sheet->Data().name = name;
    sheet->Data().kind = kind;
    sheets_.push_back(sheet);
    sheetIndexes_.emplace(FoldCase(name), index);
    return sheet.Get();
}

int Workbook::DefineName(int sheet, std::u16string_view name, bool hidden) {
    // The scope is part of the key, so a sheet and the book can each have the same name. For a
    // known name, the hidden flag of the first call stays.
    std::pair key{sheet, FoldCase(name)};
    if (const auto found = nameIndexes_.find(key); found != nameIndexes_.end())
        return found->second;
    const int index = static_cast<int>(names_.size());
    names_.push_back({std::u16string(name), sheet, hidden, {}});
    nameIndexes_.emplace(std::move(key), index);
    return index;
}

bool Workbook::SetNameFormula(int index, std::u16string_view formula) {
    // A negative index turns into a huge position and fails the same test as one past the end.
    const auto position = static_cast<size_t>(index);
    if (position >= names_.size())
        return false;
    names_[position].formula = formula;
    return true;
}

// The attached services stay, among them the drawing manager that the constructor made.
void Workbook::Restart() {
    sheets_.clear();
    sheetIndexes_.clear();
    names_.clear();
    nameIndexes_.clear();
    data_ = BookData();
    // The other options were set for the import as a whole.
    options_.flags &= static_cast<uint16_t>(~(ov::BookOptionWord::kFitColumns | ov::BookOptionWord::kFitRows));
    ++restarts_;
}

HRESULT Workbook::SetService(ov::BookService kind, IUnknown* service) {
    return Assign(services_[kind], KComPtr<IUnknown>(service));
}

HRESULT Workbook::GetService(ov::BookService kind, IUnknown** service) {
    // An attached service goes before the book's own settings, which serve only as a fallback.
    if (const auto found = services_.find(kind); found != services_.end())
        return HandOut(found->second, service);
    if (kind == ov::BookService::Protection || kind == ov::BookService::Palette)
        return HandOutSettings(*this, service);
    *service = nullptr;
    // S_FALSE counts as success for SUCCEEDED, so a caller has to look at the pointer too.
    return S_FALSE;
}

HRESULT Workbook::GetStyles(IKStyles** styles) {
    return HandOutSettings(*this, styles);
}

HRESULT Workbook::GetCalc(IKBookCalc** calc) {
    return HandOut(MakeBookCalc(*this), calc);
}

HRESULT Workbook::GetSheet(int index, IKSheet** sheet) {
    // SheetAt gives null for an index outside the book, and the answer to that is turned into
    // E_INVALIDARG.
    return HandOut(SheetAt(index), sheet) == S_OK ? S_OK : E_INVALIDARG;
}

HRESULT Workbook::GetNumFormats(IKNumFormats** formats) {
    return HandOutSettings(*this, formats);
}

HRESULT Workbook::GetFormats(IKFormats** formats) {
    return HandOutSettings(*this, formats);
}

HRESULT Workbook::SetPrecisionAsDisplayed(bool asDisplayed) {
    return Assign(data_.calc.precisionAsDisplayed, asDisplayed);
}

}  // namespace host
