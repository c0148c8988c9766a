#include "import/stream/table_tracker.h"

bool KHtmlTableTracker::OnTableStart(bool isText) {
    // The last table of a page says for the whole page whether undeclared values are text.
    if (!CanNest() || rowsMayShift_ || writtenAsText_.value_or(isText) != isText)
        return false;
    if (IsInTable() && (nested_ || holdsCells_))
        return false;
    nested_ = IsInTable();
    holdsTables_ = nested_;
    holdsCells_ = false;
    innermostHasRows_ = false;
    isText_ = isText;
    hasSeenTable_ = true;
    ++depth_;
    return true;
}

bool KHtmlTableTracker::OnTableEnd() {
    --depth_;
    rowsMayShift_ |= !innermostHasRows_;
    // A table without rows takes up one row of the sheet, which the sheet's settings count.
    return innermostHasRows_;
}

void KHtmlTableTracker::OnRowStart() {
    innermostHasRows_ = true;
    if (IsTopLevel())
        nested_ = false;
}

bool KHtmlTableTracker::OnCell() {
    writtenAsText_ = isText_;
    if (!IsTopLevel())
        return true;
    holdsCells_ = true;
    return !holdsTables_;
}
