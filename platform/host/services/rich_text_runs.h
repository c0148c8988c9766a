/*
 * Stores formatting runs by index: SetRunCount sizes the list first, then SetRun fills each place.
 */
#pragma once

#include <vector>

#include "host/book/cell_store.h"
#include "host/object.h"
#include "ov/book.h"

namespace host {

// The runs of a shape's text.
class RichTextRuns : public Implements<IKRichTextRuns> {
public:
    const std::vector<TextRun>& Runs() const { return runs_; }

    HRESULT SetRunCount(int count) override {
        if (count < 0)
            return E_INVALIDARG;
        // Shrinking drops the last runs; growing keeps the present ones and adds default runs.
        runs_.resize(static_cast<size_t>(count));
        return S_OK;
    }

    HRESULT SetRun(int index, int start, const XfFont* font) override {
        // The cast turns a negative index into a huge one, so a single comparison refuses both
        // ends.
        if (static_cast<size_t>(index) >= runs_.size() || start < 0 || !font)
            return E_INVALIDARG;
        return Assign(runs_[static_cast<size_t>(index)], TextRun{start, *font});
    }

private:
    std::vector<TextRun> runs_;
};

}  // namespace host
