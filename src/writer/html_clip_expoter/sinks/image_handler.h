#pragma once

#include "writer/html_clip_expoter/sinks/node_handle.h"

namespace html_clip_exp {

// Writes one picture to its file when the element ends.
class KImageHandler : public writer::AttributeHandler<DrawingContext> {
public:
    HRESULT SetValue(VARIANT* value) override;
    HRESULT EndElement(uint32_t id) override;

protected:
    HRESULT Read(const writer::AttributeReader& attributes) override;

private:
    int32_t number_ = 0;
    dro::PictureFormat format_{};
    KComPtr<IPictureData> data_;
};

}  // namespace html_clip_exp
