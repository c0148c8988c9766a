#pragma once

#include <cstddef>
#include <ostream>

enum class PageKind {
    // A server's report: one bare table whose values must be recognised.
    Plain,
    // The Office dialect, with classes, exact values and formulas.
    Office,
    // Office, ending in a cell that spans rows and columns: the streaming road reads it all and then gives up.
    OfficeWithBlock,
    // Office as a spreadsheet saves a formatted report: settings and names in an XML island, page setup, a Normal
    // style, classes with fills, borders and number formats, font runs, links, column widths, merged totals and
    // hidden rows.
    Settled,
    // Office, inside a quoted-printable archive.
    Archive,
    // That archive with a part of kUnusedPartBytes beside the page, which the page does not show.
    ArchiveWithUnusedPart,
};

inline constexpr size_t kUnusedPartBytes = size_t{150} << 20;

inline constexpr int kReportColumns = 10;

// Writes a ledger of the given number of rows.
void WriteReportPage(PageKind kind, int rows, std::ostream& out);
