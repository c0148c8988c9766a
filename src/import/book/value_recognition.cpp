/*
 * Reads the plain text of untyped cells through the host's constant recogniser and stores the
 * kind, value and number format that come out. RecogniseCellValues picks the cells and hands them
 * to one ValueRecogniser, whose sink receives a token and a format id for each text. The token
 * settles the cell's kind and text first; the format is chosen after that, because it depends on
 * whether the cell became a number. Formats in the book's table are shared, so a changed one is
 * looked up or added and the cell gets its index.
 */
#include "import/book/value_recognition.h"

#include <map>
#include <unordered_map>

#include "base/objects/object_base.h"
#include "import/book/compile_sink.h"
#include "import/book/xf_conversion.h"
#include "import/cells/cell_rules.h"
#include "import/model/number_format.h"
#include "win32/variant.h"

namespace {

constexpr char16_t kGeneralFormat[] = u"General";
// The id that stands for a text that implies no number format.
constexpr uint32_t kNoImpliedFormat = 0;

bool HasNumberFormat(const SsXf& format, const SsBook& book) {
    const SsXf* link = &format;
    // Step 0 is the format itself, so the bound is inclusive: with a limit of 255 ancestors up to
    // 256 formats are looked at.
    for (size_t steps = 0; link && steps <= kMaxFormatAncestors; ++steps, link = ParentOf(*link, book)) {
        if (link->Has(SsXfField::NumberFormat))
            return true;
    }
    return false;
}

// Whether the number format that a text implies is to take the place of the cell's.
bool NeedsNewFormat(const SsXf& format, const SsBook& book, WStringView implied) {
    if (implied.empty())
        return false;
    // General gives way to a number format found anywhere in the chain, while the test below asks
    // the format's own alone.
    if (implied == kGeneralFormat)
        return !HasNumberFormat(format, book);
    // A cell under "0.00%" keeps it when the text implies "0%", because its format contains that;
    // under "0.00" it takes the new one.
    return !format.Has(SsXfField::NumberFormat) || !Contains(format.numberFormat, implied);
}

// One pass over a book. A page has few formats and many cells, so all that depends on a format alone is remembered.
class ValueRecogniser {
public:
    explicit ValueRecogniser(SsBook& book) : book_(book) {}

    void Recognise(SsCell& cell) {
        const ExecToken* token = RecogniseConstant(cell.text);
        const bool isNumber = IsIntToken(token) || IsDblToken(token);
        // The rule is asked for numbers alone, so the call never sees an empty text, and a boolean
        // or an error goes on to TakeValue.
        const bool staysText = isNumber && cells::NumberStaysText(cell.text.View(), HasTextFormat(cell));
        if (staysText)
            cell.kind = SsValueKind::Text;
        else if (token)
            TakeValue(cell, *token);

        // A text that stays text must not take the format it implies: "12%" kept as text would
        // otherwise get a percent format.
        const uint32_t impliedId = staysText ? kNoImpliedFormat : sink_->FormatId();
        // An implied number format has to be laid over some format, so a cell without one first
        // gets the format that leaves every field open.
        if (cells::TakesBaseFormat(cell.formatIndex != kSsNoXf, impliedId != kNoImpliedFormat))
            cell.formatIndex = book_.formats->FindOrAdd({});
        // WithImpliedNumberFormat dereferences the same lookup, so a cell whose format is not in
        // the table stops here.
        if (book_.formats->Find(cell.formatIndex))
            cell.formatIndex = FormatFor(cell, impliedId);
    }

private:
    // The token, and the id of the format that the text implies, stay in the sink until the next text.
    const ExecToken* RecogniseConstant(const WsString& text) {
        // Without this, a text that yields no token would be answered with that of the text before
        // it.
        sink_->Clear();
        _cpl_ConstRecognize(text.CStr(), sink_.Get());
        return sink_->Token();
    }

    bool HasTextFormat(const SsCell& cell) {
        const SsXf* format = book_.formats->Find(cell.formatIndex);
        // Asks the format's own number format, not that of its ancestors.
        if (!format || !format->Has(SsXfField::NumberFormat))
            return false;
        // The answer is kept by index, which holds as long as a format in the table is not changed
        // during the pass.
        auto known = isTextFormat_.find(cell.formatIndex);
        if (known == isTextFormat_.end())
            known = isTextFormat_.emplace(cell.formatIndex, IsSingleTextSection(format->numberFormat)).first;
        return known->second;
    }

