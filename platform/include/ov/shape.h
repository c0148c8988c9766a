// A shape of a sheet's drawing layer, and the objects that hang on it. Rectangles and offsets are in twips.
#pragma once

#include "ov/cell_format.h"
#include "win32/variant.h"

struct IKRichTextRuns;
struct IKShape;

enum class ShapePropertyId : uint32_t {
#define SHAPE_PROPERTY(name, id, group, word, form) name = id,
#include "ov/shape_properties.def"
#undef SHAPE_PROPERTY
};

namespace ov {

// How the value of a property is passed.
enum class ShapeValueClass {
    Integer,
    Rectangle,  // the address of a RECT
    Text,       // a shared wide string
    Object,     // an IUnknown
    Buffer,     // a shared block
};

constexpr ShapeValueClass ClassOf(ShapePropertyId id) {
    switch (static_cast<uint32_t>(id) >> 28) {
    case 0xE:
        return id == ShapePropertyId::ChildAnchor ? ShapeValueClass::Rectangle : ShapeValueClass::Integer;
    case 0xF:
        return ShapeValueClass::Text;
    case 0xB:
        return ShapeValueClass::Object;
    default:
        return ShapeValueClass::Buffer;
    }
}

// The outline of a shape. The numbers between these are further preset outlines.
enum class ShapeKind : int32_t {
    Custom = 0,
    Rectangle = 1,
    RoundRectangle = 2,
    Oval = 3,
    Line = 20,
    StraightConnector = 32,
    ElbowConnector = 34,
    CurvedConnector = 38,
    PictureFrame = 75,
    Freeform = 100,
    PlainText = 136,
    Chart = 201,
    TextBox = 202,
    Group = 203,
    ClippedPicture = 280,
    None = 4095,
};

// How a shape follows the cells under it.
enum class ShapePlacement : int32_t { Default, MoveAndSizeWithCells, SizeWithCells };

enum class ShapeContentType : uint32_t { Chart = 19 };

// Colours are 0xFFRRGGBB, a modifier of the fill colour, or one of these two, which follow the window's colours.
inline constexpr uint32_t kAutomaticLineColor = 0x80040;
inline constexpr uint32_t kAutomaticFillColor = 0x80041;

// A modifier holds this mark in its top byte, an amount in its third byte and an operation in bits 8 to 11.
inline constexpr uint32_t kColorModifierMark = 0x100000F0;
enum class ColorOperation : uint32_t { Darken = 1, Lighten, Add, Subtract, ReverseSubtract, Black };

constexpr ColorOperation OperationOfModifier(uint32_t modifier) {
    return ColorOperation{modifier >> 8 & 0xF};
}

constexpr int AmountOfModifier(uint32_t modifier) {
    return modifier >> 16 & 0xFF;
}

struct ShapePoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const ShapePoint&) const = default;
};

// A corner of a shape: a cell and the way into it.
struct CellCorner {
    int32_t row = 0;
    int32_t column = 0;
    int16_t offsetX = 0;
    int16_t offsetY = 0;

    bool operator==(const CellCorner&) const = default;
};

}  // namespace ov

// A picture of the book's picture store.
struct IKBlip : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D01");

    virtual HRESULT SetTiled(bool tiled) = 0;
    virtual HRESULT SetName(BSTR name) = 0;
    virtual HRESULT SetLink(BSTR address) = 0;
};

struct IKEmbeddedObject : IUnknown {
    static constexpr IID kIid = MakeGuid("5D8BBE46-FBA6-416A-9B65-73214A31B1EB");

    enum class DrawAspect : uint32_t { Content = 1, Icon = 4 };
    enum class LinkKind : uint32_t { Embedded = 1, Linked = 2 };

    virtual HRESULT BindShape(IKShape* shape) = 0;
    virtual HRESULT SetDrawAspect(DrawAspect aspect) = 0;
    virtual HRESULT SetProgId(BSTR progId) = 0;
    virtual HRESULT SetSource(const char16_t* source) = 0;
    virtual HRESULT SetLinkKind(LinkKind kind) = 0;
};

struct IKShapeTextBox : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D02");

    virtual HRESULT SetText(const char16_t* text) = 0;
    // The font of the text before the first run.
    virtual HRESULT SetFont(const XfFont* font) = 0;
    virtual HRESULT SetRuns(IKRichTextRuns* runs) = 0;
    virtual HRESULT SetWrapStyleSet(bool set) = 0;
    virtual HRESULT SetAutoFit(bool fit) = 0;
    virtual HRESULT SetHorizontalAlignment(ov::HAlign alignment) = 0;
    virtual HRESULT SetVerticalAlignment(ov::VAlign alignment) = 0;
    virtual HRESULT SetFlowFlag(bool flows) = 0;
    virtual HRESULT SetDirection(ov::ReadingOrder direction) = 0;
    virtual HRESULT SetRotation(uint8_t degrees) = 0;
};

// The frame of a shape on its sheet. The same object offers IKCellAnchor and IKTextFrame.
struct IKShapeAnchor : IUnknown {
    static constexpr IID kIid = MakeGuid("60218C4A-6F62-4B8A-961A-E939DE249DB8");

    // The flags of SetRect: take the position, the width and the height.
    static constexpr uint32_t kWholeRect = 7;

