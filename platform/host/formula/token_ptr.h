#pragma once

#include <memory>

#include "nvo/tokens.h"

namespace host {

struct TokenDestroyer {
    void operator()(ExecToken* token) const { DestroyExecToken(token); }
};

using TokenPtr = std::unique_ptr<ExecToken, TokenDestroyer>;

// Makes a token with one of the runtime's creators: `MakeToken(CreateDblToken, 1.5)`.
template <class Creator, class... Arguments>
TokenPtr MakeToken(Creator create, Arguments... arguments) {
    ExecToken* token = nullptr;
    create(arguments..., &token);
    return TokenPtr(token);
}

}  // namespace host
