/*
 * Packs the four texts of a series into one =SERIES formula, unpacks them again, and counts the
 * points in the values. Building and parsing both walk kArguments, which keeps the order of the
 * arguments the same in both directions. The parser wants all four, quoted, with nothing but the
 * closing parenthesis after them.
 */
#include "host/chart/series_formula.h"

#include "host/formula/reference_text.h"
#include "host/text.h"

namespace host::chart {
namespace {

constexpr std::u16string_view kOpening = u"=SERIES";
constexpr int64_t kMaxPoints = 32'000;

constexpr std::u16string SeriesReferences::*kArguments[] = {&SeriesReferences::name, &SeriesReferences::categories,
                                                            &SeriesReferences::values, &SeriesReferences::bubbleSizes};

bool TakeQuoted(Scanner& scanner, std::u16string& text) {
    if (!scanner.Take(u'"'))
        return false;
    while (true) {
        text += scanner.TakeWhile([](char16_t c) { return c != u'"'; });
        if (!scanner.Take(u'"'))
            return false;
        // A second quote stands for one in the text, and any other character means that the text
        // has ended: "a""b" gives a"b.
        if (!scanner.Take(u'"'))
            return true;
        text += u'"';
    }
}

bool IsPunctuation(char16_t c) {
    return std::u16string_view(u"=,;(){}").find(c) != std::u16string_view::npos;
}

// One reference or constant. Punctuation does not end it inside a quoted sheet name or text.
std::u16string_view TakeItem(Scanner& scanner) {
    char16_t quote = 0;
    return scanner.TakeWhile([&quote](char16_t c) {
        if (c == quote)
            quote = 0;
        else if (!quote && (c == u'\'' || c == u'"'))
            quote = c;
        // In 'A,B'!C1,5 the first comma is inside quotes and kept, and the second ends the item,
        // which leaves 'A,B'!C1.
        return quote || !IsPunctuation(c);
    });
}

// Nothing counts 0, a constant 1, and A1:B3 gives 3 * 2 = 6. The product is 64 bits wide because a
// whole sheet has more cells than an int32_t can hold.
int64_t CellsOf(std::u16string_view item) {
    const std::vector<Reference> references = ParseReferences(item, Notation::A1);
    if (references.empty())
        return item.empty() ? 0 : 1;
    const Area& area = references.front().area;
    return int64_t{area.lastRow - area.firstRow + 1} * (area.lastColumn - area.firstColumn + 1);
}

}  // namespace

std::u16string BuildSeriesFormula(const SeriesReferences& references) {
    std::u16string formula(kOpening);
    for (const auto argument : kArguments) {
        formula += argument == kArguments[0] ? u"(\"" : u",\"";
        for (const char16_t c : references.*argument)
            formula.append(c == u'"' ? 2 : 1, c);
        formula += u'"';
    }
    return formula + u')';
}

std::optional<SeriesReferences> ParseSeriesFormula(std::u16string_view formula) {
    if (!formula.starts_with(kOpening))
        return std::nullopt;
    Scanner scanner(formula.substr(kOpening.size()));
    SeriesReferences references;
    for (const auto argument : kArguments) {
        if (!scanner.Take(argument == kArguments[0] ? u'(' : u',') || !TakeQuoted(scanner, references.*argument))
            return std::nullopt;
    }
    return scanner.Rest() == u")" ? std::optional(references) : std::nullopt;
}

int32_t CountPoints(std::u16string_view values) {
    int64_t count = 0;
    // Each pass uses up at least one character, so the loop ends. A closing parenthesis at the end
    // leaves an empty item, which adds 0.
    for (Scanner scanner(values); !scanner.AtEnd() && count < kMaxPoints;) {
        scanner.TakeWhile(IsPunctuation);
        count += CellsOf(TakeItem(scanner));
    }
    // The last item may overshoot the limit, as the loop tests it only between items.
    return static_cast<int32_t>(std::min(count, kMaxPoints));
}

}  // namespace host::chart
