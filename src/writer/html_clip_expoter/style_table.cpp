/*
 * Collects the host's colours, fonts and formats, writes them as style rules, and then answers the
 * class and inline style of a cell. A host index leads through hostMap_ to the first equal entry,
 * whose number names the class. Fonts and formats must be added before WriteStyleSheet, which
 * walks them, and cells should ask for styles after it, since asking marks the rules that are to
 * be written.
 */
#include "writer/html_clip_expoter/style_table.h"

#include "base/values/numbers.h"
#include "nvo/number_format.h"

using namespace writer;

namespace {

// Equal for fonts that are equal. The case of the face does not count.
WString FontKey(const XfFont& font) {
    // The face is followed by exactly nine units, one for each field, so in keys of equal length
    // the faces are equally long and the fields line up.
    WString key = ToLowerAscii(FixedText(font.face));
    for (const int field :
         std::initializer_list<int>{font.height, font.family, font.charset, font.bold, font.italic, font.strikeThrough,
                                    ToUnderlying(font.underline), ToUnderlying(font.escapement), font.color})
        key += static_cast<char16_t>(field);
    return key;
}

FormatPool::Key KeyOf(const ExpXfEntry& entry) {
    FormatPool::Key key{.mask = entry.mask ? *entry.mask : XfMask(), .parent = entry.parent};
    if (entry.data) {
        key.attributes = *entry.data;
        // Fonts and number formats enter the key by address, not by content. A missing mask counts
        // as a default one.
        key.font = reinterpret_cast<uintptr_t>(entry.data->font);
        key.numberFormat = reinterpret_cast<uintptr_t>(entry.data->numFmt);
    }
    return key;
}

}  // namespace

void ExpStyleTable::AppendColors(std::span<const uint32_t> colors) {
    palette_.insert(palette_.end(), colors.begin(), colors.end());
}

void ExpStyleTable::AddFont(const XfFont& font) {
    // The first of several equal fonts keeps its number. A later one still takes a place in
    // fonts_, so that numbers remain positions: with A, B, A, looking up A gives 0 and the next
    // new font is 3.
    fontsByKey_.try_emplace(FontKey(font), static_cast<int32_t>(fonts_.size()));
    fonts_.push_back(font);
}

void ExpStyleTable::AddFormatAlias(WStringView format, WStringView replacement) {
    formatAliases_.try_emplace(WString(format), replacement);
}

int32_t ExpStyleTable::FindOrAddXf(uint16_t hostIndex, const ExpXfEntry& entry) {
    // Indexes that are skipped hold kNoEntry.
    if (hostIndex >= hostMap_.size())
        hostMap_.resize(hostIndex + 1, kNoEntry);
    // The entry keeps the host's pointers, so the records must live until the last style has been
    // made. Equal entries are stored as well: if host index 7 adds entry 0 and index 3 an equal
    // one, entry 1 exists but both indexes lead to 0.
    entries_.push_back(entry);
    return hostMap_[hostIndex] = equalEntries_.FindOrAdd(KeyOf(entry), EntryCount() - 1);
}

void ExpStyleTable::WriteStyleSheet(RFNode& styleElement, uint16_t defaultHostIndex) {
    defaultEntry_ = EntryOf(defaultHostIndex);
    // An unknown default index falls back to the first entry. With no entries at all, the default
    // view stays empty.
    if (defaultEntry_ == kNoEntry && !entries_.empty())
        defaultEntry_ = 0;
    // Styles made earlier may rest on another default entry.
    cellStyles_.clear();

    const CssWriter css(palette_, CssDialect::Saved);
    WriteFontClasses(styleElement, css);
    WriteXfRules(styleElement, css);
}

// The pointer holds while further styles are added, as the map does not move its elements, but
// WriteStyleSheet clears them.
const CellStyle* ExpStyleTable::UseFormat(int32_t hostIndex) {
    const int32_t entry = EntryOf(hostIndex);
    if (entry == kNoEntry)
        return nullptr;
    auto style = cellStyles_.find(entry);
    if (style == cellStyles_.end())
        style = cellStyles_.emplace(entry, MakeCellStyle(entry)).first;
    return &style->second;
}

