#include "nvo/download_cache.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "support/files.h"
#include "support/loopback_server.h"
#include "win32/code_page.h"

namespace {

TEST(DownloadCache, MakesTheStandardDigest) {
    Md5Digest digest;
    _XMakeMD5("abc", digest);
    EXPECT_EQ(digest, (Md5Digest{0x90, 0x01, 0x50, 0x98, 0x3C, 0xD2, 0x4F, 0xB0, 0xD6, 0x96, 0x3F, 0x7D, 0x28, 0xE1,
                                 0x7F, 0x72}));
}

TEST(DownloadCache, KeepsOnlyWholeDownloadsAndOnlyInAPrivateFolder) {
    const ScratchFolder folder;
    const LoopbackServer server({{"/a", {.body = "0123456789"}}});
    const std::string url = server.Url("/a");
    std::u16string path;

    EXPECT_FALSE(_XUrlDownloadToCacheFile({.url = url.c_str(), .timeoutSeconds = 10, .maxBytes = 9}, path));
    const std::vector<std::string> left = ListTree(folder.Temp());
    ASSERT_THAT(left, testing::ElementsAre(testing::StartsWith("nvo-cache-")));

    ASSERT_TRUE(_XUrlDownloadToCacheFile({.url = url.c_str(), .timeoutSeconds = 10}, path));
    EXPECT_EQ(ReadFile(WideToUtf8(path)), "0123456789");

    // Somebody has put a link where the folder belongs.
    const std::string cache = folder.Temp() + "/" + left[0];
    ASSERT_EQ(std::rename(cache.c_str(), folder.Path("elsewhere").c_str()), 0);
    ASSERT_EQ(symlink(folder.Path("elsewhere").c_str(), cache.c_str()), 0);
    EXPECT_FALSE(_XUrlDownloadToCacheFile({.url = url.c_str(), .timeoutSeconds = 10}, path));
}

}  // namespace
