/*
 * Names the numbers that identify elements and attribute keys in the host's drawing streams; it
 * holds constants only. A reader first recognises an element, then looks up the keys of its bag,
 * and for a key that names a nested set goes on to the list of that set. The enums are unnamed and
 * unscoped, so each constant is written DrawingSchemaId::Name and converts to an integer by
 * itself. Names must therefore be unique across the struct, while numbers may repeat. The values
 * are part of the stream format, so changing one breaks the reading of existing streams.
 */
#pragma once

#include <cstdint>

// The ids of the host's drawing streams. One id space names the elements and the keys of their attribute bags:
// 0x09GGNNNN, with GG the attribute group. A key has its meaning within its set, so a few numbers have two names.
struct DrawingSchemaId {
    // The elements of a stream.
    enum : uint32_t {
        // For example, 0x090D0001 is number 1 of group 0D.
        Canvas = 0x090D0001,
        BackgroundShape = 0x090D0002,
        RootShapes = 0x090D0003,
        Shape = 0x09010001,
        Group = 0x09010002,
        TextBox = 0x09010016,
        SubElement = 0x09010017,
        ShapeTextContent = 0x0909000A,
        TextBoxText = 0x0909000C,
        // The rules share group 0C with the values of a connector rule: numbers 3 to 6, skipped
        // here, are Connection to RuleIndex.
        Rules = 0x090C0001,
        ConnectorRule = 0x090C0002,
        ArcRule = 0x090C0007,
        CalloutRule = 0x090C0008,
        // The text ids from here on start with 05 or 02, so a test for a top byte of 09 would pass
        // over them.
        TextObject = 0x05060810,
        TextObjectRuns = 0x05060812,
        Paragraph = 0x02000009,
        Run = 0x0200000E,
    };

    // Values that several sets share.
    enum : uint32_t {
        // A bare 2, outside the 0x09GGNNNN form.
        ShapeId = 2,
        // Group FF marks the shared values. The number alone does not tell what is meant:
        // 0x09FF0005 is a colour, but of which part depends on the set that holds it.
        On = 0x09FF0001,
        Kind = 0x09FF0002,
        Rotation = 0x09FF0003,
        HitTest = 0x09FF0004,
        Color = 0x09FF0005,
        BackColor = 0x09FF0006,
        Opacity = 0x09FF0007,
        BackOpacity = 0x09FF0008,
        PictureNumber = 0x09FF0009,
        // The numbers skip 0A before this one and 18 before GradientData, so each is written out;
        // counting up automatically would shift those that follow.
        Width = 0x09FF000B,
        Height = 0x09FF000C,
        Left = 0x09FF000D,
        Top = 0x09FF000E,
        OriginX = 0x09FF000F,
        OriginY = 0x09FF0010,
        Margins = 0x09FF0011,
        EdgeLeft = 0x09FF0012,
        EdgeRight = 0x09FF0013,
        EdgeTop = 0x09FF0014,
        EdgeBottom = 0x09FF0015,
        Text = 0x09FF0016,
        TransparentColor = 0x09FF0017,
        GradientData = 0x09FF0019,
        TileFlip = 0x09FF001A,
    };

    // The bag of a shape or group: its values, then its nested sets.
    enum : uint32_t {
        FlipVertical = 0x09010003,
        FlipHorizontal = 0x09010004,
        ShownAsIcon = 0x09010006,
        IsConnector = 0x09010007,
        ConnectorStyle = 0x09010008,
        Hidden = 0x09010019,
        Layer = 0x0901001A,
        BehindCells = 0x0901001D,
        IsChild = 0x0901001F,
        Name = 0x09010020,

        // From here on a key opens a nested set rather than holding one value. Line, for instance,
        // leads to the list where 0x09040002 is the dash.
        Anchor = 0x09010009,
        Geometry = 0x0901000A,
        Fill = 0x0901000B,
        Line = 0x0901000C,
        Shadow = 0x0901000D,
        Extrusion = 0x0901000E,
        Lock = 0x0901000F,
        TextEffect = 0x09010010,
        Callout = 0x09010012,
        ChildAnchor = 0x09010013,
        EmbeddedObject = 0x09010014,
        Picture = 0x09010015,
        // The set of values, not to be confused with the element TextBox, 0x09010016.
        TextBoxValues = 0x09010018,
        Ink = 0x0901001B,
        Diagram = 0x09010024,
        // The one key of this bag outside group 01 of the 09 ids, so a check by range would miss
        // it.
        CellAnchor = 0x05030090,
    };

    // The cell anchor; these belong to the sheet schema. Offsets are twips into the cell.
    enum : uint32_t {
        AnchorPlacement = 0x05FF0708,
        AnchorFromRow = 0x05FF0709,
        AnchorFromColumn = 0x05FF070A,
        // With 20 twips to a point, an offset of 300 lies 15 points into the cell.
        AnchorFromOffsetX = 0x05FF070B,
        AnchorFromOffsetY = 0x05FF070C,
        AnchorToRow = 0x05FF070D,
        AnchorToColumn = 0x05FF070E,
        AnchorToOffsetX = 0x05FF070F,
        AnchorToOffsetY = 0x05FF0710,
    };

