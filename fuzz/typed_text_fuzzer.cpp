// Hands any text to all that reads what a user could type: the recogniser, the compiler and the number formats,
// which then show a few values.

#include <cmath>
#include <cstdlib>

#include "host/book/workbook.h"
#include "host/formula/compiler.h"
#include "host/formula/recogniser.h"
#include "nvo/number_format.h"
#include "win32/code_page.h"
#include "win32/variant.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string text = Utf8ToWide({reinterpret_cast<const char*>(data), size});
    if (!std::isfinite(host::Recognise(text).value))
        std::abort();

    const KComPtr<host::Workbook> book = MakeComObject<host::Workbook>();
    book->AddSheet(u"Data", ov::SheetKind::Worksheet);
    host::Compile(*book, text, {.flags = ov::CompileOptions::kDefinition});
    for (const RangeRef& range : host::CompileRanges(*book, text, {.row = 5, .column = 5})) {
        if (!host::AreaOf(&range) || range.lastSheet != 0)
            std::abort();
    }

    ov::NumberFormat* format = nullptr;
    _XNFCompileForExcel(text.c_str(), &format, nullptr);
    if (format) {
        std::u16string inColumn;
        for (const double value : {0.0, -1234.5678, 0.5, 43525.75, 2958465.9999999, 1e300, -1e-300, -2e-7}) {
            Bstr shown;
            _XNFFormatNumber(format, value, shown.Put());
            // General fits any column, from none to one wider than it ever fills.
            for (const double width : {0.0, 3.0, 9.57, 30.0})
                _XNFFormatNumberInColumn(format, value, width, inColumn);
        }
        Bstr shown;
        _XNFFormatText(format, text.c_str(), shown.Put());
    }
    _XNFRelease(format);
    return 0;
}
