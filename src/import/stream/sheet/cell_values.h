#pragma once

#include <array>
#include <span>

#include "import/cells/cell_rules.h"
#include "import/cells/shown_text.h"
#include "import/context/cell_formulas.h"
#include "import/context/exec_token_ptr.h"
#include "import/stream/sheet/cell_content.h"

namespace stream {

// The cells of a streamed page all go to the book's first sheet.
inline constexpr int kCellSheet = 0;

// What decides the value of a cell that declares none.
enum class ValueRule {
    // An ordinary page: the cell is what its text would be if it were typed in.
    Recognise,
    // An Excel page: its number format decides.
    ByNumberFormat,
    // An Excel page that declares no value: its number format reads its text back.
    ByShownText,
    // An Excel page whose table has x:str: it is text.
    Text,
};

// Where a cell goes, and what the cells around it say of its format.
struct CellPlace {
    ov::CellPosition position;
    // An empty cell of an Excel page shows the format of its row or column, unless it has a class of its own. Only
    // asked of a cell that may turn out empty.
    bool emptyDropsFormat = false;
    // A td rather than a th, which may wrap its text in a wide row (cells::WrapsByDefault).
    bool isTd = false;
    // The last column of the box that its text runs over, over the empty cells to its right; its own column when its
    // text runs over none.
    int boxLast = 0;
    // Without a format of its own, a cell without a class in a row with a class has the look of "Normal".
    bool leavesRowFormat = false;
    // The format of the class of the cell's column, which a cell that declares its value and shows nothing takes.
    CellFormat* columnFormat = nullptr;
};

// The attributes of a cell that declare its value, as one pass over its attributes finds them.
class ValueAttributes {
public:
    // For an attribute that declares the value (cells::DeclaresValue).
    void Note(const AttrValue& attribute) {
        if (attribute.id == Attr::XNum && !number_)
            number_ = &attribute;
        hasText_ |= attribute.id == Attr::XStr;
        if (first_ > 0)
            declared_[--first_] = &attribute;
    }

    // Those that declare the value, in the order of the page.
    std::span<const AttrValue* const> Declared() const { return {declared_.data() + first_, declared_.end()}; }
    const AttrValue* Number() const { return number_; }
    // It declares a text, which leaves the cell empty when it is an apostrophe alone.
    bool HasText() const { return hasText_; }

private:
    // One for each attribute that cells::DeclaresValue names.
    static constexpr size_t kCount = 6;
    // The parser lists the attributes backwards, and no name twice, so they are filled in from the end.
    std::array<const AttrValue*, kCount> declared_{};
    size_t first_ = kCount;
    const AttrValue* number_ = nullptr;
    bool hasText_ = false;
};

struct WrittenCell {
    // The format that the cell took; null for none.
    CellFormat* format = nullptr;
    // Its look, which the cells of its merged area and a hole after it take (cells::CellBeforeHole): its format before
    // any number format that its text implies.
    CellFormat* look = nullptr;
    // It has a value, a formula or a format: its row needs a record.
    bool holdsContent = false;
    // The format of the box that the cell opens, which the empty cells in it take; null for none.
    CellFormat* box = nullptr;
};

// Finds the value and formula of each cell by the rules of the cell rule book, and hands them to the host.
class CellValues {
public:
    CellValues(IKBookImporter& importer, KComPtr<IKBookCalc> calc, CellFormats& formats)
        : importer_(importer), formats_(formats), formulas_(std::move(calc), kCellSheet) {}

    // Nothing when the cell cannot be streamed.
    std::optional<WrittenCell> Write(const CellPlace& place, const ValueAttributes& attributes, CellContent& content,
                                     ValueRule rule);
    // The separators of numbers of the table that begins.
    void BeginTable(shown_text::DisplayedSeparators separators) { separators_ = separators; }
    bool SawDeclaredValue() const { return sawDeclaredValue_; }
    bool SawCellTypedByFormat() const { return sawCellTypedByFormat_; }
    // A cell that only has a format: one that a merged area covers, or a hole in a row. Null writes nothing.
    void WriteBlank(ov::CellPosition position, CellFormat* format, bool leavesRowFormat, bool isTd);

    // On a page without the Excel namespace, whether a row is wide is known only at its third cell, and the cells
    // before it wait until then.
    // `hasAttributes`: the row's attributes count as one of its cells (cells::kCellsOfAWideRow).
    void BeginRow(bool mayWrap, bool hasAttributes);
    // Counts a cell of the row.
    void NoteCell() {
        if (++cellCount_ == cells::kCellsOfAWideRow)
            PutWaiting();
    }
    void EndRow();

private:
    // The row has turned out wide.
    void PutWaiting();

    // What the host is told of a cell.
    struct Cell {
        ov::CellPosition position;
        const ExecToken* token = nullptr;
        IKTokenVector* formula = nullptr;
        CellFormat* format = nullptr;
        bool leavesRowFormat = false;
        bool isTd = false;
    };
    // A cell that waits for its row to turn out wide or not, with what it refers to.
    struct Pending {
        Cell cell;
        ExecTokenPtr token;
        KComPtr<IKTokenVector> formula;
        RichRunsBuilder runs;
    };

    // The runs of a cell that is put at once are the content's, which last until its next cell.
    bool IsWaiting() const { return mayWrap_ && cellCount_ < cells::kCellsOfAWideRow; }
    void Put(const Cell& cell, bool isWide, const RichRunsBuilder& runs);

    struct Value {
        ExecTokenPtr token;
        KComPtr<IKTokenVector> formula;
        CellFormat* format = nullptr;
        // The format before any number format that the text implies, which a hole after the cell takes.
        CellFormat* look = nullptr;
        bool isEmpty = false;
        // The cell declares its value, which makes it a cell of the sheet even when it is empty.
        bool isDeclared = false;
    };

    void Recognise(ov::CellPosition position, const ValueAttributes& attributes, const CellContent& content,
                   Value& value);
    // False, with nothing done, for a cell that declares anything other than a plain number and a formula.
    bool DeclareNumber(ov::CellPosition position, std::span<const AttrValue* const> given, const CellContent& content,
                       Value& value);
    // False when the cell cannot be streamed.
    bool Declare(ov::CellPosition position, const ValueAttributes& attributes, const CellContent& content,
                 ValueRule rule, Value& value);
    WsString ValueOf(const AttrValue& attribute);

    IKBookImporter& importer_;
    CellFormats& formats_;
    CellFormulas formulas_;
    WString scratch_;
    // The text of the cell's value, kept between cells for its memory.
    WString text_;
    bool mayWrap_ = false;
    int cellCount_ = 0;
    std::vector<Pending> pending_;
    const RichRunsBuilder noRuns_;
    shown_text::ShownTextReader shownText_;
    shown_text::DisplayedSeparators separators_;
    bool sawDeclaredValue_ = false;
    bool sawCellTypedByFormat_ = false;
};

}  // namespace stream
