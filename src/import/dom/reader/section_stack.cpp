#include "import/dom/reader/section_stack.h"

#include "base/names/name_tables.h"

void SectionStack::HandleSection(std::string_view text) {
    const std::string_view word = text.substr(0, text.find(' '));
    if (word == "if")
        skips_.push_back(SkipsElements() || IsSection(GetElementId(Utf8ToWide(SectionCondition(text)))));
    else if (word == "endif" && !skips_.empty())
        skips_.pop_back();
}

std::string_view SectionCondition(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' ', text.find(' ')), text.size()));
}
