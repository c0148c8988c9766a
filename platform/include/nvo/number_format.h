// The runtime's number-format compiler, and its conversions between numbers and text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "win32/variant.h"

namespace ov {

// A compiled number format; give it back with _XNFRelease.
struct NumberFormat;

// What the first section of a format shows.
enum class NumberCategory : int32_t {
    Empty = 0,
    Literal = 1,
    General = 2,
    Number = 3,
    Percentage = 4,
    Scientific = 5,
    Fraction = 6,
    Currency = 7,
    Text = 8,
    Date = 9,
    Time = 10,
};

struct NumberFormatSections {
    int32_t count = 0;
    NumberCategory category = NumberCategory::Empty;
};

// How a format is to be written out. This runtime writes every format in US English.
struct NumberFormatOptions {
    static constexpr uint32_t kDefaultFlags = 12;
    static constexpr uint32_t kEnglishKeywords = 2;

    int32_t section = -1;  // -1: all of them
    uint32_t flags = kDefaultFlags;
    int32_t language = 1033;
    uint32_t reserved = 0;
};

inline constexpr int kBuiltinNumberFormatCount = 59;

// How many characters of the Normal style's font a cell of a standard column shows, and how many General shows at
// most in a wider one, besides a minus sign.
inline constexpr int kStandardColumnCharacters = 8;
inline constexpr int kMostGeneralCharacters = 11;
// A cell shows no more characters than this; the shown text of a longer text, or of a format that repeats it, stops
// there.
inline constexpr size_t kMostShownCharacters = 32767;

}  // namespace ov

// The text of a built-in format (0 is General), in the dialect of pages and in the application's; null past the last.
OV_API const char16_t* _XNFGetExcelStr(int index);
OV_API const char16_t* _XNFGetOvStr(int index);

// The compilers fail on an open quotation or bracket and on more than four sections.
// The dialect of pages differs from the application's in one point: "!" escapes the next character, as "\" does.
OV_API HRESULT _XNFCompile(const char16_t* text, ov::NumberFormat** out, const ov::NumberFormatOptions* options);
OV_API HRESULT _XNFCompileForOV(const char16_t* text, ov::NumberFormat** out, const ov::NumberFormatOptions* options);
OV_API HRESULT _XNFCompileForExcel(const char16_t* text, ov::NumberFormat** out,
                                   const ov::NumberFormatOptions* options);
OV_API HRESULT _XNFUnCompile(const ov::NumberFormat* format, BSTR* out, const ov::NumberFormatOptions* options);
OV_API HRESULT _XNFUnCompileForExcel(const ov::NumberFormat* format, BSTR* out, const ov::NumberFormatOptions* options);
OV_API void _XNFRelease(ov::NumberFormat* format);

OV_API HRESULT _XNF_GetSectsInfo(const ov::NumberFormat* format, ov::NumberFormatSections* out);
// Sets `*single` to 1 when the format is one text section, as "@" is, and to 0 otherwise.
OV_API HRESULT _XNF_OV_IsSingleStringSect(const ov::NumberFormat* format, int* single);

// Write a number, or a text, as the format shows it in a cell of a standard column. The colour that a section names
// and the filling that it asks for are the cell's to show, not the text's. A shown text holds at most
// kMostShownCharacters. The caller frees the text.
OV_API HRESULT _XNFFormatNumber(const ov::NumberFormat* format, double value, BSTR* out);
OV_API HRESULT _XNFFormatText(const ov::NumberFormat* format, const char16_t* text, BSTR* out);
// The same, into the caller's string, whose contents they replace; a caller that shows many values keeps one string
// and so its room. On failure `out` is left as it was.
OV_API HRESULT _XNFFormatNumberInto(const ov::NumberFormat* format, double value, std::u16string& out);
OV_API HRESULT _XNFFormatTextInto(const ov::NumberFormat* format, std::u16string_view text, std::u16string& out);
// The same for a cell whose column shows `columnCharacters` characters of the Normal style's font: General fits the
// number and its sign into as many of them as it can, up to kMostGeneralCharacters besides the sign. A column
// narrower than one character counts as one.
OV_API HRESULT _XNFFormatNumberInColumn(const ov::NumberFormat* format, double value, double columnCharacters,
                                        std::u16string& out);

// Reads what a VARIANT conversion accepts: sign, thousands commas, "$" and exponent. Fails on anything else.
OV_API HRESULT VDS_TextToDbl(const char16_t* text, double* out);
// Rounds to `digits` decimals, halves away from zero.
OV_API double dbl_round(double value, int digits);
// Writes the shortest text that reads back as the number, rounded when that has more than `digits` significant digits,
// and a NUL into `capacity` characters. Answers the length.
OV_API int _ftog(double value, char16_t* buffer, int digits, int capacity);

namespace ov {

struct NumberFormatReleaser {
    void operator()(NumberFormat* format) const { _XNFRelease(format); }
};
using NumberFormatPtr = std::unique_ptr<NumberFormat, NumberFormatReleaser>;

}  // namespace ov
