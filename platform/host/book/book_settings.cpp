/*
 * Lets the filter set a workbook's calculation options, number formats, palette and protection. A
 * single object answers for all six interfaces and keeps no settings of its own: each setter
 * writes straight into the BookData of the workbook it was made for.
 */
#include "host/book/book_settings.h"

#include "host/book/workbook.h"

namespace host {
namespace {

class BookSettings : public Implements<IKStyles, IKBookOptions, IKNumFormats, IKFormats, IKPalette, IKBookProtection> {
public:
    explicit BookSettings(Workbook& book) : book_(&book) {}

    HRESULT GetOptions(IKBookOptions** options) override { return HandOut(this, options); }

    HRESULT SetCalcMode(ov::CalcMode mode) override { return Assign(Data().calc.mode, mode); }
    HRESULT SetIteration(bool iterate) override { return Assign(Data().calc.iterate, iterate); }
    HRESULT SetMaxIterations(int count) override { return Assign(Data().calc.maxIterations, count); }
    HRESULT SetMaxChange(double change) override { return Assign(Data().calc.maxChange, change); }
    HRESULT SetR1C1(bool r1c1) override { return Assign(Data().calc.r1c1, r1c1); }
    const char16_t* GetDefaultFontName() override { return kDefaultFontName; }
    int GetDefaultFontSize() override { return kDefaultFontPoints; }

    // The text is the key, so a format whose text is already known gets the existing entry and
    // changes nothing in it.
    const XfNumFmt* Intern(const XfNumFmt& format) override {
        return &Data().numberFormats.try_emplace(format.text, format).first->second;
    }
    const char16_t* GetDefaultText() override { return kGeneralFormat; }

    // The record is rebuilt from format 0 at each call and kept in the book, so the pointer
    // outlives the call, but the next call overwrites what it points to.
    HRESULT GetDefaultFormat(const XfRecord** format) override {
        Data().defaultFormat = Data().formats.At(0).ToRecord();
        Data().defaultFormat.mask = XfMask::Full();
        return Assign(*format, &Data().defaultFormat);
    }

    HRESULT SetColor(int number, uint32_t argb) override {
        // Numbers start at 1 and count only the colours after the fixed ones, so number 1 lands at
        // index kFixedPaletteColors.
        if (number < 1 || number > ov::kPaletteSize - ov::kFixedPaletteColors)
            return E_INVALIDARG;
        return Assign(Data().palette.colors[static_cast<size_t>(ov::kFixedPaletteColors + number - 1)], argb);
    }

    HRESULT SetProtection(ov::BookProtectionFlags flags) override { return Assign(Data().protection, flags); }

private:
    BookData& Data() { return book_->Data(); }

    KComPtr<Workbook> book_;
};

}  // namespace

KComPtr<IUnknown> MakeBookSettings(Workbook& book) {
    return KComPtr<IKStyles>(MakeComObject<BookSettings>(book));
}

}  // namespace host
