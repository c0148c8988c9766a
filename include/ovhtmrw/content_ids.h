#pragma once

// The vocabulary of the element streams through which a host copies a range and hands over pictures. The ids of
// shapes and their anchors are the drawing layer's: see DrawingSchemaId.

#include "ov/cell_format.h"
#include "win32/unknown.h"

// The elements, each indented under its parent.
struct ContentId {
    // clang-format off
    enum : uint32_t {
        Colors = 0x04000006,
            Color = 0x04000007,
        Fonts = 0x02000007,  // also accepted under Styles
            Font = 0x04000008,
        Styles = 0x01010009,
            Style = 0x04000001,
                Alignment = 0x05000020,
                StyleFont = 0x05000021,
                Borders = 0x05000022,
                    Border = 0x05000023,
                NumberFormat = 0x05000024,
                Protection = 0x05000025,
                Interior = 0x05000026,
        Book = 0x0101000B,
            Sheet = 0x04000003,  // also holds a DrawingSchemaId::Canvas
                Table = 0x0500004F,
                    Column = 0x05000050,
                    Row = 0x05000051,
                        Cell = 0x05000052,
                            Runs = 0x05000053,
                                Run = 0x05000054,
                MergedCells = 0x05050014,
                Hyperlink = 0x05050013,
        Mediums = 0x01010008,
            Images = 0x01071000,
                Image = 0x01071001,  // also accepted under Mediums; its value is an IPictureData
    };
    // clang-format on
};

// The attributes. Values are VT_I4 unless they are marked as text, which is VT_BSTR. Sizes are twips.
struct ContentAttr {
    enum : uint32_t {
        // The number of a colour, font, row, column or picture; the start of a run.
        Index = 2,
        Color = 0x05FF0011,

        // Fonts.
        Face = 0x05FF0028,  // text
        Charset = 0x05FF0029,
        FontHeight = 0x05FF002A,
        Family = 0x05FF002B,
        Bold = 0x05FF002C,
        Italic = 0x05FF002D,
        Strikeout = 0x05FF002E,
        Underline = 0x05FF002F,
        Escapement = 0x05FF0030,

        // Styles. The mask is the low word of an XfMask on a Style, and the high word on a StyleFont.
        PresentMask = 0x05FF001A,
        ParentStyle = 0x05FF0020,
        HorizontalAlignment = 0x05FF0021,
        VerticalAlignment = 0x05FF0022,
        Rotation = 0x05FF0023,  // degrees, negative downwards
        Wrap = 0x05FF0024,
        VerticalText = 0x05FF0025,
        Indent = 0x05FF0026,
        ShrinkToFit = 0x05FF0027,
        BorderPosition = 0x05FF0031,
        LineStyle = 0x05FF0032,
        NumberFormat = 0x05FF0035,  // text
        FormulaHidden = 0x05FF0036,
        Locked = 0x05FF0037,
        Pattern = 0x05FF0039,
        BackgroundColor = 0x05FF003A,

        // Tables, rows and columns.
        DefaultRowHeight = 0x05FF0110,
        DefaultColumnWidth = 0x05FF0111,
        ColumnCount = 0x05FF0112,
        RowCount = 0x05FF0113,
        Hidden = 0x05FF0010,
        RepeatCount = 0x05FF0013,  // the lines after the first that are alike
        ColumnWidth = 0x05FF0116,
        RowHeight = 0x05FF0119,

        // Cells and merges. An extent counts the lines after the first.
        ShownText = 3,  // text
        StyleNumber = 6,
        ValueType = 0x05FF0018,
        Value = 0x05FF0019,  // text
        IsString = 0x05FF001C,
        RunFont = 0x05FF001D,
        FirstColumn = 0x05FF0114,
        FirstRow = 0x05FF0115,
        ColumnExtent = 0x05FF011D,
        RowExtent = 0x05FF011E,

        // Hyperlinks.
        LinkAddress = 0x05FF0190,   // text
        LinkLocation = 0x05FF0191,  // text
        LinkTip = 0x05FF0192,       // text
        LinkRowExtent = 0x05FF0193,
        LinkColumnExtent = 0x05FF0194,
        LinkRow = 0x05FF0210,
        LinkColumn = 0x05FF0211,

        // Pictures.
        PictureName = 0x01071002,  // text
        PictureFormat = 0x08000001,
    };
};

// The value of a boolean is its number as text, and so is the code of an error.
enum class ContentValueType : int32_t { None, Integer, Number, Text, Boolean, Error };

enum class ContentBorder : int32_t { Bottom = 1, Left, Right, Top, DiagonalUp, DiagonalDown };

constexpr ContentBorder ContentBorderOf(ov::BorderSide side) {
    constexpr ContentBorder kBySide[] = {ContentBorder::Left,   ContentBorder::Right,      ContentBorder::Top,
                                         ContentBorder::Bottom, ContentBorder::DiagonalUp, ContentBorder::DiagonalDown};
    return kBySide[static_cast<int>(side)];
}

// The bytes of a picture. They stay in place from Lock until Unlock.
struct IPictureData : IUnknown {
    virtual HRESULT Lock(const void** bytes, uint32_t* count) = 0;
    virtual HRESULT Unlock() = 0;
};
