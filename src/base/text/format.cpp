/*
 * Runs printf-style formatting into a WString. Each public function opens its argument list,
 * passes it on once and closes it; the formatter then writes through an adapter that appends to
 * the string.
 */
#include "base/text/format.h"

#include "nvo/formatted_output.h"

namespace {

class _StringTargetAdapter final : public IOutputTargetW {
public:
    explicit _StringTargetAdapter(WString& out) : out_(out) {}

    void Write(const char16_t* text, size_t count) override { out_.append(text, count); }
    void Fill(size_t count, char16_t character) override { out_.append(count, character); }
    void Put(char16_t character) override { out_ += character; }

private:
    // Must outlive the adapter. It grows during formatting, so text arguments must not point into
    // it.
    WString& out_;
};

void AppendFormatted(WString& out, const char16_t* format, va_list arguments) {
    _StringTargetAdapter target(out);
    _Xu2_vxprintf(&target, format, arguments);
}

}  // namespace

WString FormatWString(const char16_t* format, ...) {
    WString out;
    va_list arguments;
    va_start(arguments, format);
    AppendFormatted(out, format, arguments);
    va_end(arguments);
    return out;
}

// Keeps what the string already holds and adds the result after it.
void AppendFormatWString(WString& out, const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    AppendFormatted(out, format, arguments);
    va_end(arguments);
}
