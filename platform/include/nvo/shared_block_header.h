#pragma once

#include <atomic>
#include <cstdint>

// What lies just before the payload of a shared block. The filter and the application pass the payload's address.
struct SharedBlockHeader {
    std::atomic<uint32_t> references;
    uint32_t size;

    static SharedBlockHeader& Of(const void* payload) {
        return static_cast<SharedBlockHeader*>(const_cast<void*>(payload))[-1];
    }
};
