// What all objects of a chart are made of: named settings and named parts.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/book/workbook.h"
#include "host/json/json_writer.h"
#include "host/units.h"
#include "ov/chart_format.h"

namespace host::chart {

inline constexpr size_t kMaxNameLength = 255;
inline constexpr size_t kMaxFormulaLength = 8192;

// The chart that a part belongs to.
struct Owner {
    IUnknown& chart;
    Workbook& book;
    // The points, labels and legend entries that this chart stores.
    int& itemCount;
};

template <class Code>
struct Word {
    Code code;
    const char* text;
};

// Keeps its settings under the keys that the JSON shows, in the order in which they were first set. Keys are literals.
class Part {
public:
    explicit Part(const Owner& owner) : owner_(owner) {}
    Part(const Part&) = delete;
    virtual ~Part() = default;

    HRESULT SetFlag(const char* key, VARIANT_BOOL on) { return Set(key, on != VARIANT_FALSE); }
    HRESULT SetNumber(const char* key, double value) { return Set(key, value); }
    HRESULT SetPoints(const char* key, int32_t twips) {
        return SetNumber(key, static_cast<double>(twips) / kTwipsPerPoint);
    }
    HRESULT SetWord(const char* key, std::string word) { return Set(key, std::move(word)); }
    // A longer text is cut.
    HRESULT SetString(const char* key, const char16_t* text, size_t maxLength = kMaxNameLength);
    HRESULT SetArgb(const char* key, ov::ChartArgb color);
    HRESULT SetIndexedColor(const char* key, int32_t index);

    template <class Code, size_t Size>
    HRESULT SetKeyword(const char* key, Code code, const Word<Code> (&words)[Size]) {
        const auto word = std::ranges::find(words, code, &Word<Code>::code);
        return word != std::end(words) ? SetWord(key, word->text) : E_INVALIDARG;
    }

    // The value of a setting (bool, double or std::string), or the fallback when it was never set.
    template <class T>
    T ValueOr(std::string_view key, T fallback) const {
        const auto setting = std::ranges::find(settings_, key, &Setting::key);
        return setting != settings_.end() ? std::get<T>(setting->value) : fallback;
    }

    // A part that is always there. It is printed once it has a setting.
    template <class T>
    T& Child(const char* key) {
        Slot* slot = FindSlot(key);
        if (!slot)
            slot = &children_.emplace_back(Slot{key, std::make_unique<T>(owner_)});
        return static_cast<T&>(*slot->part);
    }

    // A part that is switched on and off, such as a title. It is printed while it is on.
    template <class T>
    HRESULT Switch(const char* key, VARIANT_BOOL on) {
        if (on || FindSlot(key)) {
            Child<T>(key);
            FindSlot(key)->state = on ? State::On : State::Off;
        }
        return S_OK;
    }

    // Null while the part is off.
    template <class T>
    T* Switched(const char* key) {
        const Slot* slot = FindSlot(key);
        return slot && slot->state == State::On ? static_cast<T*>(slot->part.get()) : nullptr;
    }

    bool IsEmpty() const;
    virtual void WriteFields(JsonWriter& json) const;
    bool HasSameSettings(const Part& other) const;

    const Owner& GetOwner() const { return owner_; }

private:
    using Value = std::variant<bool, double, std::string>;
    enum class State { Always, On, Off };

    struct Setting {
        std::string_view key;
        Value value;

        bool operator==(const Setting&) const = default;
    };

    struct Slot {
        std::string_view key;
        std::unique_ptr<Part> part;
        State state = State::Always;

        bool IsShown() const { return state == State::On || (state == State::Always && !part->IsEmpty()); }
    };

    HRESULT Set(const char* key, Value value);
    Slot* FindSlot(std::string_view key);

    const Owner& owner_;
    std::vector<Setting> settings_;
    std::vector<Slot> children_;
};

// "#RRGGBB" of the low three bytes.
std::string ColorText(uint32_t rgb);

// An object that lives exactly as long as its chart, and counts its references there.
template <class Interface>
class ChartObject : public Part, public Interface {
public:
    using Part::Part;

    HRESULT QueryInterface(const IID& iid, void** object) override {
        *object = iid == IUnknown::kIid ? KComPtr<IUnknown>(this).Detach() : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return GetOwner().chart.AddRef(); }
    ULONG Release() override { return GetOwner().chart.Release(); }
};

// The points, labels or legend entries that have been asked for; the others take no memory.
class SparseItems {
public:
    // A reference can name millions of cells in a few characters, so a chart stores no more items than this. Each
    // chart has its own share, so that a large one leaves the next its formatting; the book's bound keeps memory in
    // hand when a page holds many large charts.
    static constexpr int kMaxItemsInChart = 100'000;
    static constexpr int kMaxItemsInBook = 500'000;

    // Null for an index outside the count, and for a new item once the book is full.
    template <class T, class... Args>
    T* Item(int32_t index, int32_t count, const Owner& owner, Args&... args) {
        if (index < 0 || index >= count)
            return nullptr;
        auto item = items_.find(index);
        if (item == items_.end()) {
            if (owner.itemCount == kMaxItemsInChart || owner.book.Data().chartItemCount == kMaxItemsInBook)
                return nullptr;
            item = items_.emplace(index, std::make_unique<T>(owner, args...)).first;
            ++owner.itemCount;
            ++owner.book.Data().chartItemCount;
        }
        return static_cast<T*>(item->second.get());
    }

    // Neighbours that are alike are printed once, with their count.
    void Write(JsonWriter& json, std::string_view key) const;

private:
    std::map<int32_t, std::unique_ptr<Part>> items_;
};

}  // namespace host::chart
