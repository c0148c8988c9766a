#pragma once

#include <cstdint>

// A key times 2^64 divided by the golden ratio: keys that lie close together, such as addresses or counts, come out
// spread over the high bits. The hashes and slots of the filter's caches are made with it.
constexpr uint64_t GoldenMix(uint64_t key) {
    return key * uint64_t{0x9E3779B97F4A7C15};
}