    void TakeValue(SsCell& cell, const ExecToken& token) {
        switch (token.Type()) {
        case ov::TokenType::Integer:
            return SetValue(cell, SsValueKind::Number, IntegerToText(token.integer));
        case ov::TokenType::Double:
            return SetValue(cell, SsValueKind::Number, DoubleToText(token.number));
        case ov::TokenType::Boolean:
            return SetValue(cell, SsValueKind::Boolean, token.BoolValue() ? u"TRUE" : u"FALSE");
        case ov::TokenType::Error:
            return SetValue(cell, SsValueKind::Error, IntegerToText(token.ErrorValue()));
        case ov::TokenType::String:
            return TakeString(cell, token);
        case ov::TokenType::Expression:
            // The kind stays Untyped and the text stays the formula; isFormula is what keeps the
            // cell from being recognised again.
            cell.isFormula = true;
            return;
        default:
            cell.kind = SsValueKind::Text;
        }
    }

    void TakeString(SsCell& cell, const ExecToken& token) {
        // The text format is how a page says that "=1+1" is not a formula.
        cell.kind = HasTextFormat(cell) ? SsValueKind::FormattedText : SsValueKind::Text;
        // Such a cell keeps its text and is not marked as quoted.
        if (cell.Formula() == u"'")
            return;
        SetValue(cell, cell.kind, ViewOf(msrGetStringResourceValue(token.string)));
        cell.quoted = token.IsQuoted();
    }

    static void SetValue(SsCell& cell, SsValueKind kind, WStringView text) {
        cell.kind = kind;
        if (cell.text != text)
            cell.text = text;
    }

    // Call it after the cell's kind is set. The kind is part of the key because a number also has
    // its alignment changed, so a number and a text of the same format may need different results.
    SsXfIndex FormatFor(const SsCell& cell, uint32_t impliedId) {
        const bool isNumber = cell.kind == SsValueKind::Number;
        const std::tuple key(cell.formatIndex, impliedId, isNumber);
        auto known = newFormats_.find(key);
        if (known == newFormats_.end())
            known = newFormats_.emplace(key, MakeFormat(cell.formatIndex, impliedId, isNumber)).first;
        return known->second;
    }

    SsXfIndex MakeFormat(SsXfIndex index, uint32_t impliedId, bool isNumber) {
        Bstr implied;
        _cpl_NFAResolveFormat(impliedId, kGeneralFormat, implied.Put());
        return WithImpliedNumberFormat(book_, index, implied.View(), isNumber);
    }

    SsBook& book_;
    const KComPtr<KHtmlCompileSink> sink_ = rud::MakeObject<KHtmlCompileSink>();
    std::unordered_map<SsXfIndex, bool> isTextFormat_;
    // By the cell's format, the implied format's id and whether the cell is a number.
    std::map<std::tuple<SsXfIndex, uint32_t, bool>, SsXfIndex> newFormats_;
};

}  // namespace

void RecogniseCellValues(SsBook& book) {
    ValueRecogniser recogniser(book);
    for (const SsSheet* sheet : book.sheets) {
        for (SsCellArray* row : sheet->grid->rows) {
            if (!row)
                continue;
            for (SsCell& cell : row->cells) {
                // A cell that already has a kind, is a formula or is empty keeps what it has.
                if (cell.kind == SsValueKind::Untyped && !cell.isFormula && !cell.text.IsEmpty())
                    recogniser.Recognise(cell);
            }
        }
    }
}

SsXfIndex WithImpliedNumberFormat(SsBook& book, SsXfIndex index, WStringView implied, bool isNumber) {
    const SsXf& format = *book.formats->Find(index);
    if (!NeedsNewFormat(format, book, implied))
        return index;

    // Works on a copy, since other cells may use the format at this index.
    SsXfValues changed = format;
    // NumberFormatOf prefers a built-in number to the text, so with this flag left on the implied
    // format would never reach the host.
    changed.isBuiltinNumberFormat = false;
    changed.builtinNumberFormat = 0;
    changed.numberFormat = implied;
    changed.Mark(SsXfField::NumberFormat);
    if (isNumber) {
        changed.horizontalAlignment = ov::HAlign::General;
        // The mark makes General count as set, so that it overrides an alignment from an ancestor:
        // a number in a class derived from a left-aligned one is still aligned as a number.
        changed.Mark(SsXfField::HorizontalAlignment);
    }
    return book.formats->FindOrAdd(changed);
}
