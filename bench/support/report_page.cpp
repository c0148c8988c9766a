#include "support/report_page.h"

#include <sstream>

namespace {

constexpr std::string_view kPlainHead = "<!DOCTYPE html>\n<meta charset=utf-8>\n<title>Ledger</title>\n<table>\n";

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

constexpr const char* kCustomers[] = {"Müller &amp; Söhne", "Acme", "大阪商事", "Ferreira Lda", "Северсталь"};

void WritePlainRow(int row, std::ostream& out) {
    out << "<tr><td>" << row << "</td><td>INV-" << 100000 + row << "</td><td>" << kCustomers[row % 5] << "</td><td>"
        << row % 977 << '.' << row % 89 << "</td><td>" << row % 40 << "</td><td>" << row % 900 + 1 << ",250.75</td><td>"
        << row % 100 << "%</td><td>2024-03-" << 10 + row % 19 << "</td><td>" << -row << "</td><td>batch " << row % 500
        << "</td></tr>\n";
}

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

void WriteQuotedPrintable(std::string_view text, std::ostream& out) {
    constexpr int kLineLength = 72;
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    int column = 0;
    for (const unsigned char c : text) {
        const bool escaped = c == '=' || c >= 0x80;
        if (c == '\n')
            out << '\r';
        else if (column >= kLineLength)
            out << "=\r\n";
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
    std::string line(kLineLength, 'A');
    line += "\r\n";
    uint32_t state = 1;
    for (size_t written = 0; written < kUnusedPartBytes; written += line.size()) {
        for (size_t i = 0; i < kLineLength; ++i) {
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
        WriteReportPage(PageKind::Office, rows, page);
        out << "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=part\r\n\r\n--part\r\n"
               "Content-Location: file:///C:/ledger.htm\r\nContent-Type: text/html\r\n"
               "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
        WriteQuotedPrintable(page.view(), out);
        if (kind == PageKind::ArchiveWithUnusedPart)
            WriteUnusedPart(out);
        out << "\r\n--part--\r\n";
        return;
    }

    const bool plain = kind == PageKind::Plain;
    out << (plain ? kPlainHead : kOfficeHead);
    for (int row = 1; row <= rows; ++row)
        (plain ? WritePlainRow : WriteOfficeRow)(row, out);
    if (kind == PageKind::OfficeWithBlock)
        out << " <tr><td rowspan=2 colspan=3>Signed</td><td>by</td></tr>\n <tr><td>on</td></tr>\n";
    out << "</table>\n" << (plain ? "" : "</body>\n</html>\n");
}
