/*
 * Builds a page in one pass over the input, copying plain ASCII and swapping each higher byte for
 * an entry of a fixed table. The result depends on the input alone, so a saved input gives its
 * page again. Nothing balances the pieces, so tags may be left open or closed twice, and copied
 * characters may land inside an unfinished tag.
 */
#include "support/markup_pieces.h"

#include <cstdint>
#include <iterator>

namespace {

constexpr uint8_t kFirstPieceByte = 0x80;

// The position of a piece is its meaning: 0x84 is entry 4, the plain table tag. With 55 entries,
// 0xB7 wraps round to the first. Inserting a piece changes the pages of saved inputs.
constexpr const char* kPieces[] = {
    "<html xmlns:x='urn:schemas-microsoft-com:office:excel'>",
    "<style>.t{mso-number-format:'\\@'} .r td{mso-number-format:Percent} .s{mso-ignore:colspan}</style>",
    "<body>",
    "</body>",
    "<table>",
    "<table x:str>",
    "</table>",
    "<tr>",
    "<tr class=r>",
    "<tr style='mso-xlrowspan:2'>",
    "</tr>",
    "</tr><tr>",
    "<td>",
    "<td ",
    "</td>",
    "<td>1</td>",
    "<td>a</td>",
    "<th>2%</th>",
    "<td class=t>3</td>",
    "<td colspan=2>4</td>",
    "<td colspan=3 class=s>5</td>",
    "<td rowspan=2>6</td>",
    "<td rowspan=4>7</td>",
    "<tr><td><table><tr>",
    "</tr></table></td></tr>",
    " x:num",
    " x:str",
    " x:bool",
    " x:err='#N/A'",
    " x:fmla='=A1'",
    "<thead>",
    "</thead>",
    "<col span=2>",
    "<div>",
    "</div>",
    "<noscript>",
    "</noscript>",
    "<b>",
    "</b>",
    "<font class=t>",
    "</font>",
    "<span style='mso-spacerun:yes'>",
    "</span>",
    "<a href=x>",
    "</a>",
    "<br>",
    "&nbsp;",
    "&#x3000;",
    "<script>s</script>",
    "<!--c-->",
    "<![if !excel]>",
    "<![endif]>",
    "<!--[if gte mso 9]><xml>",
    "</xml><![endif]-->",
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet/><x:ExcelWorksheet/></x:ExcelWorksheets></x:ExcelWorkbook>",
};

}  // namespace

std::string PageOf(std::string_view input) {
    std::string page;
    for (const char c : input) {
        // Where char is signed, a high byte would be negative, pass the test below and be copied
        // as it is.
        const auto byte = static_cast<uint8_t>(c);
        if (byte < kFirstPieceByte)
            page += c;
        else
            page += kPieces[(byte - kFirstPieceByte) % std::size(kPieces)];
    }
    return page;
}
