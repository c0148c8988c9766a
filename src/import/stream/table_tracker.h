#pragma once

#include <optional>

// Follows the tables of a page, and knows whether the document road would put their cells where this road does: each
// table below the one before, from the first column on. Every On... answers false once that is no longer sure.
//
// A nested table keeps to that only as the whole of its row, in a table that is nothing but such rows. Anywhere else
// it widens or heightens the cells around it.
class KHtmlTableTracker {
public:
    bool CanNest() const { return depth_ < kMostLevels; }
    bool IsTopLevel() const { return depth_ == 1; }
    bool IsInTable() const { return depth_ > 0; }
    bool HasSeenTable() const { return hasSeenTable_; }
    // Whether the open top-level cell holds a table.
    bool IsNested() const { return nested_; }

    void SetWorksheetSeen() { worksheetSeen_ = true; }
    bool WorksheetSeen() const { return worksheetSeen_; }

    // `isText`: the cells without a declared value are text.
    bool OnTableStart(bool isText);
    bool OnTableEnd();
    void OnRowStart();
    // For a cell that holds no table.
    bool OnCell();
    // Something between the tables that shows nothing, but takes up a row of the sheet.
    void OnBlankContent() { rowsMayShift_ = true; }

private:
    static constexpr int kMostLevels = 2;

    int depth_ = 0;
    bool hasSeenTable_ = false;
    bool worksheetSeen_ = false;
    bool rowsMayShift_ = false;
    bool nested_ = false;
    bool innermostHasRows_ = false;
    // Of the top-level table.
    bool holdsCells_ = false;
    bool holdsTables_ = false;
    bool isText_ = false;
    // What the cells so far were written as.
    std::optional<bool> writtenAsText_;
};
