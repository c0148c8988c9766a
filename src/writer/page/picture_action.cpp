#include "writer/page/picture_action.h"

#include "base/io/memory_blocks.h"
#include "nvo/image.h"
#include "writer/common/elements.h"
#include "writer/common/picture_files.h"

using namespace writer;

namespace {

constexpr Attr kAnchorAttributes[] = {
    Attr::PictureFirstRow, Attr::PictureFirstColumn, Attr::PictureLastRow, Attr::PictureLastColumn,
    Attr::MarginLeft,      Attr::MarginTop,          Attr::PictureWidth,   Attr::PictureHeight,
};

bool HasAnchor(const HtmlNode& record) {
    return std::any_of(std::begin(kAnchorAttributes), std::end(kAnchorAttributes),
                       [&record](Attr id) { return GetNumber(record, id) != 0; });
}

WString MarginText(const HtmlNode& record, Attr id, const char16_t* property, int64_t shift) {
    if (!record.GetAttribute(id) && shift == 0)
        return {};
    return property + IntegerToText(GetNumber(record, id) + shift) + u';';
}

}  // namespace

void KActionImg::Execute(RFNode& source, RFNode*, ITsfmBuilder& builder) {
    const auto* record = NodeCast<HtmlNode>(&source);
    if (!record || record->Id() != Html::Img)
        return;
    if (HasAnchor(*record) && table_->SelectTableOf(*record))
        Place(*record);
    builder.RemoveNode();
}

void KActionImg::Place(const HtmlNode& record) {
    if (GetNumber(record, Attr::PictureLastRow) > std::ssize(table_->Rows()) ||
        GetNumber(record, Attr::PictureLastColumn) > std::ssize(table_->Columns()))
        return;

    // A covered cell is not written, so a picture that starts in one is measured from the cell that covers it.
    const TableIndex::Place anchor{GetNumber(record, Attr::PictureFirstRow),
                                   GetNumber(record, Attr::PictureFirstColumn)};
    const TableIndex::Place place = table_->OwnerOf(anchor);
    HtmlNode* cell = table_->Cell(place);
    const WStringView source = record.AttributeText(Attr::Src);
    std::optional<PixelSize> size = cell ? ShownSize(record, anchor) : std::nullopt;
    if (cell && !size)
        size = SizeOf(source);
    if (!size)
        return;
    const WString left = MarginText(record, Attr::MarginLeft, u"margin-left:",
                                    table_->LeftOf(anchor.column) - table_->LeftOf(place.column));
    const WString top =
        MarginText(record, Attr::MarginTop, u"margin-top:", table_->TopOf(anchor.row) - table_->TopOf(place.row));

    HtmlNode& frame = AppendElement(*cell, Html::Span);
    HtmlNode& picture = AppendElement(frame, Html::Img);
    for (HtmlNode* element : {&frame, &picture}) {
        SetNumber(*element, Attr::Width, size->width);
        SetNumber(*element, Attr::Height, size->height);
    }
    frame.SetAttribute(Attr::Style, u"\"position:absolute;" + left + top + u'"');
    picture.SetAttribute(Attr::Src, source);
}

std::optional<KActionImg::PixelSize> KActionImg::ShownSize(const HtmlNode& record, writer::TableIndex::Place first) {
    const int64_t left = table_->LeftOf(first.column) + GetNumber(record, Attr::MarginLeft);
    const int64_t top = table_->TopOf(first.row) + GetNumber(record, Attr::MarginTop);
    const int64_t right =
        table_->LeftOf(GetNumber(record, Attr::PictureLastColumn)) + GetNumber(record, Attr::PictureWidth);
    const int64_t bottom =
        table_->TopOf(GetNumber(record, Attr::PictureLastRow)) + GetNumber(record, Attr::PictureHeight);
    if (right <= left || bottom <= top)
        return std::nullopt;
    return PixelSize{Saturate<int32_t>(right - left), Saturate<int32_t>(bottom - top)};
}

std::optional<KActionImg::PixelSize> KActionImg::SizeOf(WStringView source) {
    if (const auto known = sizesBySource_.find(source); known != sizesBySource_.end())
        return known->second;

    std::optional<PixelSize> size;
    GlobalBlock bytes;
    const HRESULT result = rud::CreateHGblFromFile(bytes, PathOfPictureSource(source).c_str());
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
    if (SUCCEEDED(result)) {
        const dro::VariantImage image = dro::VariantImage::fromRawData(GlobalView(bytes.get()));
        size = {image.width, image.height};
    }
    sizesBySource_.emplace(source, size);
    return size;
}
