/*
 * Receives formula constants through callbacks and holds one of them at a time as a token with its
 * format id. The callbacks for numbers, errors, booleans, tokens and strings all end in Keep,
 * which overwrites the pair. Those for operators, references, names, arrays, functions,
 * parentheses and missing arguments answer E_FAIL and leave the pair as it was, so a reader clears
 * the sink before reusing it.
 */
#pragma once

#include "import/context/exec_token_ptr.h"
#include "ov/formula.h"
#include "win32/com_object.h"

// Keeps the last value that the host's constant recogniser reported.
class KHtmlCompileSink : public Implements<ICompileSink> {
public:
    uint32_t FormatId() const { return formatId_; }
    // The sink keeps ownership, and the next constant or Clear replaces the token, so do not hold
    // the pointer across either.
    const ExecToken* Token() const { return token_.Get(); }

    // Format 0 with an empty token is also the state of a new sink.
    void Clear() { Keep(0, {}); }

    HRESULT OnNumber(uint32_t formatId, double value) override { return Keep(formatId, ExecTokenPtr::OfNumber(value)); }
    HRESULT OnError(uint32_t formatId, int32_t code) override { return Keep(formatId, ExecTokenPtr::OfError(code)); }
    HRESULT OnBool(uint32_t formatId, int32_t value) override { return Keep(formatId, ExecTokenPtr::OfBool(value)); }

    HRESULT OnToken(uint32_t formatId, const ExecToken* value) override {
        return Keep(formatId, ExecTokenPtr::CopyOf(value));
    }

    HRESULT OnString(uint32_t formatId, const char16_t* text) override {
        // The first character is read unconditionally, so the text must not be null; an empty one
        // is fine, as its terminator is read. A prefix is cut off and survives only as the quoted
        // flag.
        const bool quoted = ov::IsQuotePrefix(*text);
        return Keep(formatId, ExecTokenPtr::OfString(quoted ? text + 1 : text, quoted));
    }

    HRESULT OnMissingArgument() override { return E_FAIL; }
    HRESULT OnOperator(uint32_t) override { return E_FAIL; }
    HRESULT OnReference(const ExecToken*) override { return E_FAIL; }
    HRESULT OnName(int32_t, int32_t, const char16_t*) override { return E_FAIL; }
    HRESULT OnArray(int32_t, int32_t, const ExecToken* const*) override { return E_FAIL; }
    HRESULT OnFunction(int32_t, int32_t, const char16_t*, int32_t) override { return E_FAIL; }
    HRESULT OnBegin() override { return S_OK; }
    HRESULT OnParentheses() override { return E_FAIL; }
    HRESULT OnEnd() override { return S_OK; }

private:
    HRESULT Keep(uint32_t formatId, ExecTokenPtr token) {
        formatId_ = formatId;
        token_ = std::move(token);
        return S_OK;
    }

    uint32_t formatId_ = 0;
    ExecTokenPtr token_;
};
