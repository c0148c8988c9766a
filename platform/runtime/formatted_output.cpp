#include "nvo/formatted_output.h"

#include <algorithm>
#include <charconv>

#include "win32/code_page.h"
#include "win32/number_text.h"

namespace {

struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool wide = false;
    size_t width = 0;
    int precision = 6;
    char16_t kind = 0;
};

int TakeNumber(std::u16string_view& format) {
    const NumberPrefix<int64_t> number = ReadIntegerPrefix(format);
    format.remove_prefix(number.length);
    return Saturate<int>(number.value);
}

bool Take(std::u16string_view& format, std::u16string_view wanted) {
    const bool found = format.starts_with(wanted);
    format.remove_prefix(found ? wanted.size() : 0);
    return found;
}

// `format` stands just behind a '%'.
Conversion TakeConversion(std::u16string_view& format) {
    Conversion conversion;
    conversion.leftAligned = Take(format, u"-");
    conversion.zeroPadded = Take(format, u"0");
    conversion.width = TakeNumber(format);
    if (Take(format, u"."))
        conversion.precision = TakeNumber(format);
    conversion.wide = Take(format, u"ll");
    if (!format.empty()) {
        conversion.kind = format.front();
        format.remove_prefix(1);
    }
    return conversion;
}

std::u16string UnsignedText(uint64_t value, char16_t kind) {
    char digits[24];
    std::u16string text(digits, std::to_chars(digits, std::end(digits), value, kind == 'u' ? 10 : 16).ptr);
    for (char16_t& digit : text)
        digit -= kind == 'X' && digit >= 'a' ? 'a' - 'A' : 0;
    return text;
}

// A va_list that can be passed on by reference.
struct Arguments {
    explicit Arguments(va_list source) { va_copy(list, source); }
    ~Arguments() { va_end(list); }

    va_list list;
};

std::u16string TakeArgument(const Conversion& conversion, Arguments& arguments) {
    switch (conversion.kind) {
    case 'd':
    case 'i':
        return IntegerToText(conversion.wide ? va_arg(arguments.list, int64_t) : va_arg(arguments.list, int32_t));
    case 'u':
    case 'x':
    case 'X':
        return UnsignedText(conversion.wide ? va_arg(arguments.list, uint64_t) : va_arg(arguments.list, uint32_t),
                            conversion.kind);
    case 'e':
    case 'f':
    case 'g':
        return DoubleToText(va_arg(arguments.list, double), static_cast<char>(conversion.kind), conversion.precision);
    case 'c':
        return {static_cast<char16_t>(va_arg(arguments.list, int))};
    case 's':
        return va_arg(arguments.list, const char16_t*);
    case 'S':
        return LocalToWide(va_arg(arguments.list, const char*));
    default:
        return u"%";
    }
}

void WritePadded(IOutputTargetW& target, const Conversion& conversion, std::u16string_view text) {
    const size_t padding = conversion.width - std::min(conversion.width, text.size());
    if (!conversion.leftAligned) {
        if (conversion.zeroPadded && Take(text, u"-"))
            target.Put('-');
        target.Fill(padding, conversion.zeroPadded ? '0' : ' ');
    }
    target.Write(text.data(), text.size());
    if (conversion.leftAligned)
        target.Fill(padding, ' ');
}

}  // namespace

void _Xu2_vxprintf(IOutputTargetW* target, const char16_t* format, va_list list) {
    Arguments arguments(list);
    for (std::u16string_view rest = format; !rest.empty();) {
        const size_t literal = std::min(rest.find('%'), rest.size());
        target->Write(rest.data(), literal);
        rest.remove_prefix(literal);
        if (Take(rest, u"%")) {
            const Conversion conversion = TakeConversion(rest);
            WritePadded(*target, conversion, TakeArgument(conversion, arguments));
        }
    }
}
