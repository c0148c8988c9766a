/*
 * Defines a shape as the host stores it: one ShapeData that the setters of several interfaces fill
 * and that readers take through Data(). Values passed as properties are kept in a map by id, apart
 * from the fields that have setters of their own. A group holds its children as objects, whereas a
 * child refers to its group by handle, so the two don't keep each other alive. The kind must be
 * set before children are added or diagram links begun, since both ask IsGroup().
 */
#pragma once

#include <map>
#include <variant>
#include <vector>

#include "host/drawing/picture_store.h"
#include "host/drawing/shape_frame.h"

namespace host {

// Declared early because ShapeData holds pointers to shapes.
class Shape;

// A copy of what was passed, in the order of ov::ShapeValueClass.
using ShapeValue = std::variant<int32_t, RECT, std::u16string, KComPtr<IUnknown>, std::vector<uint8_t>>;

// What makes a group a diagram.
struct Diagram {
    // Shapes by handle; the connector may be 0.
    struct Link {
        uint32_t from = 0;
        uint32_t to = 0;
        uint32_t connector = 0;

        bool operator==(const Link&) const = default;
    };

    int32_t kind = 0;
    int32_t style = 0;
    int32_t scaleX = 0;
    int32_t scaleY = 0;
    bool autoLayout = false;
    std::vector<Link> links;

    // Compares the links in order, so the same links in another order make a different diagram.
    bool operator==(const Diagram&) const = default;
};

struct ShapeData {
    // A child's handle must be greater than its group's, or AddChild refuses it.
    uint32_t handle = 0;
    // Set by AttachToGroup alone; AddChild doesn't touch it, so the two calls are needed to record
    // both directions.
    uint32_t groupHandle = 0;
    ov::ShapeKind kind = ov::ShapeKind::None;
    int32_t layer = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool isConnector = false;
    bool isChild = false;
    bool isDiagramNode = false;
    bool isFinished = false;
    // Holds an entry only for what was set, so a missing id differs from a stored 0.
    std::map<ShapePropertyId, ShapeValue> properties;
    // Null until SetAnchor is given one of the host's own frames; Anchor() and HasTextBody() allow
    // for that.
    KComPtr<ShapeFrame> frame;
    KComPtr<IKShapeContentObject> content;

    // The rest is for groups.
    std::vector<KComPtr<Shape>> children;
    RECT childRect;
    Diagram diagram;
};

class Shape : public Implements<IKShape, IKShapeObject, IKShapeNode, IKShapeChildren, IKGroupShape, IKShapeLayout,
                                IKShapeContent> {
public:
    explicit Shape(ShapeData data) : data_(std::move(data)) {}

    const ShapeData& Data() const { return data_; }
    const std::vector<KComPtr<Shape>>& Children() const { return data_.children; }
    // Null for a shape that is not tied to cells.
    const CellAnchor* Anchor() const;
    // The picture that the shape shows, or null.
    const host::Picture* Picture() const;

    // Null when the property was not set.
    template <class Value>
    const Value* Find(ShapePropertyId id) const {
        const auto found = data_.properties.find(id);
        // A property that holds another type also gives null: Find<int32_t> on a text finds the
        // entry, but std::get_if rejects it. The pointer leads into the map and ends with the
        // entry.
        return found != data_.properties.end() ? std::get_if<Value>(&found->second) : nullptr;
    }

    HRESULT GetProperty(ShapePropertyId id, uintptr_t* value) override;
    HRESULT SetProperty(ShapePropertyId id, uintptr_t value) override;
    HRESULT SetKind(ov::ShapeKind kind) override { return Assign(data_.kind, kind); }
    HRESULT GetKind(ov::ShapeKind* kind) override { return Assign(*kind, data_.kind); }
    HRESULT SetValue0901001A(int32_t layer) override { return Assign(data_.layer, layer); }
    HRESULT GetHandle(uint32_t* handle) override { return Assign(*handle, data_.handle); }
    HRESULT AttachToGroup(IKShapeObject* group) override;
    HRESULT SetAnchor(IKShapeAnchor* anchor) override;
    HRESULT GetAnchor(IKShapeAnchor** anchor) override { return HandOut(data_.frame, anchor); }
    // Takes both a frame and a text box in it; a box counts even when its text is empty.
    bool HasTextBody() override { return data_.frame && data_.frame->Text(); }

    // The rectangle is copied through the pointer, which must not be null.
    HRESULT SetChildRect(const RECT* rect) override { return Assign(data_.childRect, *rect); }
    // Judged by the kind alone, so a group without children is still a group, and children alone
    // don't make one.
    bool IsGroup() override { return data_.kind == ov::ShapeKind::Group; }
    HRESULT SetDiagramKind(int32_t kind) override { return Assign(data_.diagram.kind, kind); }
    HRESULT SetDiagramStyle(int32_t style) override { return Assign(data_.diagram.style, style); }
    HRESULT SetDiagramScaleX(int32_t scale) override { return Assign(data_.diagram.scaleX, scale); }
    HRESULT SetDiagramScaleY(int32_t scale) override { return Assign(data_.diagram.scaleY, scale); }
    HRESULT SetDiagramAutoLayout(bool automatic) override { return Assign(data_.diagram.autoLayout, automatic); }
    // Only checks that the shape is a group. Earlier links stay until ResetDiagramLinks is called.
    HRESULT BeginDiagramLinks() override { return IsGroup() ? S_OK : E_FAIL; }
    HRESULT ResetDiagramLinks() override { return Assign(data_.diagram.links, std::vector<Diagram::Link>()); }
    HRESULT AddDiagramLink(IKShapeObject* from, IKShapeObject* to, IKShapeObject* connector) override;
    // Sets a mark and locks nothing; the setters go on working afterwards.
    HRESULT FinishShape() override { return Assign(data_.isFinished, true); }

    HRESULT GetCount(int32_t* count) override { return Assign(*count, static_cast<int32_t>(data_.children.size())); }
    HRESULT GetAt(int32_t index, IKShape** child) override;
    HRESULT AddChild(IKShape* child) override;

    // This host never refits a group, so there is nothing to hold back.
    HRESULT SetUpdating(bool) override { return S_OK; }
    HRESULT SetAdding(bool) override { return S_OK; }
    // Recorded as told: neither AddChild nor AttachToGroup sets it.
    HRESULT SetIsChild(bool isChild) override { return Assign(data_.isChild, isChild); }
    HRESULT SetFlipHorizontal(bool flipped) override { return Assign(data_.flipHorizontal, flipped); }
    HRESULT SetFlipVertical(bool flipped) override { return Assign(data_.flipVertical, flipped); }
    HRESULT SetIsConnector(bool isConnector) override { return Assign(data_.isConnector, isConnector); }

    HRESULT GetContent(IKShapeContentObject** content) override { return HandOut(data_.content, content); }
    HRESULT MarkDiagramNode() override { return Assign(data_.isDiagramNode, true); }

private:
    ShapeData data_;
};

}  // namespace host
