#pragma once

namespace host {

// The host keeps sizes in twips.
inline constexpr int kTwipsPerPoint = 20;

}  // namespace host
