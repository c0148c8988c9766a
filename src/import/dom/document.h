#pragma once

#include <array>
#include <span>

#include "import/dom/node.h"
#include "ov/palette.h"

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
    std::array<COLORREF, ov::kPaletteSize> palette_ = ov::kDefaultPalette;
    size_t paletteCount_ = ov::kPaletteSize;
};