    // Geometry, and the path set within it.
    enum : uint32_t {
        AdjustValues = 0x09020004,
        // Value n, counted from 0, has the key FirstAdjustValue + n, so the eight run from
        // 0x09020005 to 0x0902000C. An index of 8 would already hit GeometryLeft.
        FirstAdjustValue = 0x09020005,  // eight in a row
        GeometryLeft = 0x0902000D,
        GeometryRight = 0x0902000E,
        GeometryTop = 0x0902000F,
        GeometryBottom = 0x09020010,
        Path = 0x09020020,

        // This and the next two repeat the numbers of GeometryRight, GeometryTop and
        // GeometryBottom. The path set needs a switch of its own, since equal case labels in one
        // switch do not compile.
        PathSegments = 0x0902000E,
        PathGuides = 0x0902000F,
        PathConnectorVertices = 0x09020010,
        PathConnectionAngles = 0x09020011,
        PathTextRectangles = 0x09020012,
        PathHandles = 0x09020013,
        PathVertices = 0x09020014,
    };

    // Fill.
    enum : uint32_t {
        FillPattern = 0x09030001,
        FillTexture = 0x0903000F,
        FillPreset = 0x09030010,
        FillFocusLeft = 0x09030011,
        FillFocusTop = 0x09030012,
        FillFocusX = 0x09030013,
        FillFocusY = 0x09030014,
        FillFocus = 0x09030015,
        // An angle of 45 degrees is 45000, and a full turn of 360000 needs more than 16 bits.
        FillAngle = 0x09030016,  // thousandths of a degree
        FillShadeColors = 0x09030017,
        FillShadeType = 0x09030018,
        FillAlignToShape = 0x09030019,
        FillRotateWithShape = 0x0903001A,
        FillUseRectangle = 0x0903001B,
        FillAllowed = 0x0903001C,
        FillTileRectangle = 0x0903001D,
        FillTileAlignment = 0x0903001E,
    };

    // Line, and the arrowhead set within it.
    enum : uint32_t {
        LineStyle = 0x09040001,
        LineDash = 0x09040002,
        LineEndCap = 0x09040003,
        LineJoin = 0x09040004,
        // Opens the arrowhead set. Unlike those of the path set, its numbers do not repeat any of
        // the enclosing set.
        Arrowheads = 0x09040006,
        StartArrow = 0x09040007,
        StartArrowWidth = 0x09040008,
        StartArrowLength = 0x09040009,
        EndArrow = 0x0904000A,
        EndArrowWidth = 0x0904000B,
        EndArrowLength = 0x0904000C,
        LineInset = 0x0904000D,
        LinePatterned = 0x0904000E,
        ArrowheadsAllowed = 0x0904000F,
        LineAllowed = 0x09040010,
    };

    // Shadow.
    enum : uint32_t {
        ShadowHighlight = 0x09050001,
        ShadowOffsetX = 0x09050002,
        ShadowOffsetY = 0x09050003,
        ShadowSecondOffsetX = 0x09050004,
        ShadowSecondOffsetY = 0x09050005,
        ShadowObscured = 0x09050009,
        ShadowPerspectiveX = 0x0905000A,
        ShadowPerspectiveY = 0x0905000B,
        // The last two of the four scales run YToY, then XToY. A loop that fills a matrix row by
        // row, with XToX and YToX as the first row, would swap them.
        ShadowScaleXToX = 0x0905000C,
        ShadowScaleYToX = 0x0905000D,
        ShadowScaleYToY = 0x0905000E,
        ShadowScaleXToY = 0x0905000F,
        ShadowAllowed = 0x09050010,
    };

    // 3-D.
    enum : uint32_t {
        RotationAxisX = 0x09060001,
        RotationAxisY = 0x09060002,
        RotationAxisZ = 0x09060003,
        ViewpointX = 0x09060004,
        ViewpointY = 0x09060005,
        ViewpointZ = 0x09060006,
        SkewAngle = 0x09060007,
        SkewAmount = 0x09060008,
        Parallel = 0x09060009,
        // An angle for X and Y only, apart from the rotation axis above, which has three
        // components.
        RotationAngleX = 0x0906000A,
        RotationAngleY = 0x0906000B,
        BackDepth = 0x0906000C,
        ForeDepth = 0x0906000D,
        Brightness = 0x0906000E,
        // The two levels are neighbours, but the positions follow as two triples: the second light
        // is 1 further on for its level and 3 further on for X, Y and Z.
        LightLevel = 0x0906000F,
        SecondLightLevel = 0x09060010,
        LightX = 0x09060011,
        LightY = 0x09060012,
        LightZ = 0x09060013,
        SecondLightX = 0x09060014,
        SecondLightY = 0x09060015,
        SecondLightZ = 0x09060016,
        RenderMode = 0x09060017,
        Specularity = 0x09060018,
        Diffusity = 0x09060019,
        Metallic = 0x0906001A,
        UseExtrusionColor = 0x0906001B,
        ExtrusionAllowed = 0x0906001C,
    };

