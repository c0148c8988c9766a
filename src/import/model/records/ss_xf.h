#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "base/text/text_map.h"
#include "import/model/records/format_indexes.h"
#include "import/model/records/rf_array_node.h"
#include "ov/cell_format.h"

class SsFontTbl;

// The bits of a cell format's present mask.
enum class SsXfField : uint32_t {
    Font = 0x2,
    LeftColor = 0x4,
    RightColor = 0x8,
    TopColor = 0x10,
    BottomColor = 0x20,
    DiagonalUpColor = 0x40,
    DiagonalDownColor = 0x80,
    PatternColor = 0x100,
    BackgroundColor = 0x200,
    LeftStyle = 0x400,
    RightStyle = 0x800,
    TopStyle = 0x1000,
    BottomStyle = 0x2000,
    DiagonalUpStyle = 0x4000,
    DiagonalDownStyle = 0x8000,
    HorizontalAlignment = 0x10000,
    VerticalAlignment = 0x20000,
    Pattern = 0x40000,
    Indent = 0x80000,
    ReadingOrder = 0x100000,
    Rotation = 0x200000,
    Wrap = 0x400000,
    Locked = 0x800000,
    Hidden = 0x1000000,
    Shrink = 0x2000000,
    Parent = 0x4000000,
    NumberFormat = 0x8000000,
    StyleName = 0x10000000,
};

struct SsBorder {
    ov::LineStyle style = ov::LineStyle::None;
    SsColorIndex color = 0;

    bool operator==(const SsBorder&) const = default;
};

// What a cell format says. A field counts only when the mask has its bit.
struct SsXfValues {
    bool Has(SsXfField field) const { return (mask & static_cast<uint32_t>(field)) != 0; }
    void Mark(SsXfField field) { mask |= static_cast<uint32_t>(field); }

    // Stores a value and marks its field.
    template <class T>
    void Set(SsXfField field, T SsXfValues::*member, std::type_identity_t<T> value) {
        this->*member = std::move(value);
        Mark(field);
    }

    const SsBorder& Border(ov::BorderSide side) const { return borders[static_cast<size_t>(side)]; }
    bool HasBorderStyle(ov::BorderSide side) const;
    bool HasBorderColor(ov::BorderSide side) const;
    void SetBorderStyle(ov::BorderSide side, ov::LineStyle style);
    void SetBorderColor(ov::BorderSide side, SsColorIndex color);
    void SetStyleName(WStringView name);

    // Lets the background colour fill the cell.
    void SetSolidPattern();

    uint32_t mask = 0;
    int32_t fontIndex = 0;
    std::array<SsBorder, std::size(ov::kBorderSides)> borders;
    SsColorIndex patternColor = 0;
    SsColorIndex backgroundColor = 0;
    ov::HAlign horizontalAlignment = ov::HAlign::General;
    ov::VAlign verticalAlignment = ov::VAlign::Top;
    ov::FillPattern pattern = ov::FillPattern::None;
    uint8_t indent = 0;
    ov::ReadingOrder readingOrder = ov::ReadingOrder::Context;
    uint8_t rotation = 0;  // degrees: 0 to 90 upwards, 91 to 180 downwards, or ov::kStackedRotation
    bool wrap = false;
    bool locked = false;
    bool hidden = false;
    bool shrink = false;
    SsXfIndex parentIndex = 0;  // the named style that this format inherits from
    WString numberFormat;       // in the host's syntax
    WString styleName;          // the CSS selector that the format came from

    // When set, the host's built-in number format of this index stands in place of `numberFormat`.
    bool isBuiltinNumberFormat = false;
    uint32_t builtinNumberFormat = 0;
};

// A cell format: an entry of the book's format table, or the format of a condition.
struct SsXf : SsRecord<Record::Xf>, SsXfValues {
    SsXf() = default;
    explicit SsXf(const SsXfValues& values) : SsXfValues(values) {}

    SsXfIndex tableIndex = kSsNoXf;
};

// The book's cell formats, each kept once. Style names that differ only in case are one name.
class SsXfTbl : public RFArrayNode<SsXf> {
public:
    // The index of an equal format, which is added when the table has none.
    SsXfIndex FindOrAdd(const SsXfValues& format);

    // The first format with this style name, in any case; null when there is none.
    const SsXf* FindByStyleName(WStringView name) const;

    // Notes which format was made for a record of the page's style collection.
    void SetStyleRecordXf(size_t recordIndex, SsXfIndex formatIndex);
    const std::vector<SsXfIndex>& StyleRecordXfs() const { return styleRecordXfs_; }

private:
    struct Hash {
        size_t operator()(const SsXfValues* format) const;
    };
    struct Equal {
        bool operator()(const SsXfValues* a, const SsXfValues* b) const;
    };

    std::unordered_set<const SsXfValues*, Hash, Equal> index_;
    TextMap<const SsXf*> byStyleName_;  // keys in lower case
    std::vector<SsXfIndex> styleRecordXfs_;
};

// Gives `target` every field of `source` that it lacks, except the parent and the style name.
// Two fonts are merged likewise, and the result goes into `fonts`.
void MergeXf(SsXfValues& target, const SsXfValues& source, SsFontTbl& fonts);