    virtual HRESULT GetRect(IKShape* shape, RECT* rect) = 0;
    virtual HRESULT SetRect(IKShape* shape, const RECT* rect, uint32_t flags) = 0;
};

struct IKCellAnchor : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D03");

    // Whether the shape is printed.
    virtual HRESULT SetAnchorOptionB(bool on) = 0;
    // Whether the shape is locked while its sheet is protected.
    virtual HRESULT SetAnchorOptionA(bool on) = 0;
    virtual HRESULT SetCellAnchor(const ov::CellCorner& from, const ov::CellCorner& to,
                                  ov::ShapePlacement placement) = 0;
};

struct IKTextFrame : IUnknown {
    static constexpr IID kIid = MakeGuid("CE4B0562-365F-4B25-A6E0-0D888A21731C");

    // S_FALSE and null when the shape has no text box.
    virtual HRESULT GetTextBox(IKShapeTextBox** textBox) = 0;
    virtual HRESULT CreateTextBox(IKShapeTextBox** textBox) = 0;
};

// The identity of a shape within its drawing layer.
struct IKShapeObject : IUnknown {
    static constexpr IID kIid = MakeGuid("73A363FB-84D7-48B7-B41B-7CC68B164BF8");

    // Never 0.
    virtual HRESULT GetHandle(uint32_t* handle) = 0;
};

struct IKShape : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D04");

    // Integers and objects only; the object stays the shape's. E_FAIL for a property that was never set.
    virtual HRESULT GetProperty(ShapePropertyId id, uintptr_t* value) = 0;
    // ov::ClassOf(id) says what the value is.
    virtual HRESULT SetProperty(ShapePropertyId id, uintptr_t value) = 0;
    virtual HRESULT SetKind(ov::ShapeKind kind) = 0;
    virtual HRESULT GetKind(ov::ShapeKind* kind) = 0;
    // Takes DrawingSchemaId::Layer.
    virtual HRESULT SetValue0901001A(int32_t layer) = 0;
    virtual HRESULT GetHandle(uint32_t* handle) = 0;
    virtual HRESULT AttachToGroup(IKShapeObject* group) = 0;
    virtual HRESULT SetAnchor(IKShapeAnchor* anchor) = 0;
    virtual HRESULT GetAnchor(IKShapeAnchor** anchor) = 0;
    virtual bool HasTextBody() = 0;
};

// A shape as a node of the shape tree. The diagram operations are for groups.
struct IKShapeNode : IUnknown {
    static constexpr IID kIid = MakeGuid("3656B8D1-0DE0-4743-952C-3492CC264049");

    // The space in which the members of a group are placed.
    virtual HRESULT SetChildRect(const RECT* rect) = 0;
    virtual bool IsGroup() = 0;
    virtual HRESULT SetDiagramKind(int32_t kind) = 0;
    virtual HRESULT SetDiagramStyle(int32_t style) = 0;
    virtual HRESULT SetDiagramScaleX(int32_t scale) = 0;
    virtual HRESULT SetDiagramScaleY(int32_t scale) = 0;
    virtual HRESULT SetDiagramAutoLayout(bool automatic) = 0;
    virtual HRESULT BeginDiagramLinks() = 0;
    virtual HRESULT ResetDiagramLinks() = 0;
    // The connector may be null.
    virtual HRESULT AddDiagramLink(IKShapeObject* from, IKShapeObject* to, IKShapeObject* connector) = 0;
    virtual HRESULT FinishShape() = 0;
};

struct IKShapeChildren : IUnknown {
    static constexpr IID kIid = MakeGuid("5334ED18-243F-43D2-9EFF-4E798D6AF111");

    virtual HRESULT GetCount(int32_t* count) = 0;
    virtual HRESULT GetAt(int32_t index, IKShape** child) = 0;
};

struct IKGroupShape : IUnknown {
    static constexpr IID kIid = MakeGuid("38156503-79C0-444C-BD1C-C8D9FA34769C");

    // The child goes on top of the others.
    virtual HRESULT AddChild(IKShape* child) = 0;
};

struct IKShapeLayout : IUnknown {
    static constexpr IID kIid = MakeGuid("599CDE2F-4D6D-4A53-A9CF-E86470F18E6E");

    // These two keep a group from fitting itself around a member while that is added.
    virtual HRESULT SetUpdating(bool updating) = 0;
    virtual HRESULT SetAdding(bool adding) = 0;
    virtual HRESULT SetIsChild(bool isChild) = 0;
    virtual HRESULT SetFlipHorizontal(bool flipped) = 0;
    virtual HRESULT SetFlipVertical(bool flipped) = 0;
    virtual HRESULT SetIsConnector(bool isConnector) = 0;
};

// What a shape shows in place of an outline, such as a chart.
struct IKShapeContentObject : IUnknown {
    static constexpr IID kIid = MakeGuid("7D20E6B4-51C8-4A93-B0F7-64A1C3E85D05");

    // Width, then height.
    virtual HRESULT SetSize(const int32_t size[2]) = 0;
    virtual HRESULT GetType(ov::ShapeContentType* type) = 0;
};

struct IKShapeContent : IUnknown {
    static constexpr IID kIid = MakeGuid("BF157D23-2822-4C81-8FAC-6FEF88E03FA1");

    // S_FALSE and null when the shape has none.
    virtual HRESULT GetContent(IKShapeContentObject** content) = 0;
    virtual HRESULT MarkDiagramNode() = 0;
};
