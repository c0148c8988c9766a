#pragma once

#include "parser/html/lexer.h"

namespace html {

// The inline elements whose end tags have not been met. When a block cuts one off, a copy of it is opened inside the
// block and after it, so that "<b>x<p>y" is bold throughout.
class InlineStack {
public:
    explicit InlineStack(HtmlLexer& lexer) : lexer_(lexer) {}

    void OpenInline(const Node& element);
    // For an a, pops up to the nearest a; for another inline element, the top entry whatever it is.
    void CloseInline(const Node& node);
    bool InlineIsOpen(const Node& node) const;

    // Hides the entries from a table or an object, inside which they are not opened again. Gives the former base.
    size_t RaiseBase() { return std::exchange(base_, entries_.size()); }
    void RestoreBase(size_t base) { base_ = base; }
    void PopToBase();

    // Has copies of the entries come as the next tokens, followed by `token` if there is one. False when there are
    // none: the token then stays the caller's.
    bool ReopenInlines(Node* token = nullptr) { return base_ < entries_.size() && ReopenEntries(token); }
    void CancelReopen();
    bool IsReopening() const { return nextToReopen_ < reopenEnd_ || heldToken_; }
    Node& NextReopened();

    // A copy of the element, without its attributes if the page has used up its allowance.
    Node& CopyElement(const Node& element);

private:
    struct Entry {
        Node* element;
        uint64_t weight;
    };

    void Pop();
    bool TakeFromAllowance(uint64_t weight);

    HtmlLexer& lexer_;
    bool ReopenEntries(Node* token);

    std::vector<Entry> entries_;
    size_t base_ = 0;
    size_t nextToReopen_ = 0;
    size_t reopenEnd_ = 0;
    Node* heldToken_ = nullptr;
    uint64_t copiedWeight_ = 0;
};

}  // namespace html
