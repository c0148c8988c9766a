#pragma once

// The handlers that fill the context's colours, fonts and styles.

#include "writer/clipboard/handler_context.h"

class KOvColorHandler : public KOvAttributeHandler {
protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
};

class KOvColorsHandler : public KOvListHandler<ContentId::Color, KOvColorHandler> {};

// One font of the font list.
class KOvGFontHandler : public KOvAttributeHandler {
protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
};

class KOvFontsHandler : public KOvListHandler<ContentId::Font, KOvGFontHandler> {};

class KOvStyleHandler : public KOvAttributeHandler {
public:
    HRESULT Start(uint32_t id) override;
    HRESULT EndElement(uint32_t id) override;

protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;
};

// Its node is a style element, which it fills when it ends.
class KOvStylesHandler : public _KOvHtmlNodeHandle {
public:
    HRESULT EndElement(uint32_t id) override;

protected:
    HRESULT CreateChild(uint32_t id, IKElementHandler*& child) override;
};
