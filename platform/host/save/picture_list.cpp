#include "host/save/picture_list.h"

#include "host/save/save_error.h"
#include "ov/drawing_schema.h"
#include "ovhtmrw/content_ids.h"

namespace host {
namespace {

class PictureData : public Implements<IPictureData> {
public:
    explicit PictureData(std::string_view bytes) : bytes_(bytes) {}

    HRESULT Lock(const void** bytes, uint32_t* count) override {
        *bytes = bytes_.data();
        return Assign(*count, static_cast<uint32_t>(bytes_.size()));
    }
    HRESULT Unlock() override { return S_OK; }

private:
    std::string_view bytes_;
};

}  // namespace

void PictureList::SendShapes(const Excerpt& excerpt, ElementSink& sink) {
    using Id = DrawingSchemaId;
    sink.Open(Id::Canvas);
    sink.Open(Id::RootShapes);
    for (const auto& [picture, from, to] : excerpt.Pictures()) {
        const AttributeList anchor{{Id::AnchorFromRow, from.row},
                                   {Id::AnchorFromColumn, from.column},
                                   {Id::AnchorFromOffsetX, from.offsetX},
                                   {Id::AnchorFromOffsetY, from.offsetY},
                                   {Id::AnchorToRow, to.row},
                                   {Id::AnchorToColumn, to.column},
                                   {Id::AnchorToOffsetX, to.offsetX},
                                   {Id::AnchorToOffsetY, to.offsetY}};
        sink.Put(Id::Shape, {{ContentAttr::Index, NumberOf(*picture)}, {Id::CellAnchor, &anchor}});
    }
    sink.Close();
    sink.Close();
}

void PictureList::SendImages(ElementSink& sink) const {
    sink.Open(ContentId::Images);
    for (const Picture* picture : pictures_) {
        sink.Open(ContentId::Image,
                  {{ContentAttr::Index, numbers_.at(picture)}, {ContentAttr::PictureFormat, picture->Image().format}});
        sink.SetValue(PictureValue(picture->Bytes()));
        Require(sink.TryClose(), "a picture could not be written to the temporary folder");
    }
    sink.Close();
}

int32_t PictureList::NumberOf(const Picture& picture) {
    const auto [entry, isNew] = numbers_.try_emplace(&picture, static_cast<int32_t>(pictures_.size()) + 1);
    if (isNew)
        pictures_.push_back(&picture);
    return entry->second;
}

Variant PictureValue(std::string_view bytes) {
    return Variant(MakeComObject<PictureData>(bytes).Get());
}

}  // namespace host
