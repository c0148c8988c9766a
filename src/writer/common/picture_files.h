#pragma once

#include <unordered_map>
#include <vector>

#include "import/dom/html_node.h"
#include "nvo/image.h"

// With its dot; empty for a format that has none.
WStringView PictureExtension(dro::PictureFormat format);

namespace writer {

// The file that a src value made by PictureFiles names.
WString PathOfPictureSource(WStringView source);

// The picture files of one page. A shape may come before or after its picture, and gets a src only once the picture
// has been written: a file of the same name that an earlier export left behind is never taken for it.
class PictureFiles {
public:
    // Writes "clip_image", the number and the extension into the temporary directory's folder "nvohtml".
    HRESULT Write(int32_t number, dro::PictureFormat format, std::string_view bytes);

    void Attach(HtmlNode& pictureRecord, int32_t number);

private:
    struct Picture {
        WsString source;
        std::vector<RefPtr<HtmlNode>> records;
    };

    std::unordered_map<int32_t, Picture> pictures_;
};

}  // namespace writer
