#include "parser/html/tree/inline_stack.h"

namespace html {
namespace {

constexpr size_t kMostEntries = 32;

// Copies could make the tree grow with the square of the page, so together they may weigh only so much more than the
// page read so far. Past that, text loses the format of a tag that was left open. No ordinary page comes near.
// The first bytes earn more, but nothing is free: one file can hold thousands of pages and conditional comments.
constexpr uint64_t kAllowancePerByte = 4;
constexpr uint64_t kEarlyBytes = 1 << 15;
constexpr uint64_t kBonusPerEarlyByte = 32;
constexpr uint64_t kWeightOfRecord = 16;

uint64_t WeightOf(const Node& element) {
    uint64_t weight = kWeightOfRecord;
    for (const AttrValue* record = element.attributes; record; record = record->next)
        weight += kWeightOfRecord + record->name.size() + record->value.size();
    return weight;
}

bool IsStacked(const Node& node) {
    return node.Has(model::kInline) && !node.Has(model::kObject);
}

}  // namespace

void InlineStack::OpenInline(const Node& element) {
    // Nested fonts add to each other, so each of them counts.
    if (element.implicit || !IsStacked(element) || (InlineIsOpen(element) && !element.Is(TagId::Font)))
        return;
    if (entries_.size() < kMostEntries)
        entries_.push_back({&lexer_.Nodes().CopyElement(element), WeightOf(element)});
}

void InlineStack::CloseInline(const Node& node) {
    if (!IsStacked(node))
        return;
    while (entries_.size() > base_) {
        const bool isLast = !node.Is(TagId::A) || entries_.back().element->Is(TagId::A);
        Pop();
        if (isLast)
            return;
    }
}

bool InlineStack::InlineIsOpen(const Node& node) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&node](const Entry& entry) { return entry.element->TagEntry() == node.TagEntry(); });
}

void InlineStack::PopToBase() {
    while (entries_.size() > base_)
        Pop();
}

bool InlineStack::ReopenEntries(Node* token) {
    uint64_t weight = 0;
    for (size_t index = base_; index < entries_.size(); ++index)
        weight += entries_[index].weight;
    if (weight == 0 || heldToken_ || !TakeFromAllowance(weight))
        return false;
    nextToReopen_ = base_;
    reopenEnd_ = entries_.size();
    heldToken_ = token;
    return true;
}

void InlineStack::CancelReopen() {
    reopenEnd_ = 0;
}

Node& InlineStack::NextReopened() {
    if (nextToReopen_ < reopenEnd_)
        return lexer_.Nodes().CopyElement(*entries_[nextToReopen_++].element);
    return *std::exchange(heldToken_, nullptr);
}

Node& InlineStack::CopyElement(const Node& element) {
    return lexer_.Nodes().CopyElement(element, TakeFromAllowance(WeightOf(element)));
}

void InlineStack::Pop() {
    lexer_.Nodes().Delete(*entries_.back().element);
    entries_.pop_back();
    reopenEnd_ = std::min(reopenEnd_, entries_.size());
}

bool InlineStack::TakeFromAllowance(uint64_t weight) {
    const uint64_t bytes = lexer_.DecodedBytes();
    if (copiedWeight_ + weight > kAllowancePerByte * bytes + kBonusPerEarlyByte * std::min(bytes, kEarlyBytes))
        return false;
    copiedWeight_ += weight;
    return true;
}

}  // namespace html
