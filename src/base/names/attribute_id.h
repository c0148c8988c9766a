#pragma once

#include <cstdint>

// The id of an attribute, or of a style property that is held as one.
enum class Attr : int32_t {
    // Also the id of a name that is not in the table.
    None = 0,

#define ATTRIBUTE(constant, id, name) constant = id,
#include "base/names/attributes.def"
#undef ATTRIBUTE

    // The rest have no name: they carry notes from one pass to another and are never written.
    LinkColumn = 90,
    LinkRow = 91,
    PictureWidth = 94,
    PictureHeight = 95,
    LinkNote = 98,
    // The import has taken the element, or the serialiser must leave it out.
    Consumed = 101,
    PictureFirstRow = 103,
    PictureFirstColumn = 104,
    PictureLastColumn = 105,
    PictureLastRow = 106,
    // The style-rule node is a rule of the page's style sheet.
    SheetRule = 107,
    // On a cell that a merged one covers: the place of that one.
    MergeOwnerRow = 1000,
    MergeOwnerColumn = 1001,
    // On a merged cell: its style already has the borders of the area's last cell.
    FarBordersCopied = 1002,
    // On a cell's style: the declarations that every cell of its format has, as one text that is written as it is.
    SharedDeclarations = 1003,
};
