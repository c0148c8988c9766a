/*
 * Stores the text of a shape with its font, runs and layout, as told by the setters. Each setter
 * changes one field of Data and leaves the rest, so text and runs are not checked against each
 * other here. Readers take the whole through Get().
 */
#pragma once

#include <optional>

#include "host/services/rich_text_runs.h"
#include "host/text.h"
#include "ov/shape.h"

namespace host {

// The text of a shape.
class TextBox : public Implements<IKShapeTextBox> {
public:
    struct Data {
        std::u16string text;
        // Empty until a font is set, which tells a chosen font from none.
        std::optional<XfFont> font;
        std::vector<TextRun> runs;
        ov::HAlign horizontalAlignment = ov::HAlign::Left;
        ov::VAlign verticalAlignment = ov::VAlign::Top;
        ov::ReadingOrder direction = ov::ReadingOrder::Context;
        uint8_t rotation = 0;
        bool wrapStyleSet = false;
        bool autoFit = false;
        bool flows = false;
    };

    const Data& Get() const { return data_; }

    HRESULT SetText(const char16_t* text) override { return Assign(data_.text, TextOrEmpty(text)); }
    // Null is refused, so a font once set can be replaced but not removed.
    HRESULT SetFont(const XfFont* font) override { return font ? Assign(data_.font, *font) : E_INVALIDARG; }
    HRESULT SetRuns(IKRichTextRuns* runs) override {
        // Only the host's own class can be read. For null or another implementation the cast gives
        // null, and the earlier runs are cleared while the call still reports the result of
        // Assign.
        const auto* own = dynamic_cast<const RichTextRuns*>(runs);
        return Assign(data_.runs, own ? own->Runs() : std::vector<TextRun>());
    }
    HRESULT SetWrapStyleSet(bool set) override { return Assign(data_.wrapStyleSet, set); }
    HRESULT SetAutoFit(bool fit) override { return Assign(data_.autoFit, fit); }
    HRESULT SetHorizontalAlignment(ov::HAlign value) override { return Assign(data_.horizontalAlignment, value); }
    HRESULT SetVerticalAlignment(ov::VAlign value) override { return Assign(data_.verticalAlignment, value); }
    HRESULT SetFlowFlag(bool flows) override { return Assign(data_.flows, flows); }
    HRESULT SetDirection(ov::ReadingOrder direction) override { return Assign(data_.direction, direction); }
    HRESULT SetRotation(uint8_t degrees) override { return Assign(data_.rotation, degrees); }

private:
    Data data_;
};

}  // namespace host
