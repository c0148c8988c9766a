#pragma once

#include <ostream>

enum class PageKind {
    // A server's report: one bare table whose values must be recognised.
    Plain,
    // The Office dialect, with classes, exact values and formulas.
    Office,
    // Office, ending in a cell that spans rows and columns: the streaming road reads it all and then gives up.
    OfficeWithBlock,
    // Office, inside a quoted-printable archive.
    Archive,
};

inline constexpr int kReportColumns = 10;

// Writes a ledger of the given number of rows.
void WriteReportPage(PageKind kind, int rows, std::ostream& out);
