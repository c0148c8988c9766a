#pragma once

// The host's end of an element stream.

#include <initializer_list>
#include <vector>

#include "ovhtmrw/element_stream.h"
#include "win32/com_ptr.h"

namespace host {

// The attributes of one element. It lives on the stack, so it counts no references.
class AttributeList final : public IKAttributes {
public:
    struct Item {
        Item(uint32_t id, int32_t number) : id(id), value(number) {}
        Item(uint32_t id, std::u16string_view text) : id(id), value(text) {}
        // The nested list is borrowed.
        Item(uint32_t id, const IKAttributes* list) : id(id), value(Variant::OfAddress(list)) {}
        template <class Enum>
        requires std::is_enum_v<Enum> Item(uint32_t id, Enum code) : Item(id, static_cast<int32_t>(code)) {}

        uint32_t id;
        Variant value;
    };

    AttributeList() = default;
    AttributeList(std::initializer_list<Item> items) : items_(items) {}

    void Add(Item item) { items_.push_back(std::move(item)); }

    HRESULT QueryInterface(const IID&, void**) override { return E_NOTIMPL; }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    uint32_t Count() override { return static_cast<uint32_t>(items_.size()); }
    HRESULT GetAt(uint32_t index, uint32_t* id, VARIANT** value) override;
    int32_t Find(uint32_t id, VARIANT** value) override;

private:
    std::vector<Item> items_;
};

// Sends elements to the filter. Whatever the filter refuses throws SaveError.
class ElementSink {
public:
    virtual ~ElementSink() = default;

    virtual void Open(uint32_t id, AttributeList attributes = {}) = 0;
    virtual void SetValue(Variant value) = 0;
    // Answers what the filter made of the element.
    [[nodiscard]] virtual HRESULT TryClose() = 0;

    void Close();
    // An element without children.
    void Put(uint32_t id, AttributeList attributes);
};

// For a receiver of whole streams.
class ContentSink final : public ElementSink {
public:
    explicit ContentSink(IKContentHandler& handler) : handler_(handler) {}

    void Open(uint32_t id, AttributeList attributes = {}) override;
    void SetValue(Variant value) override;
    HRESULT TryClose() override;

private:
    IKContentHandler& handler_;
    std::vector<uint32_t> openIds_;
};

// For a tree of handlers. The first element that is opened goes to the root.
class HandlerSink final : public ElementSink {
public:
    explicit HandlerSink(IKElementHandler& root) : root_(root) {}

    void Open(uint32_t id, AttributeList attributes = {}) override;
    void SetValue(Variant value) override;
    HRESULT TryClose() override;

private:
    struct OpenElement {
        uint32_t id;
        KComPtr<IKElementHandler> handler;
    };

    IKElementHandler& root_;
    std::vector<OpenElement> open_;
};

}  // namespace host
