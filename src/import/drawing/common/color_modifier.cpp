/*
 * Applies one operation and its amount, both unpacked from the modifier, to red, green and blue
 * separately.
 */
#include "import/drawing/common/color_modifier.h"

namespace {

int ModifyChannel(int channel, ov::ColorOperation operation, int amount) {
    switch (operation) {
    case ov::ColorOperation::Darken:
        // An amount of 128 halves the channel: 200 * 128 >> 8 is 100.
        return channel * amount >> 8;
    case ov::ColorOperation::Lighten:
        // Scales the distance to 255: with channel 155 and amount 128, -100 becomes -50 and the
        // result is 205.
        return 255 + ((channel - 255) * amount >> 8);
    case ov::ColorOperation::Add:
        return std::min(channel + amount, 255);
    case ov::ColorOperation::Subtract:
        return std::max(channel - amount, 0);
    case ov::ColorOperation::ReverseSubtract:
        return std::max(amount - channel, 0);
    case ov::ColorOperation::Black:
        return 0;
    }
    // An operation not listed above leaves the channel unchanged.
    return channel;
}

}  // namespace

COLORREF ApplyColorModifier(COLORREF color, uint32_t modifier) {
    const auto modify = [modifier](BYTE channel) {
        return ModifyChannel(channel, ov::OperationOfModifier(modifier), ov::AmountOfModifier(modifier));
    };
    return RGB(modify(GetRValue(color)), modify(GetGValue(color)), modify(GetBValue(color)));
}
