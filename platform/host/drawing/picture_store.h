/*
 * Keeps each distinct picture file once and shares the object among its users. The store maps a
 * file's bytes to its Picture, and the key is a view into that same Picture. A name, link or
 * tiling set through one user is therefore seen by the others.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "host/object.h"
#include "nvo/image.h"
#include "ov/drawing.h"

namespace host {

// A picture file, which any number of shapes may show.
class Picture : public Implements<IKBlip> {
public:
    Picture(std::string_view bytes, const dro::VariantImage& image) : bytes_(bytes), image_(image) {}

    std::string_view Bytes() const { return bytes_; }
    const dro::VariantImage& Image() const { return image_; }
    bool IsTiled() const { return tiled_; }
    const std::u16string& Name() const { return name_; }
    const std::u16string& Link() const { return link_; }

    HRESULT SetTiled(bool tiled) override { return Assign(tiled_, tiled); }
    HRESULT SetName(BSTR name) override { return Assign(name_, BstrView(name)); }
    HRESULT SetLink(BSTR address) override { return Assign(link_, BstrView(address)); }

private:
    // An owned copy that must not change once stored: the store's key points into it.
    std::string bytes_;
    dro::VariantImage image_;
    bool tiled_ = false;
    std::u16string name_;
    std::u16string link_;
};

// The pictures of a book, each once.
class PictureStore : public Implements<IKBlipStore> {
public:
    HRESULT AddPicture(HGLOBAL file, IKBlip** picture) override;

private:
    // Each value keeps alive the bytes that its key views, so key and value must go together.
    std::unordered_map<std::string_view, KComPtr<Picture>> byBytes_;
};

}  // namespace host
