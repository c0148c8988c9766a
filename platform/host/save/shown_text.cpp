#include "host/save/shown_text.h"

#include "win32/variant.h"

namespace host {

std::optional<std::u16string> ShownTexts::Of(const Cell& cell, bool hasRuns) {
    const bool isRendered = cell.type == CellType::Number || (cell.type == CellType::String && !hasRuns);
    const ov::NumberFormat* format = isRendered ? FormatOf(cell.format) : nullptr;
    if (!format)
        return std::nullopt;
    Bstr shown;
    const HRESULT result = cell.type == CellType::Number ? _XNFFormatNumber(format, cell.number, shown.Put())
                                                         : _XNFFormatText(format, cell.text, shown.Put());
    if (FAILED(result))
        return std::nullopt;
    return std::u16string(shown.View());
}

const ov::NumberFormat* ShownTexts::FormatOf(int index) {
    if (const auto known = byIndex_.find(index); known != byIndex_.end())
        return known->second;
    const std::u16string& text = formats_.At(index).numberFormat;
    auto [compiled, isNew] = byText_.try_emplace(text);
    if (isNew) {
        ov::NumberFormat* format = nullptr;
        if (SUCCEEDED(_XNFCompile(text.c_str(), &format, nullptr)))
            compiled->second.reset(format);
    }
    return byIndex_[index] = compiled->second.get();
}

}  // namespace host
