/*
 * Turns presentational attributes and elements into generated style classes. A walk from the root
 * visits a parent before its children, moves what each element says about its looks into a
 * declaration string, and maps each distinct string to a class name. The rules gather in the class
 * maker during the walk and go into a new style element at the end of the head afterwards, so a
 * tree without an html element holding a head is left as it is.
 */
#include <map>

#include "parser/html/passes/editing.h"
#include "parser/html/passes/passes.h"
#include "parser/html/tree/links.h"

namespace html {
namespace {

// An attribute that says what a style property says.
struct Presentation {
    TagId element;
    std::string_view attribute;
    std::string_view property;
};

constexpr Presentation kPresentations[] = {
    {TagId::Font, "face", "font-family"},
    {TagId::Font, "color", "color"},
    {TagId::Body, "bgcolor", "background-color"},
    {TagId::Body, "text", "color"},
};

// Empty for what is no size. Sizes run from 1 to 7, and a signed one counts from 3.
std::string_view FontSizeKeyword(std::string_view size) {
    constexpr std::string_view kKeywords[] = {"x-small", "small", "medium", "large", "x-large", "xx-large", "48px"};
    constexpr int kNormalSize = 3;
    const int sign = size.starts_with('+') ? 1 : size.starts_with('-') ? -1 : 0;
    size.remove_prefix(sign != 0);
    if (size.size() != 1 || !IsAsciiDigit(size.front()))
        return {};
    const int digit = size.front() - '0';
    // "+2" gives 3 + 2 = 5, so "x-large"; "-4" gives -1, which is raised to 1, so "x-small". The
    // views are of literals, so they outlive the argument.
    return kKeywords[std::clamp<int>(sign != 0 ? kNormalSize + sign * digit : digit, 1, std::size(kKeywords)) - 1];
}

// A value that could end its declaration or its rule is left out.
void AddDeclaration(std::string& style, std::string_view property, std::string_view value) {
    if (!value.empty() && value.find_first_of(";{}<") == value.npos)
        style.append(style.empty() ? "" : "; ").append(property).append(": ").append(value);
}

bool IsEmphasis(const Node& node) {
    return node.Is(TagId::B) || node.Is(TagId::I);
}

void AddEmphasis(std::string& style, const Node& emphasis) {
    if (emphasis.Is(TagId::B))
        AddDeclaration(style, "font-weight", "bold");
    else
        AddDeclaration(style, "font-style", "italic");
}

// Gives each element a class for its presentation; equal presentations share one.
class ClassMaker {
public:
    explicit ClassMaker(HtmlLexer& lexer) : lexer_(lexer) {}

    void Visit(Node& node) {
        if (node.IsElement())
            AssignClass(node, TakePresentation(node));
        // Runs after the element's own turn, which may have hoisted new children into it. A visit
        // to a child changes only what is in it, so its next link still holds.
        for (Node* child = node.firstChild; child; child = child->next)
            Visit(*child);
    }

    const std::string& Rules() const { return rules_; }

private:
    std::string TakePresentation(Node& element) {
        std::string style;
        for (const Presentation& row : kPresentations) {
            if (element.Is(row.element))
                AddDeclaration(style, row.property, TakeAttribute(lexer_, element, row.attribute));
        }
        if (element.Is(TagId::Font)) {
            AddDeclaration(style, "font-size", FontSizeKeyword(TakeAttribute(lexer_, element, "size")));
            // Only after the table rows and the size are read, since the rows for a font match by
            // its tag.
            lexer_.RetagNode(element, TagId::Span);
        } else if (element.Is(TagId::Center)) {
            AddDeclaration(style, "text-align", "center");
            lexer_.RetagNode(element, TagId::Div);
        } else if (element.Is(TagId::P) || element.Is(TagId::Div) || element.Has(model::kHeading | model::kRow)) {
            AddDeclaration(style, "text-align", TakeAttribute(lexer_, element, "align"));
        }
        // Emphasis on all that an element holds is the element's own.
        for (Node* child; (child = OnlyChild(element)) && IsEmphasis(*child) && !child->attributes;) {
            // Nested emphasis folds in turn: a paragraph holding only b around i ends with both
            // declarations and the bare text. Emphasis with attributes of its own stops the loop.
            AddEmphasis(style, *child);
            HoistChildren(lexer_, *child);
        }
        return style;
    }

    void AssignClass(Node& element, const std::string& style) {
        if (style.empty())
            return;
        // The count before insertion numbers the class, so the first is c1. Equality is that of
        // the text, declaration order included.
        const auto [entry, isNew] = classes_.try_emplace(style, 'c' + std::to_string(classes_.size() + 1));
        const std::string& name = entry->second;
        if (isNew)
            rules_.append(".").append(name).append(" {").append(style).append("}\n");
        // Classes from the page stay in front: "note" becomes "note c2".
        const std::string own(element.ValueOf("class"));
        SetAttribute(lexer_, element, "class", own.empty() ? name : own + ' ' + name);
    }

    HtmlLexer& lexer_;
    // By their declarations.
    std::map<std::string, std::string> classes_;
    std::string rules_;
};

}  // namespace

void ReplacePresentationByClasses(HtmlLexer& lexer, Node& root) {
    const Node* const html = root.FindChild(TagId::Html);
    Node* const head = html ? html->FindChild(TagId::Head) : nullptr;
    // Checked before the walk, which strips attributes whose rules would then have no place to go.
    if (!head)
        return;
    ClassMaker classes(lexer);
    classes.Visit(root);
    // The tree may have changed even so: a font without attributes is a span by now.
    if (classes.Rules().empty())
        return;
    Node& style = lexer.ImpliedElement(TagId::Style);
    lexer.AppendAttribute(style, "type", "text/css");
    AppendChild(lexer.Nodes(), *head, style);
    AppendChild(lexer.Nodes(), style, lexer.MakeNodeWithText(Node::Type::Text, classes.Rules()));
}

}  // namespace html
