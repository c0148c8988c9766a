/*
 * Drives BufferedStream over a fake output that records each write and can be told to take less or
 * to fail. The tests check when buffered bytes are passed on, how a block goes on after a short
 * write, and that errors leave the calls as exceptions, which FailureOf turns back into result
 * codes for comparison.
 */
#include "base/io/buffered_stream.h"

#include <gmock/gmock.h>

#include "base/objects/object_base.h"
#include "ovhtmrw/exceptions.h"

namespace {

using testing::ElementsAre;

// Takes `most` bytes of each write at most, and answers `result` to every call.
struct Output : rud::KNonAddRefReleaseUnknown<Implements<IStream>> {
    HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG*) override { return E_NOTIMPL; }
    HRESULT Write(const void* data, ULONG count, ULONG* written) override {
        // Recorded before the outcome is settled, so short and failed attempts count as well.
        writes.push_back(count);
        *written = SUCCEEDED(result) ? std::min(count, most) : 0;
        bytes.append(static_cast<const char*>(data), *written);
        return result;
    }
    HRESULT Seek(int64_t, STREAM_SEEK, uint64_t* position) override {
        if (position)
            *position = bytes.size();
        return result;
    }

    ULONG most = UINT32_MAX;
    HRESULT result = S_OK;
    std::vector<ULONG> writes;
    std::string bytes;
};

template <class Action>
HRESULT FailureOf(Action action) {
    try {
        action();
    } catch (const RudException& exception) {
        return exception.hr;
    }
    return S_OK;
}

const std::string kLarge(3'000'000, 'x');

TEST(BufferedStream, WritesWholeBuffers) {
    Output output;
    BufferedStream stream(&output, 16384);
    stream.Write(std::string(16384, 'a'));
    EXPECT_TRUE(output.writes.empty());
    stream.Write(std::string(40000, 'b'));
    EXPECT_EQ(stream.Tell(), 56384U);
    stream.Close(true);
    // The first 16384 bytes just fill the buffer and wait. Of the next 40000, two whole buffers,
    // 32768 bytes, go out in one write, and the remaining 7232 wait for Close.
    EXPECT_THAT(output.writes, ElementsAre(16384, 32768, 7232));
    EXPECT_EQ(output.bytes, std::string(16384, 'a') + std::string(40000, 'b'));
}

TEST(BufferedStream, ALargeBlockGoesOnAfterShortWrites) {
    Output output;
    output.most = 100'000;
    char small[100];
    BufferedStream stream(&output, small);
    stream.Write(kLarge);
    stream.Flush();
    // The 100 bytes offered are too few to be the buffer, so the first write already has the least
    // capacity.
    EXPECT_EQ(output.writes.front(), BufferedStream::kMinCapacity);
    EXPECT_EQ(output.bytes, kLarge);
}

TEST(BufferedStream, EveryFailureThrowsButNotTheDestructor) {
    Output output;
    BufferedStream stream(&output, kLarge.size());
    const auto flush = [&stream](std::string_view bytes) {
        return FailureOf([&] { stream.Write(bytes), stream.Flush(); });
    };
    output.most = 0;
    // A write that succeeds but takes no bytes is reported as denied access.
    EXPECT_EQ(flush("short"), STG_E_ACCESSDENIED);
    EXPECT_EQ(flush(kLarge), STG_E_ACCESSDENIED);

    output.result = E_ABORT;
    output.writes.clear();
    EXPECT_EQ(flush(kLarge), E_ABORT);
    // The output is tried twenty times before its error is thrown.
    EXPECT_EQ(output.writes.size(), 20U);
    EXPECT_EQ(FailureOf([&] { stream.Tell(); }), E_ABORT);
    EXPECT_EQ(FailureOf([&] { stream.Seek(0); }), E_ABORT);
    // The destructor meets these bytes while the output still fails; an exception from it would
    // end the test program.
    stream.Write("left pending");
}

}  // namespace
