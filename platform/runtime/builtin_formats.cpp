/*
 * Looks up the format code of a built-in number format by its index. The index is the position in
 * one constant table, so 14 gives m/d/yyyy and 49 gives @, and a string put in or taken out would
 * shift the formats behind it. Both lookups read this table.
 */
#include <iterator>

#include "nvo/number_format.h"

namespace {

// Formats 23 to 36 and 50 to 58 belong to the user's region; these are their US English stand-ins.
constexpr const char16_t* kBuiltinFormats[] = {
    u"General",
    u"0",
    u"0.00",
    u"#,##0",
    u"#,##0.00",
    u"$#,##0_);($#,##0)",
    u"$#,##0_);[Red]($#,##0)",
    u"$#,##0.00_);($#,##0.00)",
    u"$#,##0.00_);[Red]($#,##0.00)",
    u"0%",
    u"0.00%",
    u"0.00E+00",
    u"# ?/?",
    u"# ?\?/??",
    u"m/d/yyyy",
    u"d-mmm-yy",
    u"d-mmm",
    u"mmm-yy",
    u"h:mm AM/PM",
    u"h:mm:ss AM/PM",
    u"h:mm",
    u"h:mm:ss",
    u"m/d/yyyy h:mm",
    u"$#,##0_);($#,##0)",
    u"$#,##0_);[Red]($#,##0)",
    u"$#,##0.00_);($#,##0.00)",
    u"$#,##0.00_);[Red]($#,##0.00)",
    u"m/d/yyyy",
    u"m/d/yyyy",
    u"m/d/yyyy",
    u"m/d/yy",
    u"m/d/yyyy",
    u"h:mm:ss",
    u"h:mm:ss",
    u"h:mm:ss",
    u"h:mm:ss",
    u"m/d/yyyy",
    u"#,##0_);(#,##0)",
    u"#,##0_);[Red](#,##0)",
    u"#,##0.00_);(#,##0.00)",
    u"#,##0.00_);[Red](#,##0.00)",
    uR"(_(* #,##0_);_(* (#,##0);_(* "-"_);_(@_))",
    uR"(_($* #,##0_);_($* (#,##0);_($* "-"_);_(@_))",
    uR"(_(* #,##0.00_);_(* (#,##0.00);_(* "-"??_);_(@_))",
    uR"(_($* #,##0.00_);_($* (#,##0.00);_($* "-"??_);_(@_))",
    u"mm:ss",
    u"[h]:mm:ss",
    u"mm:ss.0",
    u"##0.0E+0",
    u"@",
    u"m/d/yyyy",
    u"m/d/yyyy",
    u"m/d/yyyy",
    u"m/d/yyyy",
    u"m/d/yyyy",
    u"h:mm AM/PM",
    u"h:mm:ss AM/PM",
    u"m/d/yyyy",
    u"m/d/yyyy",
};
// The bounds check in the lookup uses the shared count, so a table of another length must not
// build. Two entries in the wrong order would still pass.
static_assert(std::size(kBuiltinFormats) == ov::kBuiltinNumberFormatCount);

}  // namespace

// The pointer is to a string literal: it stays valid for the whole run and is not the caller's to
// free. Null means that the index is negative or past the last entry, 58.
const char16_t* _XNFGetExcelStr(int index) {
    return index >= 0 && index < ov::kBuiltinNumberFormatCount ? kBuiltinFormats[index] : nullptr;
}

// No built-in format has an escape, so the two dialects agree on all of them.
const char16_t* _XNFGetOvStr(int index) {
    return _XNFGetExcelStr(index);
}
