/*
 * Keeps one atomic object count, so threads may change it without a lock.
 */
#include "frame/base/objects/com_object.h"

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
