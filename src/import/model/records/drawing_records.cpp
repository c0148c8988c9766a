/*
 * Stores drawing elements and shape types under their ids, where try_emplace leaves an earlier
 * holder in place.
 */
#include "import/model/records/drawing_records.h"

VmlShapeEntry& VmlShapeList::Add(WStringView id) {
    // Each entry has its own allocation, so the returned reference and the pointers in byId_ stay
    // valid when the vector grows.
    VmlShapeEntry& entry = *entries_.emplace_back(std::make_unique<VmlShapeEntry>());
    entry.inGroup = !IsTopLevel();
    if (!id.empty())
        byId_.try_emplace(WString(id), &entry);
    return entry;
}

const VmlShapeEntry* VmlShapeList::Find(WStringView id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

void ShapeTypeIndex::Add(WStringView id, RefPtr<HtmlNode> shapeType) {
    if (!id.empty())
        byId_.try_emplace(WString(id), std::move(shapeType));
}

RefPtr<HtmlNode> ShapeTypeIndex::Find(WStringView id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}
