#pragma once

#include <cstdint>
#include <vector>

#include "ov/cell_format.h"

// Gathers the runs of one cell after another, and keeps its memory between them.
class RichRunsBuilder {
public:
    void Clear() {
        starts_.clear();
        fonts_.clear();
    }

    // The host counts starts and runs in 16 bits; a run beyond that is dropped.
    void Add(size_t start, const XfFont& font) {
        if (start > UINT16_MAX || starts_.size() == UINT16_MAX)
            return;
        starts_.push_back(static_cast<uint16_t>(start));
        fonts_.push_back(font);
    }

    bool IsEmpty() const { return starts_.empty(); }

    // Valid until the builder changes.
    RichRuns Record() const {
        if (IsEmpty())
            return {};
        return {.count = static_cast<uint16_t>(starts_.size()), .starts = starts_.data(), .fonts = fonts_.data()};
    }

    // The runs of a cell's text as the host takes them: one wherever the font changes, from the font of the cell's own
    // format on, as far as the runs start inside the text. `fontOf` gives the font of a run's format.
    template <class Runs, class FontOf>
    void AddFontChanges(const Runs& runs, size_t textLength, const XfFont& cellFont, FontOf fontOf) {
        XfFont before = cellFont;
        for (const auto& run : runs) {
            if (run.start >= textLength)
                break;
            const XfFont& font = fontOf(run.format);
            if (font != before)
                Add(run.start, font);
            before = font;
        }
    }

private:
    std::vector<uint16_t> starts_;
    std::vector<XfFont> fonts_;
};
