#include <bitset>

#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_keywords.h"

namespace vml {
namespace {

struct LockRow {
    Attr attribute;
    uint32_t item;
};

constexpr LockRow kLocks[] = {
    {Attr::AdjustHandles, Id::LockAdjustHandles}, {Attr::AspectRatio, Id::LockAspectRatio},
    {Attr::Cropping, Id::LockCropping},           {Attr::Grouping, Id::LockGrouping},
    {Attr::Position, Id::LockPosition},           {Attr::Rotation, Id::LockRotation},
    {Attr::Selection, Id::LockSelection},         {Attr::Text, Id::LockText},
    {Attr::Vertices, Id::LockVertices},
};

using LockMask = std::bitset<std::size(kLocks)>;

// What the element does not mention stays as it is.
void ApplyLockAttributes(const HtmlNode* lock, LockMask& mask) {
    for (size_t i = 0; i < mask.size(); ++i) {
        if (const auto text = AttributeOf(lock, kLocks[i].attribute))
            mask[i] = IsTrueText(*text);
    }
}

}  // namespace

void ImportLock(VmlShape& shape) {
    LockMask mask;
    ApplyLockAttributes(ChildOf(shape.type, Office::Lock), mask);
    ApplyLockAttributes(ChildOf(&shape.element, Office::Lock), mask);
    KAttributes& set = shape.propertySets.NewAttributeSet();
    for (size_t i = 0; i < mask.size(); ++i)
        set.SetBool(kLocks[i].item, mask[i]);
    shape.Attach(Id::Lock, set);
}

}  // namespace vml
