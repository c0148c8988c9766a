// Typed values, as they travel between the application and its filters.
//
// Who owns a token: whoever created or cloned it, or received it through an `ExecToken**`, destroys it. A token
// passed *into* a call is only read: the callee copies what it keeps and never destroys it.
// The creators throw std::bad_alloc when memory runs out, so a value is never lost unnoticed.
#pragma once

#include <cstdint>

#include "win32/variant.h"

namespace ov {

enum class TokenType : uint32_t {
    None = 0,
    Integer = 0x04000000,
    Double = 0x08000000,
    Boolean = 0x0C000000,
    String = 0x10000000,
    Reference = 0x1C000000,
    Error = 0x28000000,
    Expression = 0x2C000000,  // a formula that is neither a constant nor a reference; `string` holds its text
};

enum class ReferenceKind : uint32_t { Cell = 0x100000, Area = 0x200000 };

enum class ErrorCode : uint16_t { Null = 1, DivisionByZero, Value, Reference, Name, Number, NotAvailable };

// The text of a string token; see msrGetStringResourceValue.
struct StringResource;

// Where a reference points. A cell uses the first of each pair; the pairs of an area need not be in order.
struct ReferenceArea {
    int32_t firstSheet, lastSheet;  // -1 when the sheet is unknown
    int32_t firstRow, lastRow;
    int32_t firstColumn, lastColumn;
};

}  // namespace ov

struct ExecToken {
    static constexpr uint32_t kTypeMask = 0xFC000000;
    static constexpr uint32_t kTrueFlag = 0x1;
    static constexpr uint32_t kQuoteFlag = 0x10000;     // of a string: it was typed behind an apostrophe
    static constexpr uint32_t kExternalFlag = 0x10000;  // of a reference: it points outside this workbook
    static constexpr uint32_t kReferenceKindMask = 0x300000;
    static constexpr uint32_t kErrorCodeMask = 0xFFFF;

    uint32_t header;
    union {
        int32_t integer;
        double number;
        const ov::StringResource* string;
        ov::ReferenceArea area;
    };

    ov::TokenType Type() const { return ov::TokenType{header & kTypeMask}; }
    bool BoolValue() const { return (header & kTrueFlag) != 0; }
    uint16_t ErrorValue() const { return static_cast<uint16_t>(header & kErrorCodeMask); }
    bool IsQuoted() const { return (header & kQuoteFlag) != 0; }
    void SetQuoted() { header |= kQuoteFlag; }
    bool IsExternal() const { return (header & kExternalFlag) != 0; }
    ov::ReferenceKind GetReferenceKind() const { return ov::ReferenceKind{header & kReferenceKindMask}; }
};

inline ov::TokenType TokenTypeOf(const ExecToken* token) {
    return token ? token->Type() : ov::TokenType::None;
}
inline bool IsIntToken(const ExecToken* token) {
    return TokenTypeOf(token) == ov::TokenType::Integer;
}
inline bool IsDblToken(const ExecToken* token) {
    return TokenTypeOf(token) == ov::TokenType::Double;
}
inline bool IsBoolToken(const ExecToken* token) {
    return TokenTypeOf(token) == ov::TokenType::Boolean;
}
inline bool IsStrToken(const ExecToken* token) {
    return TokenTypeOf(token) == ov::TokenType::String;
}
inline bool IsRefToken(const ExecToken* token) {
    return TokenTypeOf(token) == ov::TokenType::Reference;
}
inline bool IsErrorToken(const ExecToken* token) {
    return TokenTypeOf(token) == ov::TokenType::Error;
}

OV_API HRESULT CreateIntToken(int32_t value, ExecToken** out);
OV_API HRESULT CreateDblToken(double value, ExecToken** out);
OV_API HRESULT CreateBoolToken(bool value, ExecToken** out);
OV_API HRESULT CreateStrToken(const char16_t* text, ExecToken** out);
// `code` is an ov::ErrorCode; only its low 16 bits are kept.
OV_API HRESULT CreateErrorToken(int32_t code, ExecToken** out);
OV_API HRESULT CreateRefToken(ov::ReferenceKind kind, const ov::ReferenceArea* area, ExecToken** out);
OV_API HRESULT CreateExpressionToken(const char16_t* text, ExecToken** out);

// A null source gives a null copy.
OV_API HRESULT CloneExecToken(const ExecToken* source, ExecToken** out);
// A null token is ignored.
OV_API HRESULT DestroyExecToken(ExecToken* token);

// The text of a string or expression token; it lives as long as the token.
OV_API const char16_t* msrGetStringResourceValue(const ov::StringResource* string);

// A constant as a cell in the General format shows it. Fails for a reference and for an unknown error code.
OV_API HRESULT TokenToText(const ExecToken* token, BSTR* out);

// The literal of an error code, such as "#DIV/0!"; null for an unknown code.
OV_API const char16_t* GetErrorLiteral(int32_t code);
