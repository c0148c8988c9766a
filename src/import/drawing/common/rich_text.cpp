/*
 * Turns the text below a node into one string and a list of font runs, both kept in the write
 * context. BeginText resets that state, AppendRichText may then be called for one or more roots,
 * and EndText hands the runs to the host and points the text box at the results. Callers may
 * change the default run font between the first two steps, as runs are built on it. FontFromStyle
 * does the translation from CSS to a font.
 */
#include "import/drawing/common/rich_text.h"

#include "base/values/color_code.h"
#include "base/values/numbers.h"
#include "import/context/fetch.h"
#include "import/context/write_context.h"
#include "import/dom/html_node.h"
#include "import/dom/text_node.h"
#include "import/model/computed_style_format.h"
#include "import/model/enum_maps.h"

namespace {

using cssengine::TextDecoration;

// The elements whose style can make a run. Span is not among them, so text in a span takes its
// font from an element further out.
constexpr RFNodeID kRunElements[] = {Html::P,   Html::H1, Html::H2, Html::H3, Html::H4, Html::H5,   Html::H6, Html::Hr,
                                     Html::Div, Html::Td, Html::Th, Html::B,  Html::I,  Html::Font, Xl::Font};

const cssengine::Attribute* StyleOf(const RFNode* node) {
    const auto* element = NodeCast<HtmlNode>(node);
    return element ? element->GetStyle() : nullptr;
}

// The font of the run that the element makes, if it makes one.
std::optional<XfFont> RunFontOf(const RFNode& element, const KSsWriteContext& context) {
    const bool canMakeRun = std::ranges::find(kRunElements, element.Id()) != std::end(kRunElements);
    const cssengine::Attribute* style = canMakeRun ? StyleOf(&element) : nullptr;
    // The style is laid over the default font, not over the run of an enclosing element, so
    // whatever this style leaves open comes from the default.
    XfFont font = context.defaultRunFont;
    return style && FontFromStyle(font, *style, context) ? std::optional(font) : std::nullopt;
}

// Text that makes no run of its own continues the run around it, or returns to the default font.
void StartRunAt(const RFNode& text, const RFNode& root, KSsWriteContext& context) {
    // Climbs from the text's parent up to and including the root, and the nearest element with a
    // font of its own wins. For a bold "a" followed by a plain "c", the runs are bold at 0 and the
    // default font at 1.
    const auto start = Saturate<uint32_t>(context.text.size());
    XfFont font = context.defaultRunFont;
    for (const RFNode* around = text.Parent(); around && around != root.Parent(); around = around->Parent()) {
        if (const std::optional<XfFont> own = RunFontOf(*around, context)) {
            font = *own;
            // A direct parent starts a run even if its font equals that of the run before.
            if (around == text.Parent())
                return context.runs.push_back({start, font});
            break;
        }
    }
    // The font in effect is that of the last run, or the default while there is none; a new run is
    // needed only where the font differs from it.
    if (font != (context.runs.empty() ? context.defaultRunFont : context.runs.back().font))
        context.runs.push_back({start, font});
}

void AppendTextNode(const RFTextNode& node, const RFNode& root, KSsWriteContext& context) {
    const WStringView text = node.GetText();
    if (text.empty())
        return;
    // Has to come before the text is appended, as the run's start is the current length of the
    // buffer.
    StartRunAt(node, root, context);
    const cssengine::Attribute* style = StyleOf(node.Parent());
    // Only a text of exactly one no-break space becomes a plain space here; longer ones are kept
    // unchanged.
    const bool inSpaceRun = style && node.Parent()->Id() == Html::Span && style->GetMsoSpacerun();
    context.text += inSpaceRun && text == WStringView(&kNoBreakSpace, 1) ? u" " : text;
}

// A Br that carries the Consumed attribute adds no break.
bool IsLineBreak(const RFNode& node) {
    const auto* element = node.Id() == Html::Br ? NodeCast<HtmlNode>(&node) : nullptr;
    return element && !element->GetAttribute(Attr::Consumed);
}

bool ApplyColor(XfFont& font, cssengine::Color color, const KSsWriteContext& context) {
    if (!color.IsSet())
        return false;
    // System colours are asked of the machine that runs the import. The font stores a palette
    // index, not the colour itself.
    const COLORREF rgb = color.kind == CssColorKind::System ? GetSysColor(static_cast<int>(color.value)) : color.value;
    font.color = context.PaletteIndex(ColorRefToArgb(rgb));
    return true;
}

// The underline style is read last and overrides the decoration: "none" together with a wavy style
// ends up as a single underline. A decoration of None removes the underline but leaves a
// strikethrough. The answer tells whether the style set either property.
bool ApplyLines(XfFont& font, const cssengine::Attribute& style) {
    const TextDecoration decoration = style.GetTextDecoration();
    if (Has(decoration, TextDecoration::Underline))
        font.underline = ov::Underline::Single;
    if (Has(decoration, TextDecoration::LineThrough))
        font.strikeThrough = true;
    if (decoration == TextDecoration::None)
        font.underline = ov::Underline::None;

    const cssengine::UnderlineStyle underline = style.GetTextUnderlineStyle();
    if (underline != cssengine::UnderlineStyle::Unset) {
        // A run has no dotted or wavy line; a plain one comes nearest.
        const int32_t kind = LookupEnumMap(InitUnderlineMap(), underline);
        font.underline = kind != kNotInEnumMap ? static_cast<ov::Underline>(kind) : ov::Underline::Single;
    }
    return decoration != TextDecoration::Unset || underline != cssengine::UnderlineStyle::Unset;
}

}  // namespace

