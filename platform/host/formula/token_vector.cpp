#include "host/formula/token_vector.h"

#include <utility>

namespace host {

TokenVector::TokenVector(std::u16string text, std::vector<TokenPtr> tokens)
    : text_(std::move(text)), tokens_(std::move(tokens)) {}

HRESULT TokenVector::GetAt(int index, const ExecToken** token) {
    if (index < 0 || index >= Count())
        return E_INVALIDARG;
    return Assign(*token, tokens_[static_cast<size_t>(index)].get());
}

HRESULT TokenVector::SetAt(int index, const ExecToken* token) {
    if (index < 0 || index >= Count() || !token)
        return E_INVALIDARG;
    return Assign(tokens_[static_cast<size_t>(index)], MakeToken(CloneExecToken, token));
}

std::u16string_view FormulaText(IKTokenVector* formula) {
    const auto* vector = dynamic_cast<const TokenVector*>(formula);
    return vector ? std::u16string_view(vector->Text()) : std::u16string_view();
}

}  // namespace host
