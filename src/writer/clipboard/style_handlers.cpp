#include "writer/clipboard/style_handlers.h"

#include "import/model/number_format.h"
#include "nvo/number_format.h"

using writer::AttributeReader;

namespace {

// Each value is cut to the width of its field.
uint8_t LowBits(int32_t value, int width) {
    return static_cast<uint8_t>(value & ((1 << width) - 1));
}

// The base of the handlers that each set a part of the current style.
class KOvStylePartHandler : public KOvAttributeHandler {
protected:
    ClipStyleHead& Head() const { return Context().currentStyle.head; }
};

class KOvAlignmentHandler : public KOvStylePartHandler {
protected:
    HRESULT Read(const AttributeReader& attributes) override {
        ClipStyleHead& head = Head();
        head.hAlign =
            ov::HAlign{LowBits(attributes.Int(ContentAttr::HorizontalAlignment, ToUnderlying(head.hAlign)), 3)};
        head.vAlign = ov::VAlign{LowBits(attributes.Int(ContentAttr::VerticalAlignment, ToUnderlying(head.vAlign)), 3)};
        head.wrap = LowBits(attributes.Int(ContentAttr::Wrap, head.wrap), 1);
        head.indent = LowBits(attributes.Int(ContentAttr::Indent, head.indent), 4);
        head.shrinkToFit = LowBits(attributes.Int(ContentAttr::ShrinkToFit, head.shrinkToFit), 1);
        head.rotation = RotationOf(attributes);
        return S_OK;
    }

private:
    static uint8_t RotationOf(const AttributeReader& attributes) {
        constexpr int64_t kUpright = 90;
        if (attributes.Int(ContentAttr::VerticalText, 0) != 0)
            return ov::kStackedRotation;
        const int32_t degrees = attributes.Int(ContentAttr::Rotation, 0);
        return static_cast<uint8_t>(degrees < 0 ? kUpright - degrees : degrees);
    }
};

// Names the style's font. One that is not in the list is refused, which leaves the style with the first.
class KOvFontHandler : public KOvStylePartHandler {
protected:
    HRESULT Read(const AttributeReader& attributes) override {
        if (const std::optional<int32_t> mask = attributes.Int(ContentAttr::PresentMask))
            Context().currentStyle.mask.high = static_cast<uint32_t>(*mask);
        const int32_t font = attributes.Int(ContentAttr::Index, 0);
        if (!Context().styles.HasFont(font))
            return E_INVALIDARG;
        Head().font = font;
        return S_OK;
    }
};

class KOvBorderHandler : public KOvStylePartHandler {
protected:
    HRESULT Read(const AttributeReader& attributes) override {
        const ContentBorder position{attributes.Int(ContentAttr::BorderPosition, 0)};
        const int32_t color = attributes.Int(ContentAttr::Color, ov::kNoColor);
        for (const ov::BorderSide side : ov::kBorderSides) {
            if (ContentBorderOf(side) != position)
                continue;
            Head().SetBorderStyle(side, ov::LineStyle{LowBits(attributes.Int(ContentAttr::LineStyle, 0), 4)});
            const bool isDiagonal = side == ov::BorderSide::DiagonalUp || side == ov::BorderSide::DiagonalDown;
            if (isDiagonal ? color >= 0 : color != ov::kNoColor)
                Head().SetBorderColor(side, static_cast<uint8_t>(color));
        }
        return S_OK;
    }
};

class KOvBordersHandler : public KOvListHandler<ContentId::Border, KOvBorderHandler> {};

// Empty when the runtime does not understand the format.
WString ConvertNumFmtToExcel(const WString& format) {
    ov::NumberFormat* handle = nullptr;
    if (FAILED(_XNFCompileForOV(format.c_str(), &handle, nullptr)))
        return {};
    const ov::NumberFormatPtr compiled(handle);
    Bstr text;
    if (FAILED(_XNFUnCompileForExcel(compiled.get(), text.Put(), GetNumFmtLocaleOptions())))
        return {};
    return WString(text.View());
}

class KOvNumFormatHandler : public KOvStylePartHandler {
protected:
    HRESULT Read(const AttributeReader& attributes) override {
        const std::optional<WStringView> format = attributes.Text(ContentAttr::NumberFormat);
        Head().numberFormat = format ? ConvertNumFmtToExcel(WString(*format)) : WString();
        return S_OK;
    }
};

class KOvProtectionHandler : public KOvStylePartHandler {
protected:
    HRESULT Read(const AttributeReader& attributes) override {
        ClipStyleHead& head = Head();
        head.hidden = LowBits(attributes.Int(ContentAttr::FormulaHidden, head.hidden), 1);
        head.locked = LowBits(attributes.Int(ContentAttr::Locked, head.locked), 1);
        return S_OK;
    }
};

class KOvInteriorHandler : public KOvStylePartHandler {
protected:
    HRESULT Read(const AttributeReader& attributes) override {
        ClipStyleHead& head = Head();
        head.pattern = ov::FillPattern{LowBits(attributes.Int(ContentAttr::Pattern, ToUnderlying(head.pattern)), 8)};
        head.patternColor = LowBits(attributes.Int(ContentAttr::Color, head.patternColor), 8);
        head.backgroundColor = LowBits(attributes.Int(ContentAttr::BackgroundColor, head.backgroundColor), 8);
        return S_OK;
    }
};

}  // namespace

