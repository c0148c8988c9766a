/*
 * Gives each kind of model node the fixed number by which it is told apart. SsRecord takes one of
 * these ids as its template argument, and RFArrayNode works out its own from the id of its
 * records, so a new id must collide neither with a listed one nor with such a derived one.
 */
#pragma once

#include "base/names/node_id.h"

// The node ids of the spreadsheet model. A table's id is one less than that of its records.
namespace Record {

inline constexpr RFNodeID Book{1923};
inline constexpr RFNodeID CustomSummaryInfo{1926};
inline constexpr RFNodeID Calc{1927};
inline constexpr RFNodeID FileProtect{1929};
inline constexpr RFNodeID BookOpt{1930};
inline constexpr RFNodeID BookProtect{1931};
inline constexpr RFNodeID Wndinfo{1933};
inline constexpr RFNodeID SupBook{1937};
inline constexpr RFNodeID SS{1939};
inline constexpr RFNodeID Xf{1942};
inline constexpr RFNodeID Color{1946};
inline constexpr RFNodeID Font{1948};
inline constexpr RFNodeID Style{1950};
inline constexpr RFNodeID Name{1952};
inline constexpr RFNodeID ColorScheme{1959};
inline constexpr RFNodeID Sheet{1960};
inline constexpr RFNodeID WSBOOL{1961};
inline constexpr RFNodeID ShWinInfo{1964};
inline constexpr RFNodeID ShPane{1965};
inline constexpr RFNodeID ShSelection{1967};
inline constexpr RFNodeID DataValidation{1969};
inline constexpr RFNodeID ColInfo{1972};
inline constexpr RFNodeID AutoFilter{1977};
inline constexpr RFNodeID MergeCell{1981};
inline constexpr RFNodeID HpLink{1983};
inline constexpr RFNodeID ConditionalFormatting{1984};
inline constexpr RFNodeID CfRule{1985};
// The gap before each of these two belongs to its table: SsRowBrkTbl has the id 1986 and
// SsColBrkTbl 1988.
inline constexpr RFNodeID RowBrk{1987};
inline constexpr RFNodeID ColBrk{1989};
inline constexpr RFNodeID PageMargin{1990};
// This follows the id before it without a gap, so an RFArrayNode of these records would get 1990,
// the id of PageMargin.
inline constexpr RFNodeID PrintOption{1991};
inline constexpr RFNodeID Page{1992};
inline constexpr RFNodeID ShProt{1995};
inline constexpr RFNodeID ShProtRange{1997};
inline constexpr RFNodeID Comments{1998};
inline constexpr RFNodeID Author{2000};
inline constexpr RFNodeID Comment{2002};
inline constexpr RFNodeID CellGrid{2049};
inline constexpr RFNodeID CellArray{2050};
inline constexpr RFNodeID RowInfo{2053};

}  // namespace Record
