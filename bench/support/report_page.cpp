/*
 * Writes the ledger pages that the benchmarks read. The values come from the row number, mostly as
 * remainders, so the same kind and number of rows give the same page each time. A page is a fixed
 * head, one call of a row writer for each row, and a tail that closes what the head opened. For an
 * archive the Office page is first built in memory, then written as quoted-printable text between
 * MIME boundaries, with the unused part behind it if the kind asks for one.
 */
#include "support/report_page.h"

#include <sstream>

namespace {

// Opens neither html nor body, so the tail of a plain page closes only the table.
constexpr std::string_view kPlainHead = "<!DOCTYPE html>\n<meta charset=utf-8>\n<title>Ledger</title>\n<table>\n";

// Declares the x prefix and the classes xl65 to xl68 that WriteOfficeRow uses; the col element
// spans its ten cells. There is no heading row, so ledger row 1 is also the first row of the
// table.
constexpr std::string_view kOfficeHead = R"(<html xmlns:x="urn:schemas-microsoft-com:office:excel">
<head>
<meta http-equiv=Content-Type content="text/html; charset=utf-8">
<style>
td {font-size:11.0pt; font-family:Verdana; vertical-align:bottom;}
.xl65 {mso-number-format:"\@";}
.xl66 {mso-number-format:Fixed; border-bottom:.5pt solid gray;}
.xl67 {mso-number-format:"Short Date";}
.xl68 {font-style:italic; background:#CCFFCC; mso-pattern:auto none;}
</style>
</head>
<body>
<table border=0 cellpadding=0 cellspacing=0>
<col width=96 span=10 style='width:72pt'>
)";

// The col elements cover six columns, 1 + 1 + 3 + 1, which is what WriteSettledRow fills. As a raw
// string it sends the backslashes of the number formats to the page just as they stand here.
constexpr std::string_view kSettledHead = R"(<html xmlns:v="urn:schemas-microsoft-com:vml"
xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:x="urn:schemas-microsoft-com:office:excel">
<head>
<meta http-equiv=Content-Type content="text/html; charset=utf-8">
<style>
<!--
@page {margin:.75in .7in .75in .7in; mso-header-margin:.3in; mso-footer-margin:.3in; mso-page-orientation:landscape;}
tr {mso-height-source:auto;}
col {mso-width-source:auto;}
br {mso-data-placement:same-cell;}
.style0 {mso-number-format:General; text-align:general; vertical-align:bottom; white-space:nowrap; color:black;
 font-size:11.0pt; font-weight:400; font-family:Calibri, sans-serif; border:none; mso-style-name:Normal; mso-style-id:0;}
.style43 {color:#0563C1; font-size:11.0pt; text-decoration:underline; font-family:Calibri; mso-style-name:Hyperlink;}
.font5 {color:#7030A0; font-size:11.0pt; font-weight:700; font-family:Calibri, sans-serif;}
td {mso-style-parent:style0; padding:0px; mso-ignore:padding; color:black; font-size:11.0pt; font-family:Calibri,
 sans-serif; mso-number-format:General; text-align:general; vertical-align:bottom; border:none; white-space:nowrap;}
.xl65 {mso-style-parent:style0; font-weight:700; text-align:center; background:#DDEBF7; mso-pattern:auto none;
 border-bottom:1.0pt solid windowtext;}
.xl66 {mso-style-parent:style0; mso-number-format:"\#\,\#\#0\.00"; text-align:right;}
.xl67 {mso-style-parent:style0; mso-number-format:"d\\-mmm\\-yyyy"; text-align:center;}
.xl68 {mso-style-parent:style0; mso-number-format:"0\.00%"; background:#FFF2CC; mso-pattern:auto none;}
.xl69 {mso-style-parent:style43; color:#0563C1; text-decoration:underline; text-underline-style:single;}
.xl70 {mso-style-parent:style0; white-space:normal; border-right:.5pt hairline gray;}
.xl71 {mso-style-parent:style0; font-weight:700; mso-number-format:"\#\,\#\#0\.00"; border-top:2.0pt double black;}
-->
</style>
<!--[if gte mso 9]><xml>
 <x:ExcelWorkbook>
  <x:ExcelWorksheets>
   <x:ExcelWorksheet>
    <x:Name>Payments</x:Name>
    <x:WorksheetOptions>
     <x:DefaultRowHeight>300</x:DefaultRowHeight>
     <x:Print><x:ValidPrinterInfo/><x:PaperSizeIndex>9</x:PaperSizeIndex><x:Scale>85</x:Scale></x:Print>
     <x:Selected/>
     <x:FreezePanes/><x:FrozenNoSplit/><x:SplitHorizontal>1</x:SplitHorizontal>
     <x:TopRowBottomPane>1</x:TopRowBottomPane><x:ActivePane>2</x:ActivePane>
     <x:Panes><x:Pane><x:Number>3</x:Number></x:Pane><x:Pane><x:Number>2</x:Number><x:ActiveRow>4</x:ActiveRow>
      <x:ActiveCol>1</x:ActiveCol></x:Pane></x:Panes>
     <x:ProtectContents>False</x:ProtectContents>
    </x:WorksheetOptions>
   </x:ExcelWorksheet>
  </x:ExcelWorksheets>
  <x:WindowHeight>12000</x:WindowHeight><x:WindowWidth>20000</x:WindowWidth>
 </x:ExcelWorkbook>
 <x:ExcelName><x:Name>Print_Titles</x:Name><x:SheetIndex>1</x:SheetIndex><x:Formula>=Payments!$1:$1</x:Formula></x:ExcelName>
 <x:ExcelName><x:Name>Paid</x:Name><x:Formula>=Payments!$D:$D</x:Formula></x:ExcelName>
</xml><![endif]-->
</head>
<body link="#0563C1" vlink="#954F72">
<table border=0 cellpadding=0 cellspacing=0 style='border-collapse:collapse;table-layout:fixed'>
<col width=64 style='mso-width-source:userset;mso-width-alt:2340;width:48pt'>
<col width=150 style='mso-width-source:userset;mso-width-alt:5485;width:113pt'>
<col width=96 span=3 style='mso-width-source:userset;mso-width-alt:3510;width:72pt'>
<col width=200 style='mso-width-source:userset;mso-width-alt:7314;width:150pt'>
<tr height=40 style='height:30.0pt'>
 <td height=40 class=xl65 style='height:30.0pt'>No.</td>
 <td class=xl65>Payee</td>
 <td class=xl65>Paid on</td>
 <td class=xl65>Amount</td>
 <td class=xl65>Share</td>
 <td class=xl65>Note</td>
</tr>
)";

// Written into the markup as they are, so the ampersand is already escaped. The names bring an
// entity and UTF-8 sequences of two and three bytes into the pages. The row writers index with row
// % 5, which must match the number of names.
constexpr const char* kCustomers[] = {"Müller &amp; Söhne", "Acme", "大阪商事", "Ferreira Lda", "Северсталь"};

// Values stand as bare text with no attributes. Row 100 gives INV-100100, 100.11, 20, 101,250.75,
// 0%, 2024-03-15, -100 and batch 100. The day runs from 10 to 28, so it always has two digits and
// is a real date.
void WritePlainRow(int row, std::ostream& out) {
    out << "<tr><td>" << row << "</td><td>INV-" << 100000 + row << "</td><td>" << kCustomers[row % 5] << "</td><td>"
        << row % 977 << '.' << row % 89 << "</td><td>" << row % 40 << "</td><td>" << row % 900 + 1 << ",250.75</td><td>"
        << row % 100 << "%</td><td>2024-03-" << 10 + row % 19 << "</td><td>" << -row << "</td><td>batch " << row % 500
        << "</td></tr>\n";
}

// The exact value is in x:num and a rounded or formatted one in the text: row 41 holds 41.125 and
// shows 41.13. The date's number and text move together, from 45361 with 3/10/2024 to 45379 with
// 3/28/2024. The formula multiplies columns D and E, where the price and the count stand.
void WriteOfficeRow(int row, std::ostream& out) {
    const int price = row % 977;
    const int count = row % 40;
    out << " <tr height=20 style='height:15.0pt'>\n"
        << "  <td height=20 align=right style='height:15.0pt' x:num>" << row << "</td>\n"
        << "  <td class=xl65>INV-" << 100000 + row << "</td>\n"
        << "  <td>" << kCustomers[row % 5] << "</td>\n"
        << "  <td class=xl66 align=right x:num=\"" << price << ".125\">" << price << ".13</td>\n"
        << "  <td align=right x:num>" << count << "</td>\n"
        << "  <td class=xl66 align=right x:num=\"" << (price + 0.125) * count << "\" x:fmla=\"=D" << row << "*E" << row
        << "\">" << price * count << ".00</td>\n"
        << "  <td class=xl67 align=right x:num=\"" << 45361 + row % 19 << "\">3/" << 10 + row % 19 << "/2024</td>\n"
        << "  <td class=xl68>&lt;due&gt;</td>\n"
        << "  <td align=right x:num>" << -row << "</td>\n"
        << "  <td>batch " << row % 500 << "</td>\n"
        << " </tr>\n";
}

// A settled payment each row; every 50th row is hidden, and every 25th is followed by a merged subtotal.
void WriteSettledRow(int row, std::ostream& out) {
    const int line = row + 1;
    // Some texts say nothing of the value, which is then only in x:num: row 7 shows "day" for
    // 45007 and "x" for 7E-3, which is 0.007. The name cell holds a second run of text in a font
    // of its own.
    out << " <tr height=20 style='" << (row % 50 == 0 ? "display:none" : "height:15.0pt") << "'>\n"
        << "  <td height=20 align=right style='height:15.0pt' x:num>" << row << "</td>\n"
        << "  <td class=xl70>" << kCustomers[row % 5] << " <font class=\"font5\">#" << row % 300 << "</font></td>\n"
        << "  <td class=xl67 x:num=\"" << 45000 + row % 700 << "\">day</td>\n"
        << "  <td class=xl66 x:num=\"" << row % 977 << ".25\">" << row % 977 << ".25</td>\n"
        << "  <td class=xl68 x:num=\"" << row % 100 << "E-3\" x:fmla=\"=D" << line << "/100000\">x</td>\n";
    // Each ninth row ends in a link that carries the row number in its address and text, so no two
    // links are alike.
    if (row % 9 == 0)
        out << "  <td class=xl69><a href=\"https://example.com/pay/" << row << "\">receipt " << row << "</a></td>\n";
    else
        out << "  <td class=xl70>settled in full</td>\n";
    out << " </tr>\n";
    // The subtotal's cells span 3, 1 and 2 columns and so fill the same six as a payment.
    if (row % 25 == 0)
        out << " <tr height=20 style='height:15.0pt'>\n  <td colspan=3 height=20 class=xl71 style='height:15.0pt'>"
            << "Subtotal</td>\n  <td class=xl71 x:num x:fmla=\"=SUM(D" << line - 24 << ":D" << line << ")\">0</td>\n"
            << "  <td colspan=2 class=xl71 style='mso-ignore:colspan'></td>\n </tr>\n";
}

// Expects lines that end in a bare newline and ends them with CR LF. An equals sign or a byte from
// 0x80 on becomes three characters: ü, the bytes C3 BC, is written =C3=BC. An escape that starts
// at column 71 ends at 74, and the soft break's own sign makes 75, within the 76 that the encoding
// allows.
void WriteQuotedPrintable(std::string_view text, std::ostream& out) {
    constexpr int kLineLength = 72;
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    int column = 0;
    // Unsigned, so that bytes from 0x80 on compare as such and their upper half gives an index
    // from 0 to 15.
    for (const unsigned char c : text) {
        const bool escaped = c == '=' || c >= 0x80;
        // The newline is tested first, so a full line that ends here anyway gets no soft break as
        // well.
        if (c == '\n')
            out << '\r';
        else if (column >= kLineLength)
            out << "=\r\n";
        // The count starts again after either kind of break, then grows by what this byte takes:
        // an "a" that comes at column 72 goes to a new line and leaves the count at 1.
        column = c == '\n' ? 0 : (column >= kLineLength ? 0 : column) + (escaped ? 3 : 1);
        if (escaped)
            out << '=' << kHexDigits[c >> 4] << kHexDigits[c & 0xF];
        else
            out << c;
    }
}

// Base64 lines of varied bytes, as a packed file or a video would give them.
void WriteUnusedPart(std::ostream& out) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr size_t kLineLength = 76;
    out << "\r\n--part\r\nContent-Location: file:///C:/ledger_files/archive.bin\r\n"
           "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    // The CR LF at the end stays in place, as the loop below rewrites only the first 76
    // characters. 76 is a multiple of 4, so the base64 text needs no padding.
    std::string line(kLineLength, 'A');
    line += "\r\n";
    uint32_t state = 1;
    // Counts the encoded text with its line ends, not the bytes it stands for. Each line of 78
    // characters holds 57 bytes, so 150 MB of text decodes to about 110 MB. The last line is
    // written whole, even if it goes past the limit.
    for (size_t written = 0; written < kUnusedPartBytes; written += line.size()) {
        for (size_t i = 0; i < kLineLength; ++i) {
            // The product wraps at 32 bits, as unsigned arithmetic does. The top six bits give an
            // index from 0 to 63, one for each letter of the alphabet, and vary better than the
            // low bits of such a generator, which repeat after a few steps.
            state = state * 1664525 + 1013904223;
            line[i] = kAlphabet[state >> 26];
        }
        out << line;
    }
}

}  // namespace

void WriteReportPage(PageKind kind, int rows, std::ostream& out) {
    if (kind == PageKind::Archive || kind == PageKind::ArchiveWithUnusedPart) {
        std::ostringstream page;
        // Goes one level deep only, since Office is not an archive kind.
        WriteReportPage(PageKind::Office, rows, page);
        out << "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=part\r\n\r\n--part\r\n"
               "Content-Location: file:///C:/ledger.htm\r\nContent-Type: text/html\r\n"
               "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
        WriteQuotedPrintable(page.view(), out);
        if (kind == PageKind::ArchiveWithUnusedPart)
            WriteUnusedPart(out);
        // The two dashes after the name end the archive, so this has to follow the optional part.
        out << "\r\n--part--\r\n";
        return;
    }

    if (kind == PageKind::Settled) {
        out << kSettledHead;
        // Rows count from 1; with none, the page is its head and tail, and here the heading row.
        for (int row = 1; row <= rows; ++row)
            WriteSettledRow(row, out);
        out << "</table>\n</body>\n</html>\n";
        return;
    }

    const bool plain = kind == PageKind::Plain;
    out << (plain ? kPlainHead : kOfficeHead);
    for (int row = 1; row <= rows; ++row)
        (plain ? WritePlainRow : WriteOfficeRow)(row, out);
    // Has to come after the rows, so that all of them have been read when the block is met. The
    // signed cell takes three columns of both rows, so "on" falls under "by" in the fourth.
    if (kind == PageKind::OfficeWithBlock)
        out << " <tr><td rowspan=2 colspan=3>Signed</td><td>by</td></tr>\n <tr><td>on</td></tr>\n";
    out << "</table>\n" << (plain ? "" : "</body>\n</html>\n");
}
