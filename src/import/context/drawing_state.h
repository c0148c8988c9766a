#pragma once

#include <optional>
#include <vector>

#include "base/text/text_map.h"
#include "nvo/image.h"
#include "ov/book.h"
#include "ov/shape.h"
#include "win32/com_ptr.h"

// A picture file that a page names.
struct LoadedPicture {
    GlobalBlock file;
    dro::VariantImage image;
    KComPtr<IKBlip> blip;  // The host's copy, once a shape has asked for it.
};

struct TextRun {
    uint32_t start = 0;
    XfFont font;
};

// The text box of the shape being imported, as the host gets it when the shape ends.
struct TextBoxLayout {
    const char16_t* textChars = nullptr;
    const XfFont* defaultFont = nullptr;
    ov::HAlign horizontalAlignment = ov::HAlign::Left;
    ov::VAlign verticalAlignment = ov::VAlign::Top;
    bool wrapStyleSet = false;
    bool autoFit = true;
    bool flowFlag = false;
    ov::ReadingOrder textDirection = ov::ReadingOrder::Context;
    uint8_t textRotation = 0;
    IKRichTextRuns* textRuns = nullptr;
};

// The text that is being collected, for a text box or a chart's title.
struct TextState {
    // The shape whose text content is arriving in a drawing stream.
    KComPtr<IKShape> textShape;
    WString text;
    bool textStarted = false;
    TextBoxLayout textBox;
    XfFont defaultRunFont;
    std::vector<TextRun> runs;
    KComPtr<IKRichTextRuns> runObject;
};

// The part of the write context that the drawing and chart import work in.
struct DrawingState : TextState {
    // A picture's number is its place in this list.
    std::vector<LoadedPicture> pictureBuffers;
    // Every address that was tried, with the picture that it gave.
    TextMap<std::optional<uint32_t>> pictureNumbers;
    uint64_t pictureBytes = 0;
    // What compressed metafiles inflated to, whether they became pictures or not.
    uint64_t inflatedBytes = 0;
    double downloadSeconds = 0;

    // The number given to the last shape; shapes are counted across the sheets of a book.
    int32_t shapeNumber = 0;
    bool isChartShape = false;
    // By the `id` of the shape's element.
    TextMap<int32_t> shapeNumbers;
    // How much of unusually large shape types has been read; see vml::VmlShape.
    size_t shapeTypeWork = 0;
};
