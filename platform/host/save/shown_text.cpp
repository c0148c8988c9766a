#include "host/save/shown_text.h"

namespace host {

std::optional<std::u16string_view> ShownTexts::Of(const Cell& cell, bool hasRuns) {
    const bool isRendered = cell.type == CellType::Number || (cell.type == CellType::String && !hasRuns);
    const ov::NumberFormat* format = isRendered ? FormatOf(cell.format) : nullptr;
    if (!format)
        return std::nullopt;
    const HRESULT result = cell.type == CellType::Number ? _XNFFormatNumberInto(format, cell.number, shown_)
                                                         : _XNFFormatTextInto(format, cell.text, shown_);
    if (FAILED(result))
        return std::nullopt;
    return shown_;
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
