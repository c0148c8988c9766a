#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

// Whether each item of an object or array gets a line of its own. All that is inside a one-line item stays on its line.
enum class JsonLayout { OneLine, Lines };

// Writes JSON as it goes. Objects and arrays are filled by a function:
//
//     json.Object("font", [&] {
//         json.Field("name", font.face);
//         json.Flag("bold", font.bold);
//     });
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    // Ends the last line and hands all that is buffered to the stream.
    void Finish();

    // Inside an object, each value, object and array follows its key.
    void Key(std::string_view key);

    void Value(bool value);
    void Value(double value);
    void Value(std::string_view utf8);
    void Value(std::u16string_view text);
    void Value(const char* utf8) { Value(std::string_view(utf8)); }
    void Value(const char16_t* text) { Value(std::u16string_view(text)); }
    template <std::integral Integer>
    void Value(Integer value) {
        WriteInteger(static_cast<int64_t>(value));
    }

    template <std::invocable Fill>
    void Object(Fill fill, JsonLayout layout = JsonLayout::OneLine) {
        Open('{', layout);
        fill();
        Close('}');
    }

    template <std::invocable Fill>
    void Array(Fill fill, JsonLayout layout = JsonLayout::OneLine) {
        Open('[', layout);
        fill();
        Close(']');
    }

    template <class Fill>
    void Object(std::string_view key, Fill fill, JsonLayout layout = JsonLayout::OneLine) {
        Key(key);
        Object(fill, layout);
    }

    template <class Fill>
    void Array(std::string_view key, Fill fill, JsonLayout layout = JsonLayout::OneLine) {
        Key(key);
        Array(fill, layout);
    }

    // An array with what `write` writes for each item; left out when there are none.
    template <class Items, class Write>
    void List(std::string_view key, const Items& items, Write write, JsonLayout layout = JsonLayout::Lines) {
        if (std::empty(items))
            return;
        const auto writeAll = [&] {
            for (const auto& item : items)
                write(item);
        };
        Array(key, writeAll, layout);
    }

    template <class T>
    void Field(std::string_view key, T value) {
        Key(key);
        Value(value);
    }

    // Left out when the value is the usual one.
    template <class T>
    void FieldUnless(std::string_view key, T value, std::type_identity_t<T> usual) {
        if (value != usual)
            Field(key, value);
    }

    // Left out when false.
    void Flag(std::string_view key, bool value) { FieldUnless(key, value, false); }
    // Left out when empty.
    void Text(std::string_view key, std::u16string_view text) { FieldUnless(key, text, {}); }
    // "#RRGGBB" of 0xAARRGGBB.
    void Color(std::string_view key, uint32_t argb);
    // A measure in twips, as points.
    void Points(std::string_view key, int64_t twips);

    // The word that `words` has at the code's index; the code itself when it has none.
    template <class Code>
    void Keyword(std::string_view key, Code code, std::span<const char* const> words) {
        const auto index = static_cast<size_t>(code);
        if (index < words.size() && words[index])
            Field(key, words[index]);
        else
            Field(key, static_cast<int64_t>(code));
    }

    template <class Code>
    void KeywordUnless(std::string_view key, Code code, Code usual, std::span<const char* const> words) {
        if (code != usual)
            Keyword(key, code, words);
    }

private:
    struct Level {
        JsonLayout layout;
        bool isEmpty = true;
    };

    void Open(char bracket, JsonLayout layout);
    void Close(char bracket);
    void BeginItem();
    void BreakLine();
    void WriteInteger(int64_t value);
    void Flush();

    std::ostream& out_;
    std::string buffer_;
    std::string utf8_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace host
