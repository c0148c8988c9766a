#pragma once

#include <utility>

#include "base/objects/small_blocks.h"
#include "base/text/text.h"
#include "nvo/wide_string.h"

// The text of nodes and records: a handle on a string object laid out as the runtime's. Copies share the text; an empty
// one takes no memory.
class WsString {
public:
    WsString() = default;
    WsString(WStringView text) : string_(Create(text, {})) {}
    WsString(const char16_t* text) : WsString(ViewOf(text)) {}
    WsString(const WString& text) : WsString(WStringView(text)) {}
    WsString(const WsString& other) noexcept : string_(other.string_) {
        if (string_)
            ++string_->references;
    }
    WsString(WsString&& other) noexcept : string_(std::exchange(other.string_, nullptr)) {}
    ~WsString() {
        if (string_ && --string_->references == 0)
            Destroy(string_);
    }

    WsString& operator=(WsString other) noexcept {
        std::swap(string_, other.string_);
        return *this;
    }

    // Copies the whole text: gather many pieces in a WString instead.
    WsString& operator+=(WStringView tail) {
        WsString joined;
        joined.string_ = Create(View(), tail);
        return *this = std::move(joined);
    }

    // Never null.
    const char16_t* CStr() const { return string_ ? string_->Text() : u""; }
    size_t Length() const { return string_ ? string_->length : 0; }
    bool IsEmpty() const { return !string_; }
    WStringView View() const { return {CStr(), Length()}; }
    operator WStringView() const { return View(); }

    bool operator==(const WsString& other) const {
        return string_ == other.string_ || TextEquals(View(), other.View());
    }
    bool operator==(WStringView text) const { return TextEquals(View(), text); }
    bool operator==(const WString& text) const { return TextEquals(View(), text); }
    bool operator==(const char16_t* text) const { return TextEquals(View(), ViewOf(text)); }

private:
    static size_t BytesOf(size_t length) { return sizeof(KWideString) + (length + 1) * sizeof(char16_t); }
    static KWideString* Create(WStringView head, WStringView tail);
    static void Destroy(KWideString* string) { small_blocks::Free(string, BytesOf(string->length)); }

    KWideString* string_ = nullptr;
};
