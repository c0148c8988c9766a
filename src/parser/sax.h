#pragma once

// What the readers of the document road (HTML, XML islands, CSS) and the receivers of their events have in common.
// Every text is the sender's, and lasts for the call only.

#include <span>
#include <vector>

#include "base/check.h"
#include "base/names/attribute_id.h"
#include "base/names/node_id.h"
#include "base/text/ws_string.h"

class RFDocument;
struct IStream;

namespace cssengine {
class Attribute;
class CSSParser;
}  // namespace cssengine

// An attribute whose name a reader has looked up: `id` is GetAttributeId(name).
struct KnownAttributeText {
    Attr id;
    WStringView name;
    WStringView value;
};

// Receives the elements that a reader finds, in document order.
class ISaxAccepter {
public:
    // No reader calls this.
    virtual void Reserved() { ThrowNotImplemented(); }

    // A name that is in no table arrives as RFNodeID::None.
    virtual void StartElement(RFNodeID id) = 0;
    virtual void EndElement(RFNodeID id) = 0;
    // An attribute of the innermost open element.
    virtual void Attribute(WStringView name, WStringView value) = 0;
    // All the attributes of the innermost open element at once, in order, from a reader that has already looked their
    // names up, so that the element takes them in one step.
    virtual void KnownAttributes(std::span<const KnownAttributeText> attributes) {
        for (const KnownAttributeText& attribute : attributes)
            Attribute(attribute.name, attribute.value);
    }
    virtual void Characters(WStringView text) = 0;
    virtual void Comment(WStringView text) = 0;
    // The computed style of the innermost open element. An accepter that keeps it takes a reference of its own.
    virtual void SetNodeStyle(cssengine::Attribute* style) = 0;
    // The engine stays the reader's.
    virtual void SetCssEngine(cssengine::CSSParser* engine) = 0;

protected:
    ~ISaxAccepter() = default;
};

// A reader. An entry that it does not support throws vy_exception with E_NOTIMPL and sends no event.
class ISaxParser {
public:
    virtual HRESULT Parse(IStream& /*source*/, ISaxAccepter& /*target*/) { ThrowNotImplemented(); }
    virtual HRESULT ParseFile(WStringView /*path*/, ISaxAccepter& /*target*/) { ThrowNotImplemented(); }
    virtual HRESULT ParseText(WStringView /*text*/, ISaxAccepter& /*target*/) { ThrowNotImplemented(); }
    virtual ~ISaxParser() = default;
};

class IDomBuilder;

enum class ParserKind : uint32_t { Xml = 1, Html = 2, Css = 3 };

// The context of one parse of the document road. Its operations are defined beside the readers that they run.
struct SaxParseSession {
    // Both start a document in `target`, run a reader into it and answer the reader's result.
    HRESULT ParseStream(ParserKind kind, IStream& stream, IDomBuilder& target);
    HRESULT ParseFile(ParserKind kind, WStringView path, IDomBuilder& target);

    // Puts a relative path under the folder of the innermost file.
    WString ResolvePath(WStringView path) const;
    // Answers the resolved path.
    WsString PushBasePath(WStringView path);
    void PopBasePath();

    // Where content that is parsed again (islands, style text) must go. Null outside a parse.
    IDomBuilder* builder = nullptr;
    // The full path of each file being parsed, innermost last.
    std::vector<WsString> basePaths;
};

// The accepter that builds a document. No event may come before StartDocument.
class IDomBuilder : public ISaxAccepter {
public:
    virtual RFDocument* StartDocument(SaxParseSession& session) = 0;
    virtual void EndDocument() = 0;
    virtual void Abort() = 0;
    // The builder keeps its reference.
    virtual RFDocument* GetDocument() = 0;

protected:
    ~IDomBuilder() = default;
};
