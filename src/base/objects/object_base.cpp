/*
 * Keeps the live-object count atomic, so threads can create and destroy objects concurrently.
 */
#include "base/objects/object_base.h"

namespace {

std::atomic<int32_t> objectCount = 0;

}  // namespace

void IncrementObjectCount() {
    ++objectCount;
}

void DecrementObjectCount() {
    --objectCount;
}

int32_t GetObjectCount() {
    return objectCount;
}
