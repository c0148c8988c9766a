/*
 * Cleans up the finished tree in separate passes and settles the document type declaration. The
 * tree passes recurse from the node they are given and change it in place, by giving nodes a new
 * tag, moving children up or deleting nodes. ListsToIndents makes the implicit blockquotes that
 * IndentsToDivs looks for, so it has to run first if indenting lists are to end up as divs.
 * SettleDocType looks only at the root's children and at what the lexer has recorded about the
 * page, and writes through Declare.
 */
#include "parser/html/passes/passes.h"

#include "parser/html/dictionary/doc_types.h"
#include "parser/html/passes/editing.h"
#include "parser/html/tree/links.h"
#include "parser/html/tree/trimming.h"

namespace html {
namespace {

// Deletes the chain of only-child blockquotes under the element, whose content moves up. Gives their number.
int AbsorbBlockquotes(HtmlLexer& lexer, Node& element) {
    int count = 0;
    Node* innermost = &element;
    // Stops at the first element that has several children, or one that is no blockquote. With
    // three nested blockquotes around two paragraphs, starting at the outermost, the count is 2
    // and innermost is the third.
    for (Node* child; (child = OnlyChild(*innermost)) && child->Is(TagId::Blockquote); ++count)
        innermost = child;
    if (count > 0) {
        Node& chain = *element.firstChild;
        // The content moves out before the chain is deleted, since deleting the chain takes
        // everything still inside it.
        while (Node* child = innermost->firstChild) {
            Unlink(*child);
            AppendChild(lexer.Nodes(), element, *child);
        }
        DeleteElement(lexer, chain);
    }
    return count;
}

void AddLeftMargin(HtmlLexer& lexer, Node& element, int levels) {
    constexpr int kEmsPerLevel = 2;
    // Three levels give "margin-left: 6em".
    std::string style = "margin-left: " + std::to_string(levels * kEmsPerLevel) + "em";
    // The list's own style comes last, so that it wins.
    if (const AttrValue* own = element.AttributeNamed("style"); own && !own->value.empty())
        style.append("; ").append(own->value);
    SetAttribute(lexer, element, "style", style);
}

Node* FindDocType(const Node& root) {
    Node* child = root.firstChild;
    while (child && child->type != Node::Type::DocType)
        child = child->next;
    return child;
}

// Gives the first candidate that the page's versions still include, so a page that fits both
// strict and transitional is called strict. For XML, kUnknown fills the place of HTML 3.2, which
// is then never chosen.
HtmlVersions GuessVersion(const Conformance& page, const Settings& settings) {
    using namespace version;
    const bool isXml = page.isXhtml || settings.inputXml || settings.outputXml;
    for (const HtmlVersions candidate :
         {kHtml20, isXml ? kUnknown : kHtml32, kXhtml11, kStrict, kTransitional, kFrameset}) {
        if (page.versions & candidate)
            return candidate;
    }
    return kUnknown;
}

// An explicit Strict or Transitional is taken without asking whether the page's markup fits it.
HtmlVersions ChooseVersion(const Conformance& page, const Settings& settings) {
    if (settings.docTypeMode == DocTypeMode::Strict)
        return version::kStrict;
    return settings.docTypeMode == DocTypeMode::Transitional ? version::kTransitional : GuessVersion(page, settings);
}

void SetXhtmlNamespace(HtmlLexer& lexer, Node& html) {
    SetAttribute(lexer, html, "xmlns", kXhtmlNamespace);
}

Node& MakeDocTypeNode(HtmlLexer& lexer, std::string_view publicId) {
    return lexer.MakeNodeWithText(Node::Type::DocType, std::string("html PUBLIC \"").append(publicId).append("\""));
}

// Replaces the declaration, or gives the page one in front of its html element.
bool Declare(HtmlLexer& lexer, Node* declaration, std::string_view publicId) {
    Node* const html = lexer.Root().FindChild(TagId::Html);
    if (html && (lexer.Conformance().isXhtml || lexer.Options().inputXml))
        SetXhtmlNamespace(lexer, *html);
    // The new declaration needs a neighbour to stand in front of: the old declaration, or else the
    // html element.
    if (!html && !declaration)
        return false;
    // The old declaration marks the position, so it is deleted only after the new one is in place.
    InsertBefore(lexer.Nodes(), declaration ? *declaration : *html, MakeDocTypeNode(lexer, publicId));
    if (declaration)
        DeleteElement(lexer, *declaration);
    return true;
}

}  // namespace

void FoldNestedEmphasis(HtmlLexer& lexer, Node& root) {
    const bool isEmphasis = root.Is(TagId::B) || root.Is(TagId::I);
    for (Node* child = root.firstChild; child;) {
        // Only a direct child counts: in b > i > b nothing folds, because the inner b is compared
        // with the i.
        if (isEmphasis && child->TagEntry() == root.TagEntry()) {
            // The child is gone after this, so the loop goes on from the node that HoistChildren
            // gives, not from child->next.
            child = HoistChildren(lexer, *child);
        } else {
            FoldNestedEmphasis(lexer, *child);
            child = child->next;
        }
    }
}

void ListsToIndents(HtmlLexer& lexer, Node& root) {
    // Inner lists are converted first. Two nested lists that only indent become two nested
    // blockquotes, which IndentsToDivs can then merge into one div with a margin of 4em.
    for (Node* child = root.firstChild; child; child = child->next)
        ListsToIndents(lexer, *child);
    Node* const item = OnlyChild(root);
    if (item && item->implicit && root.TagEntry() && root.TagEntry()->reader == ContentReader::List) {
        HoistChildren(lexer, *item);
        lexer.RetagNode(root, TagId::Blockquote);
    }
}

void IndentsToDivs(HtmlLexer& lexer, Node& root) {
    if (root.Is(TagId::Blockquote) && root.implicit) {
        // The outermost blockquote is handled before its children, so it takes in the whole chain
        // and its margin covers all levels. The 1 is for the element itself.
        AddLeftMargin(lexer, root, 1 + AbsorbBlockquotes(lexer, root));
        lexer.RetagNode(root, TagId::Div);
    }
    for (Node* child = root.firstChild; child; child = child->next)
        IndentsToDivs(lexer, *child);
}

void UseLogicalEmphasis(HtmlLexer& lexer, Node& root) {
    if (root.Is(TagId::I) || root.Is(TagId::B))
        lexer.RetagNode(root, root.Is(TagId::I) ? TagId::Em : TagId::Strong);
    for (Node* child = root.firstChild; child; child = child->next)
        UseLogicalEmphasis(lexer, *child);
}

bool SettleDocType(HtmlLexer& lexer) {
    const Settings& settings = lexer.Options();
    const Conformance& page = lexer.Conformance();
    Node* const declaration = FindDocType(lexer.Root());
    if (settings.docTypeMode == DocTypeMode::Omit) {
        if (declaration)
            DeleteElement(lexer, *declaration);
        return true;
    }
    // For XML output the declaration stays as it is, and this counts as success.
    if (settings.outputXml)
        return true;
    if (settings.docTypeMode == DocTypeMode::User)
        return Declare(lexer, declaration, settings.doctype);
    if (settings.docTypeMode == DocTypeMode::Auto && declaration) {
        if (page.declaredVersion == version::kUnknown)
            return false;
        // One version in common is enough to keep the page's own declaration. It is replaced only
        // when its version and the page's have none in common.
        if (page.declaredVersion & page.versions)
            return true;
    }
    const HtmlVersions chosen = ChooseVersion(page, settings);
    // When no version fits, Declare is not reached, so an existing declaration stays.
    return chosen != version::kUnknown && Declare(lexer, declaration, PublicIdOfVersion(chosen));
}

}  // namespace html
