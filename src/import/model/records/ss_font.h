#pragma once

#include <cstdint>
#include <unordered_set>

#include "base/text/text.h"
#include "import/model/records/format_indexes.h"
#include "import/model/records/rf_array_node.h"
#include "ov/cell_format.h"

inline constexpr uint16_t kSsNormalWeight = 400;
inline constexpr uint16_t kSsBoldWeight = 700;

// The bits of a font's present mask.
enum class SsFontField : uint32_t {
    Height = 0x2,
    Color = 0x4,
    Family = 0x8,
    Charset = 0x10,
    Weight = 0x20,
    Underline = 0x40,
    Escapement = 0x80,
    Italic = 0x100,
    StrikeOut = 0x200,
    Face = 0x400,
};

// What a font says. A field counts only when the mask has its bit.
struct SsFontValues {
    bool Has(SsFontField field) const { return (mask & static_cast<uint32_t>(field)) != 0; }
    void Mark(SsFontField field) { mask |= static_cast<uint32_t>(field); }

    // Stores a value and marks its field.
    template <class T>
    void Set(SsFontField field, T SsFontValues::*member, std::type_identity_t<T> value) {
        this->*member = std::move(value);
        Mark(field);
    }

    uint32_t mask = 0;
    uint16_t height = 0;  // twips
    SsColorIndex color = 0;
    uint8_t family = 0;
    uint8_t charset = 0;
    uint16_t weight = 0;
    ov::Underline underline = ov::Underline::None;
    ov::Escapement escapement = ov::Escapement::None;
    bool italic = false;
    bool strikeOut = false;
    WString face;
};

// A font of the book's font table.
struct SsFont : SsRecord<Record::Font>, SsFontValues {
    SsFont() = default;
    explicit SsFont(const SsFontValues& values) : SsFontValues(values) {}

    int32_t tableIndex = -1;
};

// The book's fonts, each kept once. Face names that differ only in case are one face.
class SsFontTbl : public RFArrayNode<SsFont> {
public:
    // The index of an equal font, which is added when the table has none.
    int32_t FindOrAdd(const SsFontValues& font);

private:
    struct Hash {
        size_t operator()(const SsFontValues* font) const;
    };
    struct Equal {
        bool operator()(const SsFontValues* a, const SsFontValues* b) const;
    };

    std::unordered_set<const SsFontValues*, Hash, Equal> index_;
};

// Gives `target` every field of `source` that it lacks.
void MergeFont(SsFontValues& target, const SsFontValues& source);
