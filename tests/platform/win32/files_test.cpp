/*
 * Checks file streams, path mapping, folder removal and memory streams against real files in a
 * scratch folder that each test makes for itself where it needs one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/files.h"
#include "win32/com_ptr.h"
#include "win32/file_system.h"

namespace {

TEST(FileStream, OnlyRegularFilesOpenForReading) {
    const ScratchFolder folder;
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), S_IRWXU), 0);
    folder.Write("a", "");
    KComPtr<IStream> stream;
    // A pipe without a writer would block a plain open, and /dev/zero has no end. The name with a
    // null inside would open "a" if it were passed on as a C string.
    for (const std::u16string& path : {folder.WidePath("pipe"), folder.WidePath(), std::u16string(u"/dev/zero"),
                                       folder.WidePath("a") + u'\0' + u".png"})
        EXPECT_TRUE(FAILED(CreateFileStream(path, STGM_READ, stream.Put())));
    EXPECT_EQ(CreateFileStream(folder.WidePath("a"), STGM_READ, stream.Put()), S_OK);
}

TEST(FileSystem, DriveCIsAFolderOrNothing) {
    unsetenv("OV_DRIVE_C");
    EXPECT_EQ(NativePath(u"C:\\a\\b"), "");
    setenv("OV_DRIVE_C", "/drive", 1);
    EXPECT_EQ(NativePath(u"C:\\a\\b"), "/drive/a/b");
    EXPECT_EQ(NativePath(u"D:/a"), "");
    // The environment belongs to the whole process, so the variable must not outlive the test.
    unsetenv("OV_DRIVE_C");
}

TEST(FileSystem, LinksAreNotFollowedIntoOtherFolders) {
    const ScratchFolder folder;
    folder.Write("theirs/file", "kept");
    folder.Write("ours/file", "");
    ASSERT_EQ(symlink(folder.Path("theirs").c_str(), folder.Path("ours/link").c_str()), 0);
    // The trailing slash makes the system resolve the link to its target, and it must be refused
    // all the same.
    EXPECT_FALSE(EnsurePrivateDirectory(folder.WidePath("ours/link/")));
    EXPECT_TRUE(RemoveTree(folder.WidePath("ours")));
    EXPECT_EQ(ListTree(folder.Path()), (std::vector<std::string>{"theirs", "theirs/file", "tmp"}));
}

TEST(MemoryStream, GrowsItsBlockAndLeavesItToTheCaller) {
    // The block starts empty. Three bytes written at position 2 make it five long, with zeros in
    // the gap; four back from the end is position 1, where "BC" replaces a zero and the "c". The
    // false argument leaves the block to its owner, so it can be read after the stream is gone.
    const GlobalBlock block(GlobalAlloc(GHND, 0));
    KComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(block.get(), false, stream.Put()), S_OK);
    stream->Seek(2, STREAM_SEEK_SET, nullptr);
    stream->Write("cde", 3, nullptr);
    stream->Seek(-4, STREAM_SEEK_END, nullptr);
    stream->Write("BC", 2, nullptr);
    EXPECT_EQ(stream->Seek(-9, STREAM_SEEK_CUR, nullptr), STG_E_SEEKERROR);
    stream.Reset();
    EXPECT_EQ(GlobalView(block.get()), std::string_view("\0BCde", 5));
}

}  // namespace
