/*
 * Turns formula text into tokens or ranges, without calculating. Compile checks the outline of the
 * text, adds a missing "=" to a definition and hands the formula to a TokenVector along with
 * ReadTokens. ReadTokens tries references first, then a single constant, and else keeps the whole
 * formula as one expression token. CompileRanges uses the same reference reader but wants ranges
 * only, and gives up on an unknown sheet. The Compiler class keeps the last result for Evaluate
 * and GetResult.
 */
#include "host/formula/compiler.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "host/book/workbook.h"
#include "host/formula/recogniser.h"
#include "host/formula/reference_text.h"
#include "host/text.h"

namespace host {
namespace {

// Negative, so that it can't be mistaken for an index; CompileRanges tests for that.
constexpr int kUnknownSheet = -1;
constexpr auto kNotFound = std::u16string_view::npos;

// Returns a view into the same text, so the caller must keep that text alive.
std::u16string_view Trimmed(std::u16string_view text) {
    constexpr AsciiSet kBlanks(u" \t\r\n");
    while (!text.empty() && kBlanks.Contains(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && kBlanks.Contains(text.back()))
        text.remove_suffix(1);
    return text;
}

// The position of the "]" that closes the "[" at `open`. An apostrophe in between escapes the next character.
size_t FindClosingBracket(std::u16string_view text, size_t open) {
    // Brackets may nest, and the text at `open` must be "[": it brings the depth to 1 before a "]"
    // can lower it. In "['[]" the apostrophe skips the inner "[", so the match is at 3.
    size_t depth = 0;
    for (size_t at = open; at < text.size(); ++at) {
        if (text[at] == u'\'')
            ++at;
        else if (text[at] == u'[')
            ++depth;
        else if (text[at] == u']' && --depth == 0)
            return at;
    }
    return kNotFound;
}

// Tells a formula from prose that happens to start with "=", such as "=> next" or a rule of equals signs.
bool IsWellFormed(std::u16string_view body) {
    // "+" and "-" may come first, as signs, but not last; "%" may come last, as in "50%", but not
    // first.
    constexpr AsciiSet kNeverFirst(u"=<>*/^&%,;:)");
    constexpr AsciiSet kNeverLast(u"=<>*/^&+-,;:");
    if (body.empty() || kNeverFirst.Contains(body.front()) || kNeverLast.Contains(body.back()))
        return false;
    size_t depth = 0;
    for (size_t at = 0; at < body.size(); ++at) {
        const char16_t c = body[at];
        // Quoted text is skipped whole, so brackets inside it don't count. A doubled quote needs
        // no special care: it closes one stretch and opens the next.
        if (c == u'"' || c == u'\'')
            at = body.find(c, at + 1);
        else if (c == u'[')
            at = FindClosingBracket(body, at);
        else if (c == u'(')
            ++depth;
        else if (c == u')' && depth-- == 0)
            return false;
        // Must be tested before the loop adds 1, which would wrap the position round to 0 and
        // start over.
        if (at == kNotFound)
            return false;
    }
    // A parenthesis that was never closed leaves the depth above 0.
    return depth == 0;
}

// Pages name the notation they use only for the user's sake, so a definition may be in either.
std::vector<Reference> ReadReferences(std::u16string_view text, const ov::CompileOptions& options,
                                      bool eitherNotation) {
    const ov::CellPosition base{options.row, options.column};
    const bool r1c1 = (options.flags & ov::CompileOptions::kR1C1) != 0;
    std::vector<Reference> references = ParseReferences(text, r1c1 ? Notation::R1C1 : Notation::A1, base);
    // The notation named in the options goes first, so it wins for text that reads as a reference
    // in both.
    if (references.empty() && eitherNotation)
        references = ParseReferences(text, r1c1 ? Notation::A1 : Notation::R1C1, base);
    return references;
}

int SheetIndex(const Workbook& book, std::u16string_view name) {
    const Sheet* sheet = book.FindSheet(name);
    return sheet ? sheet->Index() : kUnknownSheet;
}

// The first and last sheet of a reference, which may name a run of them as "First:Last".
std::pair<int, int> SheetsOf(const Workbook& book, const Reference& reference, int ownSheet) {
    const std::u16string_view name = reference.sheet;
    // A reference without a sheet name means the sheet that the formula is on.
    if (name.empty())
        return {ownSheet, ownSheet};
    const size_t colon = name.find(u':');
    // Without a colon, substr takes the whole name, and the first sheet serves as the last too.
    const int first = SheetIndex(book, name.substr(0, colon));
    const int last = colon == kNotFound ? first : SheetIndex(book, name.substr(colon + 1));
    if (first == kUnknownSheet || last == kUnknownSheet)
        return {kUnknownSheet, kUnknownSheet};
    // Put in order, so a run written backwards still works: indexes 2 and 0 give 0 and 2.
    return {std::min(first, last), std::max(first, last)};
}

TokenPtr ReferenceToken(const Workbook& book, const Reference& reference, int ownSheet) {
    // An unknown sheet is not refused here: its -1 goes into the token as both sheet numbers.
    const auto [firstSheet, lastSheet] = SheetsOf(book, reference, ownSheet);
    const Area& area = reference.area;
    const ov::ReferenceArea cells{firstSheet,   lastSheet,        area.firstRow,
                                  area.lastRow, area.firstColumn, area.lastColumn};
    // A single cell across several sheets is an area, since a cell token is only for one sheet.
    const bool isCell = reference.isCell && firstSheet == lastSheet;
    TokenPtr token = MakeToken(CreateRefToken, isCell ? ov::ReferenceKind::Cell : ov::ReferenceKind::Area, &cells);
    // A "[" in the sheet name marks a reference into another book.
    if (reference.sheet.find(u'[') != std::u16string::npos)
        token->header |= ExecToken::kExternalFlag;
    return token;
}

// Reads one string literal that fills the whole body, or returns null. From "a""b" it takes a,
// finds more after the quote, adds a quote mark and goes on with b, giving a"b. With "a"&"b" the
// next character is no quote, so the loop ends and the text is left to be an expression.
TokenPtr StringLiteralToken(std::u16string_view body) {
    Scanner scanner(body);
    std::u16string text;
    while (scanner.Take(u'"')) {
        text += scanner.TakeWhile([](char16_t c) { return c != u'"'; });
        if (!scanner.Take(u'"'))
            break;
        // Only a quote at the very end closes the literal; one followed by another is a quote mark
        // in the text.
        if (scanner.AtEnd())
            return MakeToken(CreateStrToken, text.c_str());
        text += u'"';
    }
    return nullptr;
}

TokenPtr ConstantToken(std::u16string_view body) {
    const Constant constant = Recognise(body);
    // Text here means that the body is no number or other constant, so it can still be a quoted
    // string.
    if (constant.type == ConstantType::Text)
        return StringLiteralToken(body);
    // In a formula 1/2/2003 is a division, and a comma separates.
    if (constant.format != ImpliedFormat::None && constant.format != ImpliedFormat::Scientific &&
        constant.format != ImpliedFormat::Percent && constant.format != ImpliedFormat::PercentDecimals)
        return nullptr;
    // Whole numbers up to 2147483647 either way become integer tokens, which keeps the cast in
    // range; 2147483648 and 1.5 go on to TypedInValue.
    if (constant.type == ConstantType::Number && constant.value == std::trunc(constant.value) &&
        std::abs(constant.value) <= std::numeric_limits<int32_t>::max())
        return MakeToken(CreateIntToken, static_cast<int32_t>(constant.value));
    return TypedInValue(constant, nullptr);
}

class Compiler : public Implements<IKFormulaCompiler> {
public:
    explicit Compiler(Workbook& book) : book_(&book) {}

    HRESULT Compile(const char16_t* text, const ov::CompileOptions& options) override {
        // A failed compile also clears the earlier formula, so later calls can't see a stale one.
        formula_ = host::Compile(*book_, TextOrEmpty(text), options);
        return formula_ ? S_OK : E_FAIL;
    }

    HRESULT Evaluate(ExecToken** value, const ov::CompileOptions&) override {
        *value = nullptr;
        const ExecToken* only = nullptr;
        // Succeeds only for a formula that is one plain value. The order matters: GetAt fills
        // `only` before IsCellValue reads it.
        if (!formula_ || formula_->Count() != 1 || FAILED(formula_->GetAt(0, &only)) || !IsCellValue(only))
            return E_FAIL;
        // The caller gets its own copy, so the token in the formula stays as it is.
        return CloneExecToken(only, value);
    }

    HRESULT GetResult(ov::CompileResult* kind, IKTokenVector** tokens) override {
        *kind = formula_ ? ov::CompileResult::Formula : ov::CompileResult::NotAFormula;
        return HandOut(formula_, tokens);
    }

private:
    KComPtr<Workbook> book_;
    KComPtr<TokenVector> formula_;
};

// The references of the formula, else the constant that it is, else the whole formula as one expression.
std::vector<TokenPtr> ReadTokens(const Workbook& book, const std::u16string& formula,
                                 const ov::CompileOptions& options) {
    const bool isDefinition = (options.flags & ov::CompileOptions::kDefinition) != 0;
    // Drops the "=", which Compile has made sure is there.
    const std::u16string_view body = Trimmed(std::u16string_view(formula).substr(1));
    std::vector<TokenPtr> tokens;
    // Only a definition may fall back to the other notation; a formula in a cell must use the one
    // in its options.
    for (const Reference& reference : ReadReferences(body, options, isDefinition))
        tokens.push_back(ReferenceToken(book, reference, options.sheet));
    if (tokens.empty()) {
        TokenPtr constant = ConstantToken(body);
        // Keeps the formula as given, with its "=" and blanks, and not the trimmed body.
        tokens.push_back(constant ? std::move(constant) : MakeToken(CreateExpressionToken, formula.c_str()));
    }
    return tokens;
}

}  // namespace

KComPtr<TokenVector> Compile(Workbook& book, std::u16string_view text, const ov::CompileOptions& options) {
    const bool isDefinition = (options.flags & ov::CompileOptions::kDefinition) != 0;
    const bool hasSign = text.starts_with(u'=');
    const std::u16string_view body = Trimmed(text.substr(hasSign ? 1 : 0));
    // Text without "=" counts as a formula only in a definition; elsewhere it is ordinary cell
    // content and gives null.
    if ((!hasSign && !isDefinition) || !IsWellFormed(body))
        return {};

    std::u16string formula(text);
    // ReadTokens cuts off the first character unseen, so the sign must be added here.
    if (!hasSign)
        formula.insert(formula.begin(), u'=');
    // A result says that the text is well formed, not that its names or sheets exist.
    return MakeComObject<TokenVector>(std::move(formula), book, options, &ReadTokens);
}

std::vector<RangeRef> CompileRanges(const Workbook& book, std::u16string_view text, const ov::CompileOptions& options) {
    text = Trimmed(text);
    // The sign is optional here, and blanks are trimmed before it but not after it.
    if (text.starts_with(u'='))
        text.remove_prefix(1);
    std::vector<RangeRef> ranges;
    for (const Reference& reference : ReadReferences(text, options, true)) {
        const auto [firstSheet, lastSheet] = SheetsOf(book, reference, options.sheet);
        // One unknown sheet discards the whole list, so a caller never gets part of a selection.
        if (firstSheet < 0)
            return {};
        ranges.push_back(RangeOf(firstSheet, reference.area));
        // The range is made for the first sheet, then stretched to the last of the run.
        ranges.back().lastSheet = lastSheet;
    }
    return ranges;
}

KComPtr<IKFormulaCompiler> MakeCompiler(Workbook& book) {
    return MakeComObject<Compiler>(book);
}

}  // namespace host
