/*
 * Passes the host's calls on to the style table, turning pointers and counts into spans and views,
 * and writes the style sheet into the document's head.
 */
#include "writer/html_clip_expoter/styles.h"

#include "writer/common/elements.h"
#include "writer/common/page_skeleton.h"

namespace per_imp::ov_html {

// Null or an empty count adds nothing; repeated calls extend the palette.
void KStyles::SetPalette(const uint32_t* colors, int32_t count) {
    if (colors && count > 0)
        table_.AppendColors({colors, static_cast<size_t>(count)});
}

void KStyles::AddFonts(const XfFont* fonts, int32_t count) {
    for (int32_t index = 0; fonts && index < count; ++index)
        table_.AddFont(fonts[index]);
}

int32_t KStyles::AddXf(uint16_t hostIndex, const XfRecord* data, const XfMask* mask, uint32_t) {
    return table_.FindOrAddXf(hostIndex, {data, mask});
}

int32_t KStyles::AddXfWithParent(uint16_t hostIndex, const XfRecord* data, const XfMask* mask, uint16_t parent) {
    // Any parent given here, even 0, counts as a parent, so the entry is in use without data or
    // mask.
    return table_.FindOrAddXf(hostIndex, {data, mask, parent});
}

void KStyles::AddStyleName(const char16_t* formatText, const char16_t* replacement) {
    table_.AddFormatAlias(ViewOf(formatText), ViewOf(replacement));
}

// The default index is read only now, so it must be set beforehand. Without a head nothing is
// written.
HRESULT KStyles::WriteStyleSheet(const RFNode* document) {
    HtmlNode* head = writer::FindHead(document);
    if (!head)
        return E_INVALIDARG;
    table_.WriteStyleSheet(writer::AppendElement(*head, Html::Style), defaultIndex_);
    return S_OK;
}

}  // namespace per_imp::ov_html
