#include "nvo/tokens.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string_view>

#include "nvo/number_format.h"
#include "win32/variant.h"

namespace {

using ov::TokenType;

// From code 1 on.
constexpr const char16_t* kErrorLiterals[] = {u"#NULL!", u"#DIV/0!", u"#VALUE!", u"#REF!",
                                              u"#NAME?", u"#NUM!",   u"#N/A"};

constexpr int kShownDigits = 15;

bool HoldsText(const ExecToken& token) {
    return token.Type() == TokenType::String || token.Type() == TokenType::Expression;
}

ExecToken Blank(TokenType type, uint32_t flags = 0) {
    return {static_cast<uint32_t>(type) | flags, {}};
}

// A page makes a token or two for each of its cells and soon destroys them, so the blocks of small tokens are kept for
// the next rather than given back each time. A token is small when the text behind it, if any, is short.
constexpr size_t kSmallTextUnits = 16;  // with its null
constexpr size_t kSmallBlockBytes = sizeof(ExecToken) + kSmallTextUnits * sizeof(char16_t);

union SmallBlock {
    SmallBlock* next;
    alignas(ExecToken) unsigned char bytes[kSmallBlockBytes];
};

// Each thread keeps its own; a block that another thread frees joins that thread's list. The runtime is loaded with
// the program, so the list can lie in the program's own thread storage, reached without a call.
[[gnu::tls_model("initial-exec")]] thread_local SmallBlock* freeSmallBlocks = nullptr;

void* AllocateBlock(size_t bytes) {
    if (bytes > kSmallBlockBytes)
        return ::operator new(bytes);
    SmallBlock* const block = freeSmallBlocks;
    if (!block)
        return ::operator new(sizeof(SmallBlock));
    freeSmallBlocks = block->next;
    return block;
}

// The text is read in the block, where it ends within the first kSmallTextUnits units if the block is small.
bool IsSmall(const ExecToken& token) {
    if (!HoldsText(token))
        return true;
    const auto* text = reinterpret_cast<const char16_t*>(&token + 1);
    return std::find(text, text + kSmallTextUnits, u'\0') != text + kSmallTextUnits;
}

// A token's text lies right behind it, in the same block.
HRESULT Create(const ExecToken& value, ExecToken** out, std::u16string_view text = {}) {
    if (!out)
        return E_POINTER;
    const size_t textBytes = HoldsText(value) ? (text.size() + 1) * sizeof(char16_t) : 0;
    auto* token = new (AllocateBlock(sizeof(ExecToken) + textBytes)) ExecToken(value);
    if (textBytes != 0) {
        auto* characters = reinterpret_cast<char16_t*>(token + 1);
        *std::copy(text.begin(), text.end(), characters) = u'\0';
        token->string = reinterpret_cast<const ov::StringResource*>(characters);
    }
    *out = token;
    return S_OK;
}

// For a text that ends in a null. A short one is copied into a free small block as it is measured, and so is read once;
// the block's room is fixed, so the copy is laid out unit by unit.
HRESULT CreateWithText(const ExecToken& value, ExecToken** out, const char16_t* text) {
    if (!out)
        return E_POINTER;
    if (SmallBlock* const block = freeSmallBlocks) {
        SmallBlock* const next = block->next;
        auto* const characters = reinterpret_cast<char16_t*>(block->bytes + sizeof(ExecToken));
#pragma GCC unroll 16
        for (size_t at = 0; at < kSmallTextUnits; ++at) {
            if ((characters[at] = text[at]) == u'\0') {
                freeSmallBlocks = next;
                auto* token = new (block) ExecToken(value);
                token->string = reinterpret_cast<const ov::StringResource*>(characters);
                *out = token;
                return S_OK;
            }
        }
    }
    return Create(value, out, text);
}

}  // namespace

HRESULT CreateIntToken(int32_t value, ExecToken** out) {
    ExecToken token = Blank(TokenType::Integer);
    token.integer = value;
    return Create(token, out);
}

HRESULT CreateDblToken(double value, ExecToken** out) {
    ExecToken token = Blank(TokenType::Double);
    token.number = value;
    return Create(token, out);
}

HRESULT CreateBoolToken(bool value, ExecToken** out) {
    return Create(Blank(TokenType::Boolean, value ? ExecToken::kTrueFlag : 0), out);
}

HRESULT CreateStrToken(const char16_t* text, ExecToken** out) {
    return CreateWithText(Blank(TokenType::String), out, text ? text : u"");
}

HRESULT CreateErrorToken(int32_t code, ExecToken** out) {
    return Create(Blank(TokenType::Error, static_cast<uint32_t>(code) & ExecToken::kErrorCodeMask), out);
}

HRESULT CreateRefToken(ov::ReferenceKind kind, const ov::ReferenceArea* area, ExecToken** out) {
    if (!area)
        return E_INVALIDARG;
    ExecToken token = Blank(TokenType::Reference, static_cast<uint32_t>(kind));
    token.area = *area;
    return Create(token, out);
}

HRESULT CreateExpressionToken(const char16_t* text, ExecToken** out) {
    return CreateWithText(Blank(TokenType::Expression), out, text ? text : u"");
}

HRESULT CloneExecToken(const ExecToken* source, ExecToken** out) {
    if (source && HoldsText(*source))
        return CreateWithText(*source, out, msrGetStringResourceValue(source->string));
    if (source)
        return Create(*source, out);
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return S_OK;
}

HRESULT DestroyExecToken(ExecToken* token) {
    if (!token || !IsSmall(*token)) {
        ::operator delete(token);
        return S_OK;
    }
    auto* const block = reinterpret_cast<SmallBlock*>(token);
    block->next = freeSmallBlocks;
    freeSmallBlocks = block;
    return S_OK;
}

const char16_t* msrGetStringResourceValue(const ov::StringResource* string) {
    return reinterpret_cast<const char16_t*>(string);
}

const char16_t* GetErrorLiteral(int32_t code) {
    return code >= 1 && code <= std::ssize(kErrorLiterals) ? kErrorLiterals[code - 1] : nullptr;
}

HRESULT TokenToText(const ExecToken* token, BSTR* out) {
    char16_t digits[32];
    const char16_t* text = nullptr;
    if (IsIntToken(token) || IsDblToken(token)) {
        _ftog(IsIntToken(token) ? token->integer : token->number, digits, kShownDigits, std::size(digits));
        text = digits;
    } else if (IsBoolToken(token)) {
        text = token->BoolValue() ? u"TRUE" : u"FALSE";
    } else if (IsErrorToken(token)) {
        text = GetErrorLiteral(token->ErrorValue());
    } else if (IsStrToken(token)) {
        text = msrGetStringResourceValue(token->string);
    }
    if (!text || !out)
        return E_INVALIDARG;
    *out = SysAllocString(text);
    return S_OK;
}
