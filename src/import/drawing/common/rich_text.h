// Collects a text and its font runs from a subtree of the page into the write context, for text boxes and chart titles.
#pragma once

#include <cstddef>

namespace cssengine {
class Attribute;
}
struct KSsWriteContext;
class RFNode;
struct XfFont;

// Starts an empty text in the book's default font.
void BeginText(KSsWriteContext& context);

// Appends the text under the node. A line break becomes a carriage return.
void AppendRichText(const RFNode& node, KSsWriteContext& context);

// Hands the runs to the host. A run that begins the text becomes `defaultRunFont` instead; `leadIn` counts the
// characters before that beginning which the caller is going to drop, such as a caption's opening quote.
void EndText(KSsWriteContext& context, size_t leadIn = 0);

// Lays the style over the font. False when the style says nothing of a font beyond its size.
bool FontFromStyle(XfFont& font, const cssengine::Attribute& style, const KSsWriteContext& context);
