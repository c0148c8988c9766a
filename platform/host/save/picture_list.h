#pragma once

#include <unordered_map>

#include "host/save/element_sink.h"
#include "host/save/excerpt.h"

namespace host {

// Numbers the pictures of a page as its shapes are sent, and sends each picture once.
class PictureList {
public:
    // A canvas with a shape for each of the excerpt's pictures.
    void SendShapes(const Excerpt& excerpt, ElementSink& sink);
    // The pictures of all the shapes sent so far.
    void SendImages(ElementSink& sink) const;

private:
    int32_t NumberOf(const Picture& picture);

    std::vector<const Picture*> pictures_;
    std::unordered_map<const Picture*, int32_t> numbers_;
};

// Lends bytes to the filter as the value of a picture element.
Variant PictureValue(std::string_view bytes);

}  // namespace host
