#include "host/formula/reference_text.h"

#include <algorithm>
#include <utility>

#include "host/text.h"

namespace host {
namespace {

constexpr int kLetterCount = 26;
constexpr size_t kMostColumnLetters = 3;
constexpr size_t kMostIndexDigits = 7;

// One end of a reference: a cell, or a whole row or column.
struct Corner {
    std::optional<int> row;
    std::optional<int> column;
};

std::optional<Corner> ReadA1Corner(Scanner& scanner) {
    Corner corner;
    scanner.Take(u'$');
    const std::u16string_view letters = scanner.TakeWhile(IsLetter);
    if (letters.size() > kMostColumnLetters)
        return std::nullopt;
    bool needsRow = letters.empty();
    if (!letters.empty()) {
        int number = 0;
        for (const char16_t letter : letters)
            number = number * kLetterCount + (ToUpper(letter) - u'A' + 1);
        corner.column = number - 1;
        needsRow = scanner.Take(u'$');
    }
    if (needsRow || (!scanner.AtEnd() && IsDigit(scanner.Rest().front())))
        corner.row = scanner.TakeNumber(1, kMostIndexDigits) - 1;
    return corner;
}

// What follows an R or a C: a number from 1, an offset in brackets, or nothing. Negative when it is malformed.
int ReadR1C1Index(Scanner& scanner, int base) {
    if (!scanner.AtEnd() && IsDigit(scanner.Rest().front()))
        return scanner.TakeNumber(1, kMostIndexDigits) - 1;
    if (!scanner.Take(u'['))
        return base;
    const bool backwards = scanner.Take(u'-');
    const int offset = scanner.TakeNumber(1, kMostIndexDigits);
    if (offset < 0 || !scanner.Take(u']'))
        return -1;
    return backwards ? base - offset : base + offset;
}

std::optional<Corner> ReadR1C1Corner(Scanner& scanner, ov::CellPosition base) {
    Corner corner;
    if (scanner.Take(u'R'))
        corner.row = ReadR1C1Index(scanner, std::clamp(base.row, 0, kRowCount));
    if (scanner.Take(u'C'))
        corner.column = ReadR1C1Index(scanner, std::clamp(base.column, 0, kColumnCount));
    return corner.row || corner.column ? std::optional(corner) : std::nullopt;
}

bool MayBeInBareSheetName(char16_t c) {
    constexpr AsciiSet kOutside(u" !\"#$%&'()*+,/;<=>^{}");
    return !kOutside.Contains(c);
}

std::optional<std::u16string> ReadQuotedName(Scanner& scanner) {
    std::u16string name;
    for (;;) {
        name += scanner.TakeWhile([](char16_t c) { return c != u'\''; });
        if (!scanner.Take(u'\''))
            return std::nullopt;
        if (!scanner.Take(u'\''))
            return name;
        name += u'\'';
    }
}

// Steps over "Name!" or "'Name'!" if that comes next.
std::u16string ReadSheetName(Scanner& scanner) {
    Scanner ahead = scanner;
    if (ahead.Take(u'\'')) {
        std::optional<std::u16string> name = ReadQuotedName(ahead);
        if (!name || !ahead.Take(u'!'))
            return {};
        scanner = ahead;
        return std::move(*name);
    }
    const std::u16string_view name = ahead.TakeWhile(MayBeInBareSheetName);
    if (!ahead.Take(u'!'))
        return {};
    scanner = ahead;
    return std::u16string(name);
}

std::pair<int, int> Span(std::optional<int> from, std::optional<int> to, int count) {
    if (!from || !to)
        return {0, count - 1};
    return {std::min(*from, *to), std::max(*from, *to)};
}

std::optional<Reference> ReadReference(Scanner& scanner, Notation notation, ov::CellPosition base) {
    const auto readCorner = [&] {
        return notation == Notation::A1 ? ReadA1Corner(scanner) : ReadR1C1Corner(scanner, base);
    };
    std::u16string sheet = ReadSheetName(scanner);
    const std::optional<Corner> from = readCorner();
    const bool isPair = from && scanner.Take(u':');
    const std::optional<Corner> to = isPair ? readCorner() : from;
    if (!from || !to || from->row.has_value() != to->row.has_value() ||
        from->column.has_value() != to->column.has_value())
        return std::nullopt;

    // On its own, "A" is a name and "1" a number.
    const bool isCell = !isPair && from->row && from->column;
    if (notation == Notation::A1 && !isPair && !isCell)
        return std::nullopt;

    const auto [firstRow, lastRow] = Span(from->row, to->row, kRowCount);
    const auto [firstColumn, lastColumn] = Span(from->column, to->column, kColumnCount);
    const Area area{firstRow, firstColumn, lastRow, lastColumn};
    if (!area.IsValid())
        return std::nullopt;
    return Reference{std::move(sheet), area, isCell};
}

}  // namespace

std::vector<Reference> ParseReferences(std::u16string_view text, Notation notation, ov::CellPosition base) {
    // Only a quoted sheet name holds one of these, so most formulas are told from a list of references at a glance.
    constexpr AsciiSet kOnlyInQuotedNames(u"\"#%&()*+/;<=>^{}");
    if (text.find(u'\'') == std::u16string_view::npos &&
        std::ranges::any_of(text, [&](char16_t c) { return kOnlyInQuotedNames.Contains(c); }))
        return {};
    std::vector<Reference> references;
    Scanner scanner(text);
    for (;;) {
        scanner.SkipSpaces();
        std::optional<Reference> reference = ReadReference(scanner, notation, base);
        scanner.SkipSpaces();
        if (!reference || (!scanner.AtEnd() && !scanner.Take(u',')))
            return {};
        references.push_back(std::move(*reference));
        // Filters turn the blanks of a list into commas, so several may follow one another.
        scanner.TakeWhile([](char16_t c) { return c == u','; });
        if (scanner.AtEnd())
            return references;
    }
}

std::optional<Area> ParseArea(std::u16string_view text) {
    const std::vector<Reference> references = ParseReferences(text, Notation::A1);
    if (references.size() != 1 || !references.front().sheet.empty())
        return std::nullopt;
    return references.front().area;
}

std::string ColumnName(int column) {
    std::string name;
    for (int number = column + 1; number > 0; number = (number - 1) / kLetterCount)
        name.insert(name.begin(), static_cast<char>('A' + (number - 1) % kLetterCount));
    return name;
}

std::string CellName(int row, int column) {
    return ColumnName(column) + std::to_string(row + 1);
}

std::string AreaName(const Area& area) {
    const std::string first = CellName(area.firstRow, area.firstColumn);
    return area.IsCell() ? first : first + ':' + CellName(area.lastRow, area.lastColumn);
}

std::string AreaNames(std::span<const Area> areas) {
    std::string names;
    for (const Area& area : areas) {
        if (!names.empty())
            names += ',';
        names += AreaName(area);
    }
    return names;
}

}  // namespace host
