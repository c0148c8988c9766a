#pragma once

// The passes that clean up the finished tree.

#include "parser/html/lexer.h"

namespace html {

// A b directly inside a b, or an i inside an i, gives way to its children.
void FoldNestedEmphasis(HtmlLexer& lexer, Node& root);

// A list that only served to indent, having no item of its own, becomes an implicit blockquote.
void ListsToIndents(HtmlLexer& lexer, Node& root);

// An implicit blockquote, with those directly nested in it, becomes one div with a left margin.
void IndentsToDivs(HtmlLexer& lexer, Node& root);

// i becomes em, and b becomes strong.
void UseLogicalEmphasis(HtmlLexer& lexer, Node& root);

// True when the html element declares Office's namespace, or a generator meta names Microsoft.
bool IsWord2000Page(const Node& root);

// Removes what Word writes for itself: its conditional sections, and its list, class, style, language and size markup.
void CleanWord2000(HtmlLexer& lexer, Node& root);

// Fonts, centring, alignment, the body's colours and nested emphasis become the classes "c1", "c2" and so on, of a
// style element at the end of the head.
void ReplacePresentationByClasses(HtmlLexer& lexer, Node& root);

// Makes the document type declaration name a version that allows the page's markup. False when it was left alone
// because no version does, or because it names one that is not known.
bool SettleDocType(HtmlLexer& lexer);

}  // namespace html
