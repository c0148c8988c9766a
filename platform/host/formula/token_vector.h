#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/formula/token_ptr.h"
#include "host/object.h"
#include "ov/formula.h"

namespace host {

// A compiled formula. It keeps its text, which is what the host stores and shows.
class TokenVector : public Implements<IKTokenVector> {
public:
    TokenVector(std::u16string text, std::vector<TokenPtr> tokens);

    const std::u16string& Text() const { return text_; }

    int Count() override { return static_cast<int>(tokens_.size()); }
    HRESULT GetAt(int index, const ExecToken** token) override;
    HRESULT SetAt(int index, const ExecToken* token) override;

private:
    std::u16string text_;
    std::vector<TokenPtr> tokens_;
};

// The text of a compiled formula, with its "="; empty for null.
std::u16string_view FormulaText(IKTokenVector* formula);

}  // namespace host
