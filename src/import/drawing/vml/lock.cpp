#include "import/drawing/vml/importers.h"
#include "import/drawing/vml/vml_keywords.h"

namespace vml {

void ImportLock(VmlShape& shape) {
    static constexpr std::pair<Attr, uint32_t> kLocks[] = {
        {Attr::AdjustHandles, Id::LockAdjustHandles}, {Attr::AspectRatio, Id::LockAspectRatio},
        {Attr::Cropping, Id::LockCropping},           {Attr::Grouping, Id::LockGrouping},
        {Attr::Position, Id::LockPosition},           {Attr::Rotation, Id::LockRotation},
        {Attr::Selection, Id::LockSelection},         {Attr::Text, Id::LockText},
        {Attr::Vertices, Id::LockVertices},
    };
    const HtmlNode* own = ChildOf(&shape.element, Office::Lock);
    const HtmlNode* inherited = ChildOf(shape.type, Office::Lock);
    KAttributes& set = shape.propertySets.NewAttributeSet();
    for (const auto& [attribute, item] : kLocks) {
        const WStringView fromType = AttributeOf(inherited, attribute).value_or(u"");
        set.SetBool(item, IsTrueText(AttributeOf(own, attribute).value_or(fromType)));
    }
    shape.Attach(Id::Lock, set);
}

}  // namespace vml
