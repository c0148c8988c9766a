/*
 * Imports pages whose pictures lie in a scratch folder or on a local server and checks which of
 * them reach the sheet. PictureWidths does the common part: it writes the page beside its
 * pictures, imports it and lists a width for each shape, and distinct widths tell the pictures
 * apart. The server's list of requests shows what was fetched, which widths alone can't. Two tests
 * go below the page, to the address resolver and the loader.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zlib.h>

#include "host/drawing/drawing_layer.h"
#include "import/context/write_context.h"
#include "import/drawing/common/picture_loader.h"
#include "import/drawing/pictures.h"
#include "support/files.h"
#include "support/import.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;

// The pixel width of each shape's picture, 0 for a shape without one.
std::vector<int32_t> PictureWidths(const ScratchFolder& folder, const std::string& body,
                                   const std::string& name = "page.htm") {
    const auto book = ImportFile(folder.Write(name, "<html xmlns:v='urn:schemas-microsoft-com:vml'><body>x" + body));
    std::vector<int32_t> widths;
    for (const KComPtr<host::Shape>& shape : host::DrawingLayer::Of(*book->SheetAt(0))->Shapes())
        widths.push_back(shape->Picture() ? shape->Picture()->Image().width : 0);
    return widths;
}

// A gzip member of so many zero bytes.
std::string CompressedZeros(size_t size) {
    // The zeroed state gives zlib null allocators, which select its own; it reads them during
    // initialisation.
    z_stream state{};
    constexpr int kGzip = 16;
    EXPECT_EQ(deflateInit2(&state, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzip, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // One block of zeros is fed again and again, so the full size is never held in memory.
    std::vector<Bytef> zeros(1 << 20);
    std::string compressed;
    Bytef out[1 << 16];
    // The last piece is sent with Z_FINISH, which also ends the loop. A size of 0 still makes one
    // pass and gives a complete, empty member.
    for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const size_t piece = std::min(size, zeros.size());
        size -= piece;
        flush = size == 0 ? Z_FINISH : Z_NO_FLUSH;
        state.next_in = zeros.data();
        state.avail_in = static_cast<uInt>(piece);
        do {
            state.next_out = out;
            state.avail_out = sizeof out;
            deflate(&state, flush);
            // A completely filled buffer may mean that more output is waiting, so deflate is
            // called until it leaves room.
            compressed.append(reinterpret_cast<const char*>(out), sizeof out - state.avail_out);
        } while (state.avail_out == 0);
    }
    deflateEnd(&state);
    return compressed;
}

std::string ImageShape(const std::string& source) {
    return "<!--[if gte vml 1]><v:shape><v:imagedata src='" + source + "'/></v:shape><![endif]-->";
}

TEST(Pictures, EscapesAreDecodedOnceAndNeverInAFileBase) {
    struct Case {
        WStringView source;
        WStringView base;
        WStringView expected;
    };
    // A source is decoded once, so %2520 becomes %20 and not a space. The base of a file is a real
    // path, where the folder 50%25 keeps its name. Web addresses keep their escapes, even when
    // just the base is one, because the server must get them unchanged.
    const Case cases[] = {
        {u"a%20b/%C3%A9.png", u"/d/p.htm", u"/d/a b/é.png"},
        {u"100%2520.png", u"/50%25/p.htm", u"/50%25/100%20.png"},
        {u"cid:a.png", u"/d/p.htm", u"/d/a.png"},
        {u"..\\a.png", u"C:\\d\\e\\p.htm", u"C:/d/a.png"},
        {u"file:///C:/a%20b.png", u"/d/p.htm", u"file:///C:/a b.png"},
        {u"http://h/a%2Fb.png", u"/d/p.htm", u"http://h/a%2Fb.png"},
        {u"i/a%2520.png", u"http://h/d/p.htm", u"http://h/d/i/a%2520.png"},
        {u"", u"/d/p.htm", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideToUtf8(ResolvePictureSource(c.source, c.base)), WideToUtf8(c.expected));
}

TEST(Pictures, WhatIsNoPictureFileIsSkipped) {
    const ScratchFolder folder;
    folder.Write("50%25/a.gif", Gif(7, 1));
    folder.Write("50%25/notes.txt", "private");
    // Opening a pipe without a writer for reading would hang the import, and /dev/zero would never
    // end. The pipe is asserted because a missing one would be skipped for the wrong reason.
    ASSERT_EQ(mkfifo(folder.Path("50%25/pipe").c_str(), 0600), 0);
    EXPECT_THAT(PictureWidths(folder,
                              "<img src=missing.gif><img src=pipe><img src=/dev/zero><img src=.><img src=notes.txt>"
                              "<img src=a.gif>" +
                                  ImageShape("notes.txt"),
                              "50%25/page.htm"),
                ElementsAre(7, 0));
}

TEST(Pictures, EachAddressIsAskedOnce) {
    const ScratchFolder folder;
    const LoopbackServer server({{"/a%20b.gif", {Gif(9, 1)}}});
    const std::string images =
        "<img src='" + server.Url("/a%20b.gif") + "'><img src='" + server.Url("/dead.gif") + "'>";
    // The good address appears three times and the dead one twice. One request for each shows that
    // failures are remembered too.
    EXPECT_THAT(PictureWidths(folder, images + images + ImageShape(server.Url("/a%20b.gif"))), ElementsAre(9, 9, 9));
    EXPECT_THAT(server.Requests(), ElementsAre("GET /a%20b.gif", "GET /dead.gif"));
}

TEST(Pictures, DownloadsEndWhenTheBookHasWaitedTooLong) {
    const LoopbackServer server({{"/a.gif", {Gif(9, 1)}}, {"/b.gif", {Gif(9, 1)}}});
    KSsWriteContext context(nullptr);
    EXPECT_TRUE(LoadPicture(context, Utf8ToWide(server.Url("/a.gif"))));
    EXPECT_GT(context.downloadSeconds, 0);
    // Stands for an hour already spent waiting. The second picture exists on the server, so the
    // refusal, with no request made, comes from the time alone.
    context.downloadSeconds = 3600;
    EXPECT_FALSE(LoadPicture(context, Utf8ToWide(server.Url("/b.gif"))));
    EXPECT_THAT(server.Requests(), ElementsAre("GET /a.gif"));
}

TEST(Pictures, CompressedMetafileIsInflated) {
    const ScratchFolder folder;
    // The ending matches in either case. The same bytes also load as emz, and a GIF named wmz
    // shows that data which is not compressed is taken as it is.
    folder.Write("a.WMZ", ReadFile(SourcePath("tests/pages/drawing/arrow.wmz")));
    folder.Write("a.emz", ReadFile(SourcePath("tests/pages/drawing/arrow.wmz")));
    folder.Write("plain.wmz", Gif(5, 1));
    EXPECT_THAT(PictureWidths(folder, "<img src=a.WMZ><img src=a.emz>" + ImageShape("plain.wmz")),
                ElementsAre(96, 96, 5));
}

TEST(Pictures, DownloadedCompressedMetafileIsInflated) {
    const ScratchFolder folder;
    const std::string metafile = ReadFile(SourcePath("tests/pages/drawing/arrow.wmz"));
    // The address /b has no ending to go by and must still be inflated. The half file fails and
    // leaves no shape, so four img elements and the VML shape give four widths.
    const LoopbackServer server({{"/a.wmz", {metafile}},
                                 {"/b", {metafile}},
                                 {"/plain.wmz", {Gif(5, 1)}},
                                 {"/broken.wmz", {metafile.substr(0, metafile.size() / 2)}}});
    std::string images;
    for (const char* path : {"/a.wmz", "/b", "/plain.wmz", "/broken.wmz"})
        images += "<img src='" + server.Url(path) + "'>";
    EXPECT_THAT(PictureWidths(folder, images + ImageShape(server.Url("/a.wmz"))), ElementsAre(96, 96, 5, 96));
}

// Each of these inflates a little past the limit of one picture, and so is thrown away; the work of inflating them is
// the book's all the same.
TEST(Pictures, InflatingEndsWhenTheBookHasInflatedEnough) {
    const ScratchFolder folder;
    // One byte more than 64 MiB.
    const std::string tooLarge = CompressedZeros((64 << 20) + 1);
    std::string images;
    for (int copy = 0; copy < 4; ++copy) {
        // Different names make each copy a picture of its own; one name repeated could be answered
        // from the first result.
        const std::string name = "big" + std::to_string(copy) + ".emz";
        folder.Write(name, tooLarge);
        images += "<img src=" + name + ">";
    }
    folder.Write("arrow.wmz", ReadFile(SourcePath("tests/pages/drawing/arrow.wmz")));
    // The order decides: the arrow loads before the large pictures, but after them the allowance
    // is used up and even this small one is left out.
    EXPECT_THAT(PictureWidths(folder, "<img src=arrow.wmz>" + images), ElementsAre(96));
    EXPECT_THAT(PictureWidths(folder, images + "<img src=arrow.wmz>"), ElementsAre());
}

}  // namespace
