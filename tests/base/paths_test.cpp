/*
 * Checks how references in a page become paths and how bytes are fetched from files and servers.
 * Files live in scratch folders and the servers run on the loopback address, so nothing outside
 * the machine is needed; two tests also check that no temporary files stay behind.
 */
#include "base/io/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/io/files.h"
#include "base/io/memory_blocks.h"
#include "base/io/temp_folder.h"
#include "base/io/url_download.h"
#include "nvo/transfer.h"
#include "support/files.h"
#include "support/loopback_server.h"

namespace {

TEST(Paths, ResolveRelativePath) {
    const struct {
        const char* base;
        const char* path;
        const char* resolved;
        // The expected return value: true if the path was joined to the base, false if it was
        // complete by itself and comes back unchanged.
        bool relative = true;
    } cases[] = {
        {"C:\\dir\\page.htm", "..\\img/a.png", "C:/img/a.png"},
        {"C:\\dir\\page.htm", "../../../a.png", "C:/a.png"},
        {"file:///C:/dir/page.htm", "../../a.png", "file:///C:/a.png"},
        {"file:///dir/page.htm", "../../a.png", "file:///a.png"},
        {"/a b/100%/p.htm", "./x y.png", "/a b/100%/x y.png"},
        {"/a/b/", "../c.png", "/a/c.png"},
        {"/a/p.htm", "../../c.png", "/c.png"},
        {"p.htm", "a.png", "a.png"},
        {"d/p.htm", "../../../a.png", "../../a.png"},
        {"http://h/d/p.htm", "a b%20c%.png", "http://h/d/a%20b%20c%25.png"},
        {"http://h/d/p.htm?x=/y", "..\\a.png", "http://h/a.png"},
        {"http://h/d/p.htm", "/a.png", "http://h/a.png"},
        {"/a/p.htm", "/b/c.png", "/b/c.png", false},
        {"/a/p.htm", "D:\\x.png", "D:\\x.png", false},
        {"/a/p.htm", "file:///b/c.png", "file:///b/c.png", false},
    };
    // Surplus ".." steps stop at the root of a drive, server or rooted path, but stay when the
    // base is itself relative: "../../../a.png" against "d/p.htm" uses one step to leave d and
    // gives "../../a.png". Only http results are escaped, where "a b%20c%" becomes "a%20b%20c%25":
    // an existing escape is kept and a lone percent sign is escaped. A slash after the question
    // mark in the base does not count as a folder.
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(ResolveRelativePath(out, c.path, c.base), c.relative) << c.path;
        EXPECT_EQ(out, c.resolved);
    }
}

TEST(Paths, ReferencesBecomeLocalPaths) {
    // Decoding runs once, so "%2520" becomes "%20" and not a space; "%00" and the malformed "%z"
    // stay as they are.
    EXPECT_EQ(UnescapeUrl("a%20b%2520%00%z"), "a b%20%00%z");
    EXPECT_EQ(LocalPathOfReference(u"FILE:///a\\b.png"), u"/a/b.png");
    // The slash before a drive letter is dropped, while the one before a rooted path stays.
    EXPECT_EQ(LocalPathOfReference(u"file:///C:/b.png"), u"C:/b.png");
}

TEST(Files, ReadsAreWholeOrNothing) {
    const ScratchFolder folder;
    folder.Write("a", "12345");
    EXPECT_EQ(ReadRegularFile(folder.WidePath("a"), 5), "12345");
    // The number is the largest size accepted. A longer file gives nothing at all, not its first
    // four bytes.
    EXPECT_FALSE(ReadRegularFile(folder.WidePath("a"), 4));

    GlobalBlock block;
    EXPECT_TRUE(FAILED(rud::CreateHGblFromFile(block, folder.WidePath("absent").c_str())));
    EXPECT_EQ(rud::CreateHGblFromFile(block, folder.WidePath("a").c_str()), S_OK);
    EXPECT_EQ(GlobalView(block.get()), "12345");
}

TEST(TempFolder, IsNewPrivateAndRemoved) {
    const ScratchFolder scratch;
    {
        const TempFolder first = TempFolder::Create().value();
        const TempFolder second = TempFolder::Create().value();
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_TRUE(second.Path().starts_with(scratch.WidePath("tmp/~tmp")));
        struct stat status = {};
        stat(WideToUtf8(second.Path()).c_str(), &status);
        EXPECT_EQ(status.st_mode & ALLPERMS, mode_t{S_IRWXU});
        // A file inside a subfolder, so that removal has to go down the tree.
        WriteFile(WideToUtf8(first.Path()) + "/a/b", "x");
    }
    EXPECT_TRUE(ListTree(scratch.Temp()).empty());
}

TEST(UrlDownload, KeepsOnlyWhatAServerDelivers) {
    const ScratchFolder folder;
    const LoopbackServer server({{"/a%20b%20c.png", {"picture"}}, {"/empty", {""}}});
    const auto fetch = [](const std::string& url) { return KUrlDownload(Utf8ToWide(url), 5); };

    // The address mixes a bare space with an escaped one. The server knows only the fully escaped
    // name, so the bare one must be escaped and the other left alone.
    const KComPtr<IStream> stream = fetch(server.Url("/a b%20c.png")).CreateStream();
    EXPECT_EQ(ReadToEnd(*stream), "picture");
    // An empty answer, a missing page and a file address all end without a stream, although the
    // file exists and has contents.
    for (const std::string& url :
         {server.Url("/empty"), server.Url("/absent"), "file://" + folder.Write("a", "secret")})
        EXPECT_FALSE(fetch(url).CreateStream()) << url;
    EXPECT_TRUE(ListTree(folder.Temp()).empty());
}

TEST(UrlTransfer, StopsAtItsCapAndAtOtherSchemes) {
    const ScratchFolder folder;
    // The target is a real file that is smaller than the cap used below, so only its scheme can
    // make the transfer fail.
    const std::string redirection = "Location: file://" + folder.Write("a", "secret") + "\r\n";
    const LoopbackServer server({{"/large", {"12345"}}, {"/moved", {"", 302, redirection}}});
    const auto transfer = [&server](const char* path, uint64_t cap) {
        return _XUrlTransfer({server.Url(path).c_str(), 5, cap, true}, CreateStreamFromBuffer("").Get());
    };
    EXPECT_TRUE(transfer("/large", 5));
    EXPECT_FALSE(transfer("/large", 4));
    EXPECT_FALSE(transfer("/moved", 100));
}

}  // namespace
