// The application's workbook, as a filter sees it.
//
// These rules hold for every interface of the application. What is passed in (tokens, records, texts, objects) stays
// the caller's: the application copies it or takes a reference of its own. An object or token that comes back through
// an out pointer is the caller's to release, unless it is const. Running out of memory throws std::bad_alloc.
#pragma once

#include <cstdint>

#include "ov/cell_format.h"
#include "ov/formula.h"
#include "ov/range.h"
#include "ov/sheet.h"
#include "win32/unknown.h"

struct IKBook;

namespace ov {

enum class BookService { View = 0, Protection = 1, DrawingManager = 2, Palette = 7 };

enum class CalcMode { Automatic, Manual, AutomaticExceptTables };

// The book's options, which a filter changes in place.
struct BookOptionWord {
    static constexpr uint16_t kRecalculateOnLoad = 0x80;
    static constexpr uint16_t kFitColumns = 0x100;
    static constexpr uint16_t kFitRows = 0x200;
    static constexpr uint16_t kImported = 0x1000;
    static constexpr uint8_t kHtmlOrigin = 8;

    uint16_t flags = 0;
    uint8_t origin = 0;
};

}  // namespace ov

struct IKBookOptions : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A603");

    virtual HRESULT SetCalcMode(ov::CalcMode mode) = 0;
    virtual HRESULT SetIteration(bool iterate) = 0;
    virtual HRESULT SetMaxIterations(int count) = 0;
    virtual HRESULT SetMaxChange(double change) = 0;
    virtual HRESULT SetR1C1(bool r1c1) = 0;
    virtual const char16_t* GetDefaultFontName() = 0;
    // In points.
    virtual int GetDefaultFontSize() = 0;
};

struct IKStyles : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A604");

    virtual HRESULT GetOptions(IKBookOptions** options) = 0;
};

struct IKNumFormats : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A605");

    // The book's own copy of a number format, which lives as long as the book.
    virtual const XfNumFmt* Intern(const XfNumFmt& format) = 0;
    virtual const char16_t* GetDefaultText() = 0;
};

struct IKFormats : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A606");

    // The format of a cell that was given none; valid until the book's formats change.
    virtual HRESULT GetDefaultFormat(const XfRecord** format) = 0;
};

// The book's service ov::BookService::Palette.
struct IKPalette : IUnknown {
    static constexpr IID kIid = MakeGuid("4F6A4A3F-DA93-45FA-B1E6-3A580EF6F404");

    // `number` counts the changeable colours from 1 to 56; they are the palette's entries 8 to 63.
    virtual HRESULT SetColor(int number, uint32_t argb) = 0;
};

// The runs of a shape's text.
struct IKRichTextRuns : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A607");

    virtual HRESULT SetRunCount(int count) = 0;
    virtual HRESULT SetRun(int index, int start, const XfFont* font) = 0;
};

// The side of the book that knows formulas and references.
struct IKBookCalc : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A608");

    virtual HRESULT GetBook(IKBook** book) = 0;
    virtual HRESULT GetSheet(int index, IKCalcSheet** sheet) = 0;
    // A new compiler.
    virtual HRESULT GetCompiler(IKFormulaCompiler** compiler) = 0;
    // Reads references separated by commas; those without a sheet name are on the sheet of the options.
    virtual HRESULT ParseRanges(const char16_t* text, const ov::CompileOptions& options, RangeList** ranges) = 0;
    virtual HRESULT CreateRichTextRuns(IKRichTextRuns** runs) = 0;
};

struct IKBook : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A609");

    virtual HRESULT SetService(ov::BookService kind, IUnknown* service) = 0;
    // S_FALSE and null when the book has no such service.
    virtual HRESULT GetService(ov::BookService kind, IUnknown** service) = 0;
    virtual const BookLimits* GetLimits() = 0;
    virtual HRESULT GetStyles(IKStyles** styles) = 0;
    virtual HRESULT GetCalc(IKBookCalc** calc) = 0;
    virtual HRESULT GetSheet(int index, IKSheet** sheet) = 0;
    virtual int GetSheetCount() = 0;
    virtual HRESULT GetNumFormats(IKNumFormats** formats) = 0;
    virtual HRESULT GetFormats(IKFormats** formats) = 0;
    // The word stays the book's.
    virtual HRESULT GetOptionWord(ov::BookOptionWord** word) = 0;
    virtual HRESULT SetPrecisionAsDisplayed(bool asDisplayed) = 0;
};
