#include "host/formula/token_vector.h"

#include <typeinfo>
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
    // Every formula of a cell comes through here, and only a vector that the host made can be one of its own.
    if (!formula || typeid(*formula) != typeid(ComObject<TokenVector>))
        return {};
    return static_cast<const TokenVector*>(formula)->Text();
}

}  // namespace host
