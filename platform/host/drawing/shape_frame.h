#pragma once

#include <optional>

#include "host/drawing/text_box.h"

namespace host {

class Sheet;

struct CellAnchor {
    ov::CellCorner from;
    ov::CellCorner to;
    ov::ShapePlacement placement = ov::ShapePlacement::Default;
};

// Where a shape lies on its sheet, by cells or by a rectangle, and the text that fills it.
class ShapeFrame : public Implements<IKCellAnchor, IKShapeAnchor, IKTextFrame> {
public:
    // The sheet owns its shapes, and so outlives their frames.
    explicit ShapeFrame(const Sheet& sheet) : sheet_(sheet) {}

    const std::optional<CellAnchor>& Cells() const { return cells_; }
    RECT Rectangle() const;
    const TextBox* Text() const { return textBox_.Get(); }
    bool IsLocked() const { return locked_; }
    bool IsPrinted() const { return printed_; }

    HRESULT SetAnchorOptionB(bool on) override { return Assign(printed_, on); }
    HRESULT SetAnchorOptionA(bool on) override { return Assign(locked_, on); }
    HRESULT SetCellAnchor(const ov::CellCorner& from, const ov::CellCorner& to, ov::ShapePlacement placement) override;

    HRESULT GetRect(IKShape*, RECT* rect) override { return Assign(*rect, Rectangle()); }
    HRESULT SetRect(IKShape*, const RECT* rect, uint32_t flags) override;

    HRESULT GetTextBox(IKShapeTextBox** textBox) override { return HandOut(textBox_, textBox); }
    HRESULT CreateTextBox(IKShapeTextBox** textBox) override;

private:
    const Sheet& sheet_;
    std::optional<CellAnchor> cells_;
    RECT rectangle_;  // counts only without cells
    KComPtr<TextBox> textBox_;
    bool locked_ = false;
    bool printed_ = false;
};

}  // namespace host
