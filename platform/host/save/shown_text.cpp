#include "host/save/shown_text.h"

#include <algorithm>

#include "ov/text_metrics.h"
#include "win32/com_ptr.h"

namespace host {
namespace {

constexpr int kTwipsPerPixel = 15;

// The digit width of the font that the book's base style gives, in whole pixels, as column widths are counted.
int DigitPixelsOf(const FormatTable& formats) {
    const XfFont& normal = formats.Styles().empty() ? formats.At(0).font : formats.Styles().front().format.font;
    KComPtr<IKTextMetrics> metrics;
    if (FAILED(_ovtext_GetxtObject(IKTextMetrics::kIid, metrics.PutVoid())) || !metrics)
        return 1;
    return std::max(metrics->GetCharWidth(&normal) / kTwipsPerPixel, 1);
}

}  // namespace

ShownTexts::ShownTexts(const FormatTable& formats) : formats_(formats), digitPixels_(DigitPixelsOf(formats)) {}

std::optional<std::u16string_view> ShownTexts::Of(const Cell& cell, bool hasRuns, int width) {
    const bool isRendered = cell.type == CellType::Number || (cell.type == CellType::String && !hasRuns);
    const ov::NumberFormat* format = isRendered ? FormatOf(cell.format) : nullptr;
    if (!format)
        return std::nullopt;
    const double characters = width > 0 ? CharactersOf(width) : ov::kStandardColumnCharacters;
    const HRESULT result = cell.type == CellType::Number
                               ? _XNFFormatNumberInColumn(format, cell.number, characters, shown_)
                               : _XNFFormatTextInto(format, cell.text, shown_);
    if (FAILED(result))
        return std::nullopt;
    return shown_;
}

// A cell keeps a margin on either side and a grid line, a quarter of a digit each way at the least; the rest holds
// the characters.
double ShownTexts::CharactersOf(int width) const {
    const int margin = 2 * ((digitPixels_ + 3) / 4) + 1;
    const int pixels = width / kTwipsPerPixel - margin;
    return static_cast<double>(pixels) / digitPixels_;
}

const ov::NumberFormat* ShownTexts::FormatOf(int index) {
    const auto at = static_cast<size_t>(index);
    if (at < byIndex_.size() && byIndex_[at].isCompiled)
        return byIndex_[at].format;
    const std::u16string& text = formats_.At(index).numberFormat;
    auto [compiled, isNew] = byText_.try_emplace(text);
    if (isNew) {
        ov::NumberFormat* format = nullptr;
        if (SUCCEEDED(_XNFCompile(text.c_str(), &format, nullptr)))
            compiled->second.reset(format);
    }
    if (at >= byIndex_.size())
        byIndex_.resize(at + 1);
    byIndex_[at] = {true, compiled->second.get()};
    return compiled->second.get();
}

}  // namespace host
