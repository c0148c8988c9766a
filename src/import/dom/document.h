#pragma once

#include <array>
#include <span>

#include "import/dom/node.h"

enum class Language : int32_t {
    None,
    French,
    German,
    Italian,
    Dutch,
    Greek,
    Spanish,
    Portuguese,
    Arabic,
    Hebrew,
    Russian,
    Chinese,
    Japanese,
    English,
    Hindi,
    Urdu,
    Sanskrit,
};

// Eight fixed colours, then the 56 that a workbook may change.
inline constexpr size_t kPaletteSize = 64;
inline constexpr size_t kFixedPaletteColors = 8;

inline constexpr std::array<COLORREF, kPaletteSize> kDefaultPalette = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,  //
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,  //
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,  //
    0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC,  //
    0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000,  //
    0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,  //
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696,  //
    0x663300, 0x669933, 0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333,
};

// How much was read to make a document. Later passes keep their own work in proportion to it.
struct SourceSize {
    uint64_t pageBytes = 0;
    // The characters of its linked style sheets, and the rules of all its sheets.
    size_t linkedStyleLength = 0;
    size_t styleRules = 0;
};

// The root of an HTML document and of a spreadsheet model.
class RFDocument final : public RFNode {
public:
    RFDocument() : RFNode(RFNodeID::Document) {}

    // What the page's relative references are resolved against, in the local code page. Empty when there is none.
    const std::string& GetBasePath() const { return basePath_; }
    void SetBasePath(std::string_view path) { basePath_ = path; }

    std::span<const COLORREF> GetPalette() const { return {palette_.data(), paletteCount_}; }
    // A list shorter than a full palette also shortens the palette.
    void SetPalette(std::span<const COLORREF> colors);

    Language language = Language::None;
    SourceSize sourceSize;

private:
    std::string basePath_;
    std::array<COLORREF, kPaletteSize> palette_ = kDefaultPalette;
    size_t paletteCount_ = kPaletteSize;
};
