/*
 * Leaves an element one attribute record for each name, apart from server blocks, which all stay.
 * The records are first grouped by name, then Resolve picks the one to keep and may join the
 * values of the others into it, and a last walk over the list unlinks and deletes the rest.
 */
#include "parser/html/lexing/tag_checker.h"

namespace html {
namespace {

// The records of one name, last in the page first.
using Namesakes = std::vector<AttrValue*>;

// "color:red" and "margin:0" give "color:red; margin:0"; after a '}' the addition gets braces of
// its own.
void AppendStyle(std::string& style, std::string_view more) {
    if (style.ends_with('}'))
        style.append(" { ").append(more).append(" }");
    else
        style.append(style.ends_with(';') ? " " : "; ").append(more);
}

std::string JoinValues(const Namesakes& records) {
    std::string joined;
    // Backwards, so that the values are joined in page order.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const std::string_view value = (*record)->value;
        if (joined.empty() || value.empty())
            joined += value;
        else if ((*record)->id == Attr::Style)
            AppendStyle(joined, value);
        else
            joined.append(" ").append(value);
    }
    return joined;
}

// Gives the record that stays.
AttrValue* Resolve(HtmlLexer& lexer, const Namesakes& records) {
    const Settings& settings = lexer.Options();
    // ReadAttributeList puts each record at the head of the list, so the first in the page comes
    // last here.
    AttrValue* const firstInPage = records.back();
    const bool joins = (firstInPage->id == Attr::Class && settings.joinClasses) ||
                       (firstInPage->id == Attr::Style && settings.joinStyles);
    if (joins && records.size() > 1)
        lexer.Nodes().SetValue(*firstInPage, JoinValues(records));
    return joins || settings.repeatedAttributes == RepeatedAttributes::KeepFirst ? firstInPage : records.front();
}

}  // namespace

void MergeRepeatedAttributes(HtmlLexer& lexer, Node& element) {
    std::unordered_map<std::string_view, Namesakes> byName;
    for (AttrValue* record = element.attributes; record; record = record->next)
        byName[record->name].push_back(record);
    for (auto& [name, records] : byName)
        records = {Resolve(lexer, records)};

    // Holding the link instead of the record lets the head be removed like any other.
    for (AttrValue** link = &element.attributes; *link;) {
        AttrValue& record = **link;
        if (record.IsServerBlock() || byName[record.name].front() == &record) {
            link = &record.next;
        } else {
            *link = record.next;
            lexer.Nodes().Delete(record);
        }
    }
}

}  // namespace html
