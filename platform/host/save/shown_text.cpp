#include "host/save/shown_text.h"

namespace host {

std::optional<std::u16string_view> ShownTexts::Of(const Cell& cell, bool hasRuns) {
    const bool isRendered = cell.type == CellType::Number || (cell.type == CellType::String && !hasRuns);
    const ov::NumberFormat* format = isRendered ? FormatOf(cell.format) : nullptr;
    if (!format)
        return std::nullopt;
    const HRESULT result = cell.type == CellType::Number ? _XNFFormatNumber(format, cell.number, shown_.Put())
                                                         : _XNFFormatText(format, cell.text, shown_.Put());
    if (FAILED(result))
        return std::nullopt;
    // A null string is an empty one, and the text is still to end in a null.
    return shown_.View().data() ? shown_.View() : std::u16string_view(u"");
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
