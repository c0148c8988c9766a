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

private:
    std::vector<uint16_t> starts_;
    std::vector<XfFont> fonts_;
};
