/*
 * Builds JSON text in a memory buffer and passes it to the output stream in large pieces. Each
 * value, key and bracket goes through one routine that places the comma, space or line break it
 * needs, judging by the innermost open level. Keys set a flag that makes the next value follow on
 * the same line. The caller must finish the writer, or the last piece stays in the buffer.
 */
#include "host/json/json_writer.h"

#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <utility>

#include "host/units.h"
#include "win32/code_page.h"

namespace host {
namespace {

constexpr size_t kBufferSize = 64 * 1024;
constexpr double kLargestExactInteger = 9007199254740992.0;

// The buffer as an output stream of RapidJSON.
struct BufferStream {
    using Ch = char;

    void Put(char c) { buffer.push_back(c); }
    void Flush() {}

    std::string& buffer;
};

template <class Number>
void AppendNumber(std::string& buffer, Number value) {
    // Enough for the shortest exact form of a double and for any 64-bit integer.
    char digits[32];
    buffer.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

}  // namespace

void JsonWriter::Finish() {
    buffer_ += '\n';
    Flush();
    out_.flush();
}

void JsonWriter::Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

void JsonWriter::BreakLine() {
    buffer_ += '\n';
    buffer_.append(2 * levels_.size(), ' ');
}

void JsonWriter::BeginItem() {
    // A value after its key, or the outermost one, needs no separator.
    if (std::exchange(afterKey_, false) || levels_.empty())
        return;
    // Checked between items, so a long string can take the buffer past this size.
    if (buffer_.size() >= kBufferSize)
        Flush();
    const bool isFirst = std::exchange(levels_.back().isEmpty, false);
    if (!isFirst)
        buffer_ += ',';
    if (levels_.back().layout == JsonLayout::Lines)
        BreakLine();
    else if (!isFirst)
        buffer_ += ' ';
}

void JsonWriter::Open(char bracket, JsonLayout layout) {
    // This must come before the new level is pushed, as the comma belongs to the enclosing one.
    BeginItem();
    buffer_ += bracket;
    const bool insideOneLine = !levels_.empty() && levels_.back().layout == JsonLayout::OneLine;
    levels_.push_back({insideOneLine ? JsonLayout::OneLine : layout});
}

void JsonWriter::Close(char bracket) {
    const Level level = levels_.back();
    // Popped first, so that the bracket lines up with the line that opened it.
    levels_.pop_back();
    if (level.layout == JsonLayout::Lines && !level.isEmpty)
        BreakLine();
    buffer_ += bracket;
}

void JsonWriter::Key(std::string_view key) {
    Value(key);
    buffer_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Value(bool value) {
    BeginItem();
    buffer_ += value ? "true" : "false";
}

void JsonWriter::WriteInteger(int64_t value) {
    BeginItem();
    AppendNumber(buffer_, value);
}

void JsonWriter::Value(double value) {
    // Whole numbers below 2^53 convert exactly, so 3.0 is written as 3. Infinity fails the second
    // test and NaN the first.
    if (value == std::trunc(value) && std::abs(value) < kLargestExactInteger)
        return WriteInteger(static_cast<int64_t>(value));
    BeginItem();
    if (std::isfinite(value))
        AppendNumber(buffer_, value);
    else
        buffer_ += "null";
}

void JsonWriter::Value(std::string_view utf8) {
    BeginItem();
    BufferStream stream{buffer_};
    // An empty view may hold a null pointer, hence the literal.
    rapidjson::Writer<BufferStream>(stream).String(utf8.empty() ? "" : utf8.data(),
                                                   static_cast<rapidjson::SizeType>(utf8.size()));
}

void JsonWriter::Value(std::u16string_view text) {
    utf8_.clear();
    AppendUtf8(utf8_, text);
    Value(std::string_view(utf8_));
}

void JsonWriter::Color(std::string_view key, uint32_t argb) {
    // Exactly "#", six digits and the terminator; the mask drops the alpha.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", argb & 0xFFFFFF);
    Field(key, text);
}

void JsonWriter::Points(std::string_view key, int64_t twips) {
    Field(key, static_cast<double>(twips) / kTwipsPerPoint);
}

}  // namespace host