HRESULT KOvColorHandler::Read(const AttributeReader& attributes) {
    const auto rgb = static_cast<uint32_t>(attributes.Int(ContentAttr::Color, 0));
    return Context().styles.SetColor(attributes.Int(ContentAttr::Index, 0), rgb) ? S_OK : E_INVALIDARG;
}

HRESULT KOvGFontHandler::Read(const AttributeReader& attributes) {
    ClipFontRecord font = InitFontRecord();
    font.color = LowBits(attributes.Int(ContentAttr::Color, font.color), 8);
    font.charset = LowBits(attributes.Int(ContentAttr::Charset, font.charset), 8);
    font.height = static_cast<uint16_t>(attributes.Int(ContentAttr::FontHeight, font.height));
    font.family = LowBits(attributes.Int(ContentAttr::Family, 0), 8);
    font.bold = LowBits(attributes.Int(ContentAttr::Bold, 0), 1);
    font.italic = LowBits(attributes.Int(ContentAttr::Italic, 0), 1);
    font.strikeThrough = LowBits(attributes.Int(ContentAttr::Strikeout, 0), 1);
    font.underline = ov::Underline{LowBits(attributes.Int(ContentAttr::Underline, 0), 4)};
    font.escapement = ov::Escapement{LowBits(attributes.Int(ContentAttr::Escapement, 0), 4)};
    if (const WStringView face = attributes.Text(ContentAttr::Face).value_or(u""); !face.empty())
        font.SetFace(face);
    Context().styles.AddFont(font);
    return S_OK;
}

HRESULT KOvStyleHandler::Start(uint32_t id) {
    Context().currentStyle = {};
    return id == ContentId::Style ? S_OK : E_FAIL;
}

HRESULT KOvStyleHandler::Read(const AttributeReader& attributes) {
    ClipStyleRecord& style = Context().currentStyle;
    style.mask.low = static_cast<uint32_t>(attributes.Int(ContentAttr::PresentMask, 0));
    style.parent = attributes.Int(ContentAttr::ParentStyle, style.parent);
    return S_OK;
}

HRESULT KOvStyleHandler::EndElement(uint32_t) {
    Context().styles.AddStyleRecord(Context().currentStyle);
    return S_OK;
}

HRESULT KOvStyleHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    switch (id) {
    case ContentId::Alignment:
        return Bind<KOvAlignmentHandler>(child, Node());
    case ContentId::StyleFont:
        return Bind<KOvFontHandler>(child, Node());
    case ContentId::Borders:
        return Bind<KOvBordersHandler>(child, Node());
    case ContentId::NumberFormat:
        return Bind<KOvNumFormatHandler>(child, Node());
    case ContentId::Protection:
        return Bind<KOvProtectionHandler>(child, Node());
    case ContentId::Interior:
        return Bind<KOvInteriorHandler>(child, Node());
    default:
        return E_FAIL;
    }
}

HRESULT KOvStylesHandler::EndElement(uint32_t id) {
    if (id != ContentId::Styles)
        return E_FAIL;
    Context().styles.WriteStyleSheet(*Node());
    return S_OK;
}

HRESULT KOvStylesHandler::CreateChild(uint32_t id, IKElementHandler*& child) {
    switch (id) {
    case ContentId::Style:
        return Bind<KOvStyleHandler>(child, Node());
    case ContentId::Fonts:
        return Bind<KOvFontsHandler>(child, Node());
    default:
        return E_FAIL;
    }
}
