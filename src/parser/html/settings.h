#pragma once

#include <string>
#include <string_view>
#include <variant>

// The encodings that the parser reads by itself. A page in any other is converted to UTF-8 first.
enum class HtmlEncoding {
    Raw,
    Ascii,
    Latin1,
    Utf8,
    Iso2022,
    MacRoman,
    Utf16LittleEndian,
    Utf16BigEndian,
    // Big-endian unless a byte-order mark says otherwise.
    Utf16,
    Windows1252,
    // These two are accepted, and leave the encodings as they are.
    Reserved10,
    Reserved11,
};

namespace html {

constexpr bool IsUtf16(HtmlEncoding encoding) {
    return encoding >= HtmlEncoding::Utf16LittleEndian && encoding <= HtmlEncoding::Utf16;
}

// Which of two attributes of one name stays, by their order in the page.
enum class RepeatedAttributes { KeepFirst, KeepLast };

// What becomes of the document type declaration. User takes its identifier from the option "doctype".
enum class DocTypeMode { Omit, Auto, Strict, Transitional, User };

enum class LexerMode {
    // Leading white space is dropped, and runs of it become one space.
    Block,
    // Runs of white space become one space.
    Mixed,
    // White space is kept.
    Pre,
    // White space is kept, and only an end tag is markup.
    NoMarkup,
};

// The options of one parse.
struct Settings {
#define HTML_OPTION(field, name, type, initial) type field = initial;
#include "parser/html/options.def"
#undef HTML_OPTION
    DocTypeMode docTypeMode = DocTypeMode::Auto;

    // The variable of the option with that name, in any case; std::monostate when there is none.
    using Variable = std::variant<std::monostate, bool*, int*, std::string*, HtmlEncoding*, RepeatedAttributes*>;
    Variable Find(std::string_view name);

    // Sets the input and output encodings. A number that is no encoding means Raw.
    void ApplyEncoding(HtmlEncoding encoding);

    // Turns on what the other options imply.
    void Adjust();
};

}  // namespace html
