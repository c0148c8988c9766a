// The application's formula compiler and constant recogniser.
#pragma once

#include <cstdint>

#include "nvo/tokens.h"
#include "win32/unknown.h"

namespace ov {

// How a formula or a list of ranges is read, and the cell that relative references start from.
struct CompileOptions {
    static constexpr uint32_t kCellFormula = 0;
    static constexpr uint32_t kR1C1 = 0x1;
    static constexpr uint32_t kDefinition = 0x40000000;  // a formula that is no cell's; its "=" may be left out
    static constexpr uint32_t kReferenceList = kDefinition | 0x38;  // of a defined name or a selection
    static constexpr uint32_t kValidationLimit = kDefinition | 0x80000200;

    uint32_t flags = kCellFormula;
    int32_t sheet = 0;
    int32_t row = 0;
    int32_t column = 0;
    uint32_t reserved = 0;
};

enum class CompileResult { NotAFormula, Formula };

// An apostrophe, of either width, in front of a typed text says that the rest is to stay text.
constexpr bool IsQuotePrefix(char16_t c) {
    return c == u'\'' || c == u'＇';
}

}  // namespace ov

// A compiled formula: one token for a constant, one for each reference of a list, else one expression token.
struct IKTokenVector : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A601");

    virtual int Count() = 0;
    // The token stays the vector's.
    virtual HRESULT GetAt(int index, const ExecToken** token) = 0;
    virtual HRESULT SetAt(int index, const ExecToken* token) = 0;
};

// Holds the formula it compiled last.
struct IKFormulaCompiler : IUnknown {
    static constexpr IID kIid = MakeGuid("5B1E7C40-93A2-4D6F-8C17-2E40B9D1A602");

    // Fails for a text that is not a formula.
    virtual HRESULT Compile(const char16_t* text, const ov::CompileOptions& options) = 0;
    // Fails when the formula's value cannot be worked out.
    virtual HRESULT Evaluate(ExecToken** value, const ov::CompileOptions& options) = 0;
    // After a failed Compile the kind is NotAFormula and there are no tokens.
    virtual HRESULT GetResult(ov::CompileResult* kind, IKTokenVector** tokens) = 0;
};

// Receives what the constant recogniser found, with the id of the number format that the text implies.
struct ICompileSink : IUnknown {
    static constexpr IID kIid = MakeGuid("83271EC8-99E9-4972-9D79-41F0E9E20B8C");

    virtual HRESULT OnNumber(uint32_t formatId, double value) = 0;
    virtual HRESULT OnString(uint32_t formatId, const char16_t* text) = 0;
    virtual HRESULT OnError(uint32_t formatId, int32_t code) = 0;
    virtual HRESULT OnBool(uint32_t formatId, int32_t value) = 0;
    virtual HRESULT OnToken(uint32_t formatId, const ExecToken* value) = 0;

    // The parts of a formula, which a constant never has.
    virtual HRESULT OnMissingArgument() = 0;
    virtual HRESULT OnOperator(uint32_t code) = 0;
    virtual HRESULT OnReference(const ExecToken* reference) = 0;
    virtual HRESULT OnName(int32_t book, int32_t sheet, const char16_t* name) = 0;
    virtual HRESULT OnArray(int32_t rows, int32_t columns, const ExecToken* const* values) = 0;
    virtual HRESULT OnFunction(int32_t book, int32_t sheet, const char16_t* name, int32_t argumentCount) = 0;
    virtual HRESULT OnBegin() = 0;
    virtual HRESULT OnParentheses() = 0;
    virtual HRESULT OnEnd() = 0;
};

// Reports the value that `text` stands for to the sink. What is no number, date, boolean or error is a string.
OV_API HRESULT _cpl_ConstRecognize(const char16_t* text, ICompileSink* sink);

// The number format behind an id of the recogniser. Id 0 implies no format and gives `defaultFormat`.
OV_API HRESULT _cpl_NFAResolveFormat(uint32_t formatId, const char16_t* defaultFormat, BSTR* format);
