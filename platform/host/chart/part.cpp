/*
 * Stores the settings and child parts of chart objects and prints them as JSON. The typed setters
 * convert their value and end in Set, which keeps one entry per key. WriteFields prints the
 * settings and then goes down into the children that are shown. SparseItems::Write relies on
 * IsEmpty and HasSameSettings to leave out untouched items and to join equal neighbours.
 */
#include "host/chart/part.h"

#include <algorithm>
#include <cstdio>

#include "win32/code_page.h"

namespace host::chart {

std::string ColorText(uint32_t rgb) {
    char text[sizeof "#RRGGBB"];
    // The mask drops the high byte, so 0xFF123456 gives "#123456" and the text fits the buffer.
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
    return text;
}

HRESULT Part::SetString(const char* key, const char16_t* text, size_t maxLength) {
    size_t length = 0;
    // The limit is tested before the character is read. Null text counts as empty.
    while (text && length < maxLength && text[length])
        ++length;
    return SetWord(key, WideToUtf8({text, length}));
}

HRESULT Part::SetArgb(const char* key, ov::ChartArgb color) {
    // A high byte of zero means no color: 0x00FF0000 gives "none", 0x80FF0000 gives "#FF0000".
    return SetWord(key, color.word >> 24 == 0 ? "none" : ColorText(color.word));
}

HRESULT Part::SetIndexedColor(const char* key, int32_t index) {
    using namespace ov::ChartColorIndex;
    static constexpr Word<int32_t> kMarks[] = {{kNeutral, "neutral"}, {kNone, "none"}, {kAutomatic, "automatic"}};
    // Outside the palette range only the three marks are accepted; any other index gives
    // E_INVALIDARG and stores nothing.
    if (index < kFirst || index > kLast)
        return SetKeyword(key, index, kMarks);
    return SetWord(key, ColorText(owner_.book.Data().palette.colors[ov::kFixedPaletteColors + index - kFirst]));
}

HRESULT Part::Set(const char* key, Value value) {
    const auto setting = std::ranges::find(settings_, std::string_view(key), &Setting::key);
    if (setting != settings_.end())
        setting->value = std::move(value);
    else
        settings_.push_back({key, std::move(value)});
    return S_OK;
}

Part::Slot* Part::FindSlot(std::string_view key) {
    const auto slot = std::ranges::find(children_, key, &Slot::key);
    // The pointer is good only until the next child is added, which can move the vector's
    // elements.
    return slot != children_.end() ? &*slot : nullptr;
}

bool Part::IsEmpty() const {
    return settings_.empty() && std::ranges::none_of(children_, &Slot::IsShown);
}

void Part::WriteFields(JsonWriter& json) const {
    for (const Setting& setting : settings_)
        std::visit([&](const auto& value) { json.Field(setting.key, value); }, setting.value);
    for (const Slot& slot : children_) {
        // A part that is switched off keeps its settings and prints them again once it is back on.
        if (slot.IsShown())
            json.Object(slot.key, [&] { slot.part->WriteFields(json); });
    }
}

bool Part::HasSameSettings(const Part& other) const {
    const auto isSame = [](const Slot& one, const Slot& another) {
        return one.key == another.key && one.state == another.state && one.part->HasSameSettings(*another.part);
    };
    // Order counts: the same settings made in another order compare as different.
    return settings_ == other.settings_ && std::ranges::equal(children_, other.children_, isSame);
}

void SparseItems::Write(JsonWriter& json, std::string_view key) const {
    struct Run {
        int32_t first;
        int32_t count;
        const Part* item;
    };
    std::vector<Run> runs;
    for (const auto& [index, item] : items_) {
        Run* last = runs.empty() ? nullptr : &runs.back();
        // Alike items at 0, 1, 2 and 5 give a run of three and a run of one, since 0 + 3 is not 5.
        if (last && last->first + last->count == index && last->item->HasSameSettings(*item))
            ++last->count;
        else if (!item->IsEmpty())
            runs.push_back({index, 1, item.get()});
    }
    json.List(key, runs, [&](const Run& run) {
        json.Object([&] {
            json.Field("index", run.first);
            json.FieldUnless("count", run.count, 1);
            run.item->WriteFields(json);
        });
    });
}

}  // namespace host::chart
