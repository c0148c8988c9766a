#pragma once

#include <utility>

#include "base/check.h"
#include "nvo/tokens.h"

// Owns one token of the runtime. The host copies the tokens it is given, so none is ever handed over.
class ExecTokenPtr {
public:
    ExecTokenPtr() = default;
    ExecTokenPtr(ExecTokenPtr&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
    // Most pointers are empty by the end, having been moved from.
    ~ExecTokenPtr() {
        if (token_)
            DestroyExecToken(token_);
    }

    ExecTokenPtr& operator=(ExecTokenPtr other) noexcept {
        std::swap(token_, other.token_);
        return *this;
    }

    static ExecTokenPtr OfNumber(double value) { return Make(CreateDblToken, value); }
    static ExecTokenPtr OfBool(bool value) { return Make(CreateBoolToken, value); }
    static ExecTokenPtr OfError(int32_t code) { return Make(CreateErrorToken, code); }
    static ExecTokenPtr CopyOf(const ExecToken* token) { return Make(CloneExecToken, token); }

    // `quoted`: the text was typed behind an apostrophe that is not part of it.
    static ExecTokenPtr OfString(const char16_t* text, bool quoted = false) {
        ExecTokenPtr string = Make(CreateStrToken, text);
        if (quoted && string)
            string.token_->SetQuoted();
        return string;
    }

    // Throws when the runtime cannot free the token.
    void Reset() {
        if (token_)
            ThrowIfFailed(DestroyExecToken(std::exchange(token_, nullptr)));
    }

    // Empties the pointer and gives its address, for a call that stores a token there.
    ExecToken** Put() {
        Reset();
        return &token_;
    }

    const ExecToken* Get() const { return token_; }
    const ExecToken* operator->() const { return token_; }
    explicit operator bool() const { return token_ != nullptr; }

private:
    template <class Value>
    static ExecTokenPtr Make(HRESULT (*create)(Value, ExecToken**), Value value) {
        ExecTokenPtr made;
        create(value, &made.token_);
        return made;
    }

    ExecToken* token_ = nullptr;
};
