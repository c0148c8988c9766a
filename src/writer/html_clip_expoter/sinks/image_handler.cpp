/*
 * Collects a picture's number, format and data as the element is read, and writes them through the
 * context's picture files at its end.
 */
#include "writer/html_clip_expoter/sinks/image_handler.h"

namespace html_clip_exp {
namespace {

struct Unlocker {
    void operator()(IPictureData* data) const { data->Unlock(); }
};

}  // namespace

HRESULT KImageHandler::Read(const writer::AttributeReader& attributes) {
    number_ = attributes.Int(ContentAttr::Index, number_);
    if (const std::optional<int32_t> format = attributes.Int(ContentAttr::PictureFormat))
        format_ = static_cast<dro::PictureFormat>(*format);
    return S_OK;
}

HRESULT KImageHandler::SetValue(VARIANT* value) {
    // A value of another type leaves data_ unset, and EndElement then fails.
    if (value && value->vt == VT_UNKNOWN)
        data_ = static_cast<IPictureData*>(value->punkVal);
    return S_OK;
}

HRESULT KImageHandler::EndElement(uint32_t) {
    const void* bytes = nullptr;
    uint32_t count = 0;
    if (!data_ || FAILED(data_->Lock(&bytes, &count)))
        return E_FAIL;
    // Made only after Lock has succeeded, and held until Write has returned, as the bytes are read
    // there.
    const std::unique_ptr<IPictureData, Unlocker> lock(data_.Get());
    return Context().pictures.Write(number_, format_, {static_cast<const char*>(bytes), bytes ? count : 0});
}

}  // namespace html_clip_exp