    // Text effect (text drawn along the path).
    enum : uint32_t {
        // Text effects and locks both have 00 as their group byte; only the number tells them
        // apart, 7002 and up here against 8001 and up for locks.
        EffectSize = 0x09007002,
        EffectSpacing = 0x09007003,
        EffectFont = 0x09007004,
        EffectAlign = 0x09007005,
        EffectReverse = 0x09007006,
        EffectRotateLetters = 0x09007007,
        EffectKern = 0x09007008,
        EffectTight = 0x09007009,
        EffectFitShape = 0x0900700A,
        EffectFitPath = 0x0900700B,
        EffectSameLetterHeights = 0x0900700C,
        EffectStretch = 0x0900700D,
        EffectBold = 0x0900700E,
        EffectItalic = 0x0900700F,
        EffectUnderline = 0x09007010,
        EffectStrikethrough = 0x09007011,
        EffectSmallCaps = 0x09007012,
        // The same number as Shadow in the bag of a shape, so the enclosing set decides which is
        // meant.
        EffectShadow = 0x0901000D,
    };

    // Locks.
    enum : uint32_t {
        LockRotation = 0x09008001,
        LockAspectRatio = 0x09008002,
        LockPosition = 0x09008003,
        LockSelection = 0x09008004,
        LockCropping = 0x09008005,
        LockVertices = 0x09008006,
        LockAdjustHandles = 0x09008007,
        LockGrouping = 0x09008008,
        // Shares its number with Text. Within the locks it concerns the locking of text, elsewhere
        // the text itself.
        LockText = 0x09FF0016,
    };

    // Text box values.
    enum : uint32_t {
        TextId = 0x09090002,
        TextAnchor = 0x09090003,
        FitShapeToText = 0x09090004,
        AutoTextMargins = 0x09090005,
        RotateTextWithShape = 0x09090006,
        TextFlow = 0x09090007,
        TextWrap = 0x09090008,
        TextFontRotation = 0x09090009,
        // The neighbouring numbers 0A and 0C are elements, ShapeTextContent and TextBoxText, not
        // values of this set.
        HasText = 0x0909000B,
        TextDirection = 0x0909000D,
    };

    // Pictures, embedded objects and ink.
    enum : uint32_t {
        PictureName = 0x090A0001,
        // The crops run top, bottom, left, right, while the shared edges run left, right, top,
        // bottom, so one cannot be turned into the other by adding a constant.
        CropTop = 0x090A0002,
        CropBottom = 0x090A0003,
        CropLeft = 0x090A0004,
        CropRight = 0x090A0005,
        PictureGain = 0x090A0006,
        PictureBlackLevel = 0x090A0007,
        PictureGamma = 0x090A0008,
        PictureColorMode = 0x090A0009,
        PictureActive = 0x090A000A,
        PreferRelativeResize = 0x090A000B,
        PictureId = 0x090A000C,
        PictureFlags = 0x090A000D,
        PictureRecolor = 0x090A000E,
        PictureDuotoneDark = 0x090A000F,
        PictureDuotoneLight = 0x090A0010,
        KeptDataList = 0x090A0011,
        KeptPrimaryData = 0x090A0012,

        // Embedded objects have group 0B and ink has group 20, so this enum spans three groups.
        ObjectProgId = 0x090B0001,
        ObjectDrawAspect = 0x090B0002,
        ObjectSource = 0x090B0003,

        InkData = 0x09200001,
    };

    // Connector rules.
    enum : uint32_t {
        Connection = 0x090C0003,
        StartSite = 0x090C0004,
        EndSite = 0x090C0005,
        RuleIndex = 0x090C0006,
    };

    // Callouts.
    enum : uint32_t {
        // Group 0E holds the values only; the set itself is opened by Callout, 0x09010012, and
        // CalloutRule is an element among the rules.
        CalloutGap = 0x090E0001,
        CalloutAngle = 0x090E0002,
        CalloutDrop = 0x090E0003,
        CalloutDropDistance = 0x090E0004,
        CalloutLength = 0x090E0005,
        CalloutAccentBar = 0x090E0006,
        CalloutTextBorder = 0x090E0007,
        CalloutMinusX = 0x090E0008,
        CalloutMinusY = 0x090E0009,
        CalloutDropAuto = 0x090E000A,
        CalloutLengthSpecified = 0x090E000B,
    };

    // Diagrams: the values of the group, its links, and the values of a node.
    enum : uint32_t {
        DiagramKind = 0x09400001,
        DiagramStyle = 0x09400002,
        // Opens the set of one link, whose two ends and connector have the numbers 05 to 07.
        DiagramLink = 0x09400003,
        DiagramLinkFrom = 0x09400005,
        DiagramLinkTo = 0x09400006,
        DiagramLinkConnector = 0x09400007,
        DiagramScaleX = 0x09400008,
        DiagramScaleY = 0x09400009,
        DiagramNodeLayout = 0x0940000B,
        DiagramNodeKind = 0x0940000C,
        DiagramAutoLayout = 0x0940000D,
    };
};