WsString ExpStyleTable::UseFont(const XfFont& font) {
    return fontRules_.Use(FindFont(font));
}

void ExpStyleTable::WriteFontClasses(RFNode& styleElement, const CssWriter& css) {
    for (int32_t font = 0; font < std::ssize(fonts_); ++font)
        fontRules_.Append(styleElement, font, css.WriteFontCss(fonts_[font]));
}

void ExpStyleTable::WriteXfRules(RFNode& styleElement, const CssWriter& css) {
    MarkRuleUsed(AppendLineBreakRule(styleElement));

    const int32_t plainEntry = EntryOf(0) != kNoEntry ? EntryOf(0) : defaultEntry_;
    for (int32_t entry = 0; entry < EntryCount(); ++entry) {
        if (!entries_[entry].IsInUse())
            continue;
        const FormatSources format = SourcesOf(entry);
        // A class shows the parent style, and the cell's style attribute adds the rest. Plain cells have none.
        const int32_t parent = EntryOf(entries_[entry].parent);
        // The td rule is marked at once, as cells match it without naming a class. Other rules
        // wait for UseFormat. An entry without a known parent serves as its own.
        if (entry == plainEntry)
            MarkRuleUsed(AppendSheetRule(styleElement, u"td", css.WriteStyleCss(format, format)));
        else
            formatRules_.Append(styleElement, entry,
                                css.WriteStyleCss(format, SourcesOf(parent != kNoEntry ? parent : entry)));
    }
}

CellStyle ExpStyleTable::MakeCellStyle(int32_t entry) {
    CellStyle style{.className = formatRules_.Use(entry)};
    const XfRecord* data = entries_[entry].data;
    if (!data)
        return style;
    style.inlineStyle = CssWriter(palette_, CssDialect::Saved).WriteInlineCss(SourcesOf(entry));
    // Cells of one format are many, and each would hold a copy of the same declarations.
    if (std::optional<WString> shared = SharedDeclarationsText(style.inlineStyle); shared && !shared->empty())
        style.sharedInlineStyle = *shared;
    // A superscript or subscript font also needs a class of its own, and this marks its rule.
    if (data->font && data->font->escapement != ov::Escapement::None)
        style.scriptFontClass = UseFont(*data->font);
    return style;
}

// A font that was never added gets a number that names no rule.
int32_t ExpStyleTable::FindFont(const XfFont& font) const {
    const auto found = fontsByKey_.find(FontKey(font));
    return found != fontsByKey_.end() ? found->second : static_cast<int32_t>(fonts_.size());
}

// Answers kNoEntry for a negative index, such as kNoParent, as well as for one past the table.
int32_t ExpStyleTable::EntryOf(int32_t hostIndex) const {
    return hostIndex >= 0 && hostIndex < std::ssize(hostMap_) ? hostMap_[hostIndex] : kNoEntry;
}

FormatView ExpStyleTable::ViewOf(int32_t entry) const {
    if (entry == kNoEntry || !entries_[entry].data)
        return {};
    const XfRecord& data = *entries_[entry].data;
    const XfMask* mask = entries_[entry].mask;
    FormatView view{.attributes = data, .mask = mask ? *mask : XfMask(), .font = data.font};
    if (!data.numFmt)
        return view;

    const WStringView text = FixedText(data.numFmt->text);
    // Text equal to this string leaves the view's number format unset; other text is replaced by
    // its alias if it has one.
    if (text != _XNFGetOvStr(0)) {
        const auto alias = formatAliases_.find(text);
        view.numberFormat = alias != formatAliases_.end() ? WStringView(alias->second) : text;
    }
    return view;
}

// The entry must be a valid number, as it is not checked here. A missing parent or default gives
// an empty view.
FormatSources ExpStyleTable::SourcesOf(int32_t entry) const {
    return {ViewOf(entry), ViewOf(EntryOf(entries_[entry].parent)), ViewOf(defaultEntry_)};
}
