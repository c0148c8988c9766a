// The host's workbook: what an import fills, and what is printed, saved or copied afterwards.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/book/format_table.h"
#include "host/book/palette.h"
#include "host/book/sheet.h"
#include "host/object.h"
#include "ov/book.h"
#include "ov/protection.h"

namespace host {

struct DefinedName {
    std::u16string name;
    int sheet = ov::kBookScope;
    bool hidden = false;
    std::u16string formula;
};

struct CalcSettings {
    ov::CalcMode mode = ov::CalcMode::Automatic;
    bool iterate = false;
    int maxIterations = 100;
    double maxChange = 0.001;
    bool r1c1 = false;
    bool precisionAsDisplayed = false;

    bool operator==(const CalcSettings&) const = default;
};

// What a book holds beside its sheets, names and services.
struct BookData {
    FormatTable formats;
    Palette palette;
    CalcSettings calc;
    ov::BookProtectionFlags protection;
    std::map<std::u16string, XfNumFmt> numberFormats;  // those lent to a filter
    XfRecord defaultFormat;                            // likewise
    int chartItemCount = 0;                            // the points and labels that its charts store
};

class Workbook : public Implements<IKBook> {
public:
    Workbook();

    BookData& Data() { return data_; }
    const BookData& Data() const { return data_; }
    const std::vector<KComPtr<Sheet>>& Sheets() const { return sheets_; }
    const std::vector<DefinedName>& Names() const { return names_; }
    const ov::BookOptionWord& Options() const { return options_; }
    // How often an import abandoned what it had written and began again.
    int Restarts() const { return restarts_; }
    size_t CellCount() const;

    // Null when there is no such sheet.
    Sheet* SheetAt(int index) const {
        const auto position = static_cast<size_t>(index);
        return position < sheets_.size() ? sheets_[position].Get() : nullptr;
    }
    Sheet* FindSheet(std::u16string_view name) const;

    // The attached service as the host's own class, or null.
    template <class Class>
    Class* Service(ov::BookService kind) const {
        const auto found = services_.find(kind);
        return found != services_.end() ? dynamic_cast<Class*>(found->second.Get()) : nullptr;
    }

    // Null when the name is not valid or is taken, or the book is full.
    Sheet* AddSheet(const char16_t* name, ov::SheetKind kind);
    // The index of the name in its scope, which is added if it is new.
    int DefineName(int sheet, std::u16string_view name, bool hidden);
    bool SetNameFormula(int index, std::u16string_view formula);
    // Makes the book empty again, and counts a restart.
    void Restart();

    HRESULT SetService(ov::BookService kind, IUnknown* service) override;
    HRESULT GetService(ov::BookService kind, IUnknown** service) override;
    const BookLimits* GetLimits() override { return &kLimits; }
    HRESULT GetStyles(IKStyles** styles) override;
    HRESULT GetCalc(IKBookCalc** calc) override;
    HRESULT GetSheet(int index, IKSheet** sheet) override;
    int GetSheetCount() override { return static_cast<int>(sheets_.size()); }
    HRESULT GetNumFormats(IKNumFormats** formats) override;
    HRESULT GetFormats(IKFormats** formats) override;
    HRESULT GetOptionWord(ov::BookOptionWord** word) override { return Assign(*word, &options_); }
    HRESULT SetPrecisionAsDisplayed(bool asDisplayed) override;

private:
    BookData data_;
    ov::BookOptionWord options_;
    int restarts_ = 0;
    std::map<ov::BookService, KComPtr<IUnknown>> services_;
    std::vector<KComPtr<Sheet>> sheets_;
    std::map<std::u16string, int> sheetIndexes_;
    std::vector<DefinedName> names_;
    std::map<std::pair<int, std::u16string>, int> nameIndexes_;
};

}  // namespace host
