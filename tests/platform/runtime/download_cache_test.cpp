/*
 * Checks MD5 digests against known values, and the download cache against a server on the local
 * machine. One download runs over its size limit, the next succeeds, and a third finds a link in
 * place of the cache folder. The steps share one scratch folder and depend on their order, since
 * the first creates the cache folder whose name the last one needs.
 */
#include "nvo/download_cache.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "support/files.h"
#include "support/loopback_server.h"
#include "win32/code_page.h"

namespace {

// Texts of one block, of one whose padding takes a second, and of two and a half blocks.
TEST(DownloadCache, MakesTheStandardDigest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        Md5Digest digest;
        _XMakeMD5(text, digest);
        std::string written;
        for (const uint8_t byte : digest)
            written += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 0xF]};
        EXPECT_EQ(written, hex) << text;
    }
}

TEST(DownloadCache, KeepsOnlyWholeDownloadsAndOnlyInAPrivateFolder) {
    const ScratchFolder folder;
    const LoopbackServer server({{"/a", {.body = "0123456789"}}});
    const std::string url = server.Url("/a");
    std::u16string path;

    // The body has ten bytes and the limit is nine. The list below then has the cache folder as
    // its sole entry, so no partial file stays in it.
    EXPECT_FALSE(_XUrlDownloadToCacheFile({.url = url.c_str(), .timeoutSeconds = 10, .maxBytes = 9}, path));
    const std::vector<std::string> left = ListTree(folder.Temp());
    ASSERT_THAT(left, testing::ElementsAre(testing::StartsWith("nvo-cache-")));

    ASSERT_TRUE(_XUrlDownloadToCacheFile({.url = url.c_str(), .timeoutSeconds = 10}, path));
    EXPECT_EQ(ReadFile(WideToUtf8(path)), "0123456789");

    // Somebody has put a link where the folder belongs.
    const std::string cache = folder.Temp() + "/" + left[0];
    // The folder is moved and linked back under its old name, so the path still leads to the same
    // contents; the link alone must make the call fail.
    ASSERT_EQ(std::rename(cache.c_str(), folder.Path("elsewhere").c_str()), 0);
    ASSERT_EQ(symlink(folder.Path("elsewhere").c_str(), cache.c_str()), 0);
    EXPECT_FALSE(_XUrlDownloadToCacheFile({.url = url.c_str(), .timeoutSeconds = 10}, path));
}

}  // namespace
