// The input as a style's declarations, and as the text of every presentational property.

#include "import/model/computed_style_format.h"
#include "import/model/number_format.h"
#include "import/model/property_text_format.h"

// Sends one text down both ways to a cell format, from declarations and from single properties,
// then merges the two and files the result in a book. Results are not compared, so only a crash or
// a sanitizer's report counts as a find.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WsString text = Utf8ToWide({reinterpret_cast<const char*>(data), size});
    const RefPtr<SsBook> book = MakeRef<SsBook>();

    StyleProperties properties;
    for (uint8_t slot = 0; slot < ToUnderlying(StyleSlot::Count); ++slot)
        properties.Set(StyleSlot{slot}, text);

    SsXfValues format = XfFromComputedStyle(*cssengine::CreateAttribute(text), *book);
    MergeXf(format, XfFromStyleProperties(properties, *book), *book->fonts);
    book->formats->FindOrAdd(format);
    CategoryOfNumberFormat(NumberFormatFromCss(text));
    NormalizeNumberFormat(text);
    return 0;
}
