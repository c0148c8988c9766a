// The named styles and cell formats of a book.
#pragma once

#include <string>
#include <vector>

#include "ov/cell_format.h"

namespace host {

inline constexpr char16_t kGeneralFormat[] = u"General";
inline constexpr char16_t kDefaultFontName[] = u"Arial";
inline constexpr int kDefaultFontPoints = 10;

// A format with every field resolved.
struct CellFormat {
    XfAttributes attributes;
    XfFont font;
    std::u16string numberFormat;
    int style = 0;  // the named style that it is based on

    // The format of a cell in a book that has no styles.
    static CellFormat Default();

    // Takes over the fields of `record` that `mask` names.
    void Apply(const XfMask& mask, const XfRecord& record);
    // With the full mask.
    XfRecord ToRecord() const;

    bool operator==(const CellFormat&) const = default;
};

struct NamedStyle {
    std::u16string name;
    CellFormat format;
};

class FormatTable {
public:
    // The first is the one that all others are based on.
    const std::vector<NamedStyle>& Styles() const { return styles_; }
    // At least 1: format 0 is that of a cell that was given none, and is there before any is added.
    int Count() const { return static_cast<int>(formats_.size()); }
    const CellFormat& At(int index) const { return formats_[static_cast<size_t>(index)]; }
    bool Has(int index) const { return 0 <= index && index < Count(); }

    int AddStyle(std::u16string name, const XfMask& mask, const XfRecord& record);
    // A parent that does not exist counts as the first style.
    int AddFormat(const XfMask& mask, const XfRecord& record, int parentStyle);

private:
    CellFormat StyleFormat(int style) const;

    std::vector<NamedStyle> styles_;
    std::vector<CellFormat> formats_{CellFormat::Default()};
    bool hasOwnFormats_ = false;
};

}  // namespace host
