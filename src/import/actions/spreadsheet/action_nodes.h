#pragma once

// Finding the nodes that an action works on.

#include "base/check.h"
#include "import/dom/html_elements.h"
#include "import/model/records/ss_book.h"

namespace spreadsheet {

// The node as a T. Throws E_UNEXPECTED when it is something else.
template <class T>
T& Expect(RFNode* node) {
    T* expected = NodeCast<T>(node);
    CheckOrThrow(expected != nullptr, E_UNEXPECTED);
    return *expected;
}

// The target itself or the book of the target sheet; null for any other target.
inline SsBook* BookOf(RFNode* target) {
    const SsSheet* sheet = NodeCast<SsSheet>(target);
    return sheet ? sheet->GetBook() : NodeCast<SsBook>(target);
}

// Calls `visit` with each child element that has this id. There may be no parent.
template <class Visit>
void ForEachChild(const RFNode* parent, RFNodeID id, Visit visit) {
    for (RFNode* child = parent ? parent->FindChild(id) : nullptr; child; child = child->FindNextSibling(id))
        visit(Expect<HtmlNode>(child));
}

// An element that is reached more than once is imported only the first time.
inline bool IsConsumed(const HtmlNode& element) {
    return element.GetAttribute(Attr::Consumed) != nullptr;
}

inline void MarkConsumed(HtmlNode& element) {
    element.SetAttribute(Attr::Consumed, {});
}

// A reference such as "#shape1" without its first character.
inline WStringView ReferencedId(WStringView reference) {
    return reference.substr(reference.empty() ? 0 : 1);
}

}  // namespace spreadsheet