void BeginText(KSsWriteContext& context) {
    context.textShape.Reset();
    context.text.clear();
    context.runs.clear();
    context.runObject.Reset();
    context.textStarted = true;

    // Without a default format in the book, the runs start from a plain XfFont.
    const XfRecord* format = nullptr;
    if (const auto formats = Fetch(context.book, &IKBook::GetFormats))
        formats->GetDefaultFormat(&format);
    context.defaultRunFont = format ? *format->font : XfFont();
    // Holds a pointer into the context, so later changes to the default run font show in the text
    // box, and the context must stay where it is while the box is in use.
    context.textBox = {.defaultFont = &context.defaultRunFont};
}

// Visits the root and its descendants in document order and adds to what the buffer already holds.
// Line breaks become a carriage return.
void AppendRichText(const RFNode& root, KSsWriteContext& context) {
    for (const RFNode* node = &root; node; node = node->NextInTree(&root)) {
        if (const auto* text = node->Id() == RFNodeID::Text ? NodeCast<RFTextNode>(node) : nullptr)
            AppendTextNode(*text, root, context);
        else if (IsLineBreak(*node))
            context.text += u'\r';
    }
}

// The lead-in is the number of characters at the start that do not count as visible text. It only
// decides which runs merge into the default font; the starts of the remaining runs are not
// shifted.
void EndText(KSsWriteContext& context, size_t leadIn) {
    std::span<const TextRun> runs = context.runs;
    if (!runs.empty())
        context.runObject = Fetch(Fetch(context.book, &IKBook::GetCalc), &IKBookCalc::CreateRichTextRuns);
    // With a lead-in of 0 and runs at 0 and 5, the first becomes the default font and only the
    // second reaches the host. If several start within the lead-in, the last one wins.
    for (; !runs.empty() && runs.front().start <= leadIn; runs = runs.subspan(1))
        context.defaultRunFont = runs.front().font;
    if (context.runObject) {
        context.runObject->SetRunCount(Saturate<int>(runs.size()));
        for (int index = 0; const TextRun& run : runs)
            context.runObject->SetRun(index++, Saturate<int>(run.start), &run.font);
    }
    // The local span looks into this vector, so it can be cleared only after the last run has been
    // handed over.
    context.runs.clear();
    context.textBox.textRuns = context.runObject.Get();
    // Points into the context's string, so it holds only until the text is next changed.
    context.textBox.textChars = context.text.c_str();
}

// Overwrites only what the style gives and answers whether that is enough for a run. A size
// changes the font without counting towards the answer, and so does a weight that is not bold,
// which leaves the font's bold as it was.
bool FontFromStyle(XfFont& font, const cssengine::Attribute& style, const KSsWriteContext& context) {
    bool given = ApplyColor(font, style.GetColor(), context);
    given |= ApplyLines(font, style);
    if (const WStringView family = style.GetFontFamily(); !family.empty()) {
        // A name too long for the face is not cut: the old face stays, yet the style still counts
        // as given.
        if (family.size() < std::size(font.face))
            font.SetFace(family);
        given = true;
    }
    if (style.GetFontSize().IsSet())
        font.height = FontSizeToTwips(style.GetFontSize());
    if (IsBoldWeight(style.GetFontWeight()))
        given = font.bold = true;
    if (const cssengine::FontStyle slant = style.GetFontStyle(); slant != cssengine::FontStyle::Unset) {
        font.italic = slant == cssengine::FontStyle::Italic;
        given = true;
    }
    if (const cssengine::VerticalAlign align = style.GetVerticalAlign(); align != cssengine::VerticalAlign::Unset) {
        const int32_t escapement = LookupEnumMap(InitEscapementMap(), align);
        // An alignment without a counterpart in the map clears the escapement.
        font.escapement = escapement != kNotInEnumMap ? static_cast<ov::Escapement>(escapement) : ov::Escapement::None;
        given = true;
    }
    return given;
}
