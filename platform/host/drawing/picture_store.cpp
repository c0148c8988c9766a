/*
 * Looks a file up by its whole content and reads it as an image only on a miss, so equal bytes
 * yield the same Picture.
 */
#include "host/drawing/picture_store.h"

namespace host {

HRESULT PictureStore::AddPicture(HGLOBAL file, IKBlip** picture) {
    const std::string_view bytes = GlobalView(file);
    auto found = byBytes_.find(bytes);
    if (found == byBytes_.end()) {
        const auto image = dro::VariantImage::fromRawData(bytes);
        if (image.format == dro::PictureFormat::Unknown)
            return E_INVALIDARG;
        const KComPtr<Picture> added = MakeComObject<Picture>(bytes, image);
        // The key must view the Picture's own copy, since `bytes` views the caller's memory.
        found = byBytes_.emplace(added->Bytes(), added).first;
    }
    return HandOut(found->second, picture);
}

}  // namespace host
