#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "nvo/download_cache.h"

namespace {

constexpr size_t kBlockBytes = 64;
// The length in bits goes into the last eight bytes of the last block.
constexpr size_t kLengthAt = kBlockBytes - sizeof(uint64_t);
constexpr int kSteps = 64;

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The integer part of 2^32 times the absolute sine of each step's number from 1.
const std::array<uint32_t, kSteps>& SineTable() {
    static const std::array<uint32_t, kSteps> table = [] {
        std::array<uint32_t, kSteps> values{};
        for (int i = 0; i < kSteps; ++i)
            values[i] = static_cast<uint32_t>(std::floor(std::abs(std::sin(i + 1.0)) * 4294967296.0));
        return values;
    }();
    return table;
}

uint32_t LoadLittleEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

class Md5 {
public:
    void Add(std::string_view bytes) {
        length_ += bytes.size();
        if (bytes.empty())
            return;
        if (filled_ > 0) {
            const size_t taken = std::min(bytes.size(), kBlockBytes - filled_);
            std::memcpy(block_ + filled_, bytes.data(), taken);
            filled_ += taken;
            bytes.remove_prefix(taken);
            if (filled_ < kBlockBytes)
                return;
            Mix(block_);
            filled_ = 0;
        }
        for (; bytes.size() >= kBlockBytes; bytes.remove_prefix(kBlockBytes))
            Mix(reinterpret_cast<const unsigned char*>(bytes.data()));
        std::memcpy(block_, bytes.data(), bytes.size());
        filled_ = bytes.size();
    }

    Md5Digest Finish() {
        const uint64_t bits = length_ * 8;
        block_[filled_++] = 0x80;
        if (filled_ > kLengthAt) {
            std::memset(block_ + filled_, 0, kBlockBytes - filled_);
            Mix(block_);
            filled_ = 0;
        }
        std::memset(block_ + filled_, 0, kLengthAt - filled_);
        for (size_t i = 0; i < sizeof bits; ++i)
            block_[kLengthAt + i] = static_cast<unsigned char>(bits >> (8 * i));
        Mix(block_);

        Md5Digest digest;
        for (size_t word = 0; word < std::size(state_); ++word) {
            for (size_t i = 0; i < sizeof(uint32_t); ++i)
                digest[word * sizeof(uint32_t) + i] = static_cast<uint8_t>(state_[word] >> (8 * i));
        }
        return digest;
    }

private:
    void Mix(const unsigned char* block) {
        const std::array<uint32_t, kSteps>& sines = SineTable();
        uint32_t words[kBlockBytes / sizeof(uint32_t)];
        for (size_t i = 0; i < std::size(words); ++i)
            words[i] = LoadLittleEndian(block + i * sizeof(uint32_t));
        uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
        for (int step = 0; step < kSteps; ++step) {
            const int round = step / 16;
            uint32_t mixed = 0;
            int word = 0;
            switch (round) {
            case 0:
                mixed = (b & c) | (~b & d);
                word = step;
                break;
            case 1:
                mixed = (d & b) | (~d & c);
                word = (5 * step + 1) % 16;
                break;
            case 2:
                mixed = b ^ c ^ d;
                word = (3 * step + 5) % 16;
                break;
            default:
                mixed = c ^ (b | ~d);
                word = (7 * step) % 16;
                break;
            }
            mixed += a + sines[step] + words[word];
            a = d;
            d = c;
            c = b;
            b += std::rotl(mixed, kShifts[round][step % 4]);
        }
        state_[0] += a;
        state_[1] += b;
        state_[2] += c;
        state_[3] += d;
    }

    uint32_t state_[4] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    unsigned char block_[kBlockBytes] = {};
    size_t filled_ = 0;
    uint64_t length_ = 0;
};

}  // namespace

void _XMakeMD5(std::string_view bytes, Md5Digest& digest) {
    Md5 md5;
    md5.Add(bytes);
    digest = md5.Finish();
}
