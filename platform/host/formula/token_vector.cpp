#include "host/formula/token_vector.h"

#include <typeinfo>
#include <utility>

#include "host/book/workbook.h"

namespace host {

TokenVector::TokenVector(std::u16string text, Workbook& book, const ov::CompileOptions& options, TokenReader read)
    : text_(std::move(text)), book_(&book), options_(options), read_(read) {}

TokenVector::~TokenVector() = default;

std::vector<TokenPtr>& TokenVector::Tokens() {
    if (book_) {
        tokens_ = read_(*book_, text_, options_);
        book_.Reset();
    }
    return tokens_;
}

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
