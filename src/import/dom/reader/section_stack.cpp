/*
 * Keeps one entry for each open section, with what it inherits from those around it, so that the
 * innermost entry alone answers for all.
 */
#include "import/dom/reader/section_stack.h"

#include "base/names/name_tables.h"

void SectionStack::HandleSection(std::string_view text) {
    const std::string_view word = text.substr(0, text.find(' '));
    if (word == "if") {
        const RFNodeID condition = GetElementId(Utf8ToWide(SectionCondition(text)));
        // Pushed for unknown conditions too, so that each "endif" closes its own "if".
        open_.push_back({.skipsElements = SkipsElements() || IsSection(condition),
                         .dropsText = DropsText() || condition == Section::NotSupportAnnotations});
    } else if (word == "endif" && !open_.empty()) {
        open_.pop_back();
    }
}

std::string_view SectionCondition(std::string_view text) {
    // Without a space, as in "endif", both searches give npos and the minimum turns it into an
    // empty result.
    return text.substr(std::min(text.find_first_not_of(' ', text.find(' ')), text.size()));
}
