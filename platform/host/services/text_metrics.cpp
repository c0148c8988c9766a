#include "ov/text_metrics.h"

#include <algorithm>

#include "host/object.h"

namespace host {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kDigitWidthPercent = 55;  // of the font's height, in the usual sans-serif faces

// The host has no fonts, so every face measures alike.
class TextMetrics : public Implements<IKTextMetrics> {
public:
    int GetCharWidth(const XfFont* font) override {
        const int twips = font->height * kDigitWidthPercent / 100;
        const int pixels = (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
        return std::max(pixels, 1) * kTwipsPerPixel;
    }
};

}  // namespace
}  // namespace host

HRESULT _ovtext_GetxtObject(const IID& iid, void** object) {
    return MakeComObject<host::TextMetrics>()->QueryInterface(iid, object);
}
