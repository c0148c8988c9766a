#include <gmock/gmock.h>

#include "mht/mime_message.h"
#include "mht/part_names.h"
#include "mht/transfer_decoding.h"
#include "ovhtmrw/exceptions.h"
#include "win32/global_memory.h"

namespace mht {
namespace {

using namespace std::string_literals;

KComPtr<IStream> StreamOf(std::string_view bytes) {
    const HGLOBAL block = GlobalAlloc(GHND, bytes.size());
    bytes.copy(static_cast<char*>(GlobalLock(block)), bytes.size());
    GlobalUnlock(block);
    KComPtr<IStream> stream;
    CreateStreamOnHGlobal(block, true, stream.Put());
    return stream;
}

std::vector<Part> Parse(std::string_view archive) {
    ArchiveReader reader(StreamOf(archive));
    return ParseMessage(reader);
}

// "location type body" for each part, between bars.
std::string Summary(std::string_view archive) {
    ArchiveReader reader(StreamOf(archive));
    std::vector<Part> parts = ParseMessage(reader);
    DropDuplicateParts(parts);
    std::string summary;
    for (const Part& part : parts)
        summary += part.location + ' ' + part.contentType + ' ' + reader.ReadRange(part.bodyStart, part.bodyEnd) + '|';
    return summary;
}

TEST(MimeMessage, Sniffing) {
    EXPECT_TRUE(SniffMhtHeader("mime-version: 1.0\nX: y\n\tBoundary=b\n"));
    EXPECT_FALSE(SniffMhtHeader("MIME-Version: 1.0\r\nContent-Type: text/html"));
    EXPECT_FALSE(SniffMhtHeader("MIME-Version: 1.0\r\n" + std::string(kSniffedBytes, 'x') + "\r\nContent-Type: a\r\n"));
    EXPECT_FALSE(SniffMhtHeader("<pre>\nMIME-Version: 1.0\nContent-Type: text/plain\n"));
    EXPECT_FALSE(
        SniffMhtHeader("Version:1.0\r\n<meta http-equiv=Content-Type>\r\nMIME-Version: 1.0 Content-Type: a\r\n"
                       "Content-Type: b\r\n"));
    EXPECT_TRUE(SniffMhtHeader("References:\n <a@b>\nMIME-Version: 1.0\nContent-Type: text/html\n\n<html>\n"));
}

TEST(MimeMessage, FindsEachPartsTrueBounds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Content-Type: multipart/related;\r\n    Boundary=\"a;b\"\r\n\r\npreamble\r\n"
         "--a;b\r\nContent-Location: x/\r\n y\r\nContent-Type: TEXT/HTML; "
         "charset=x\r\n\r\n1\r\n\r\n--a;b--\r\nepilogue",
         "x/y text/html 1\r\n|"},
        // Nested, with line feeds only, an inner boundary that extends the outer one, and no closing line.
        {"Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: multipart/alternative; boundary=b1\n\n"
         "--b1\nContent-Location: 1\n\none\n--b1--\n--b\nContent-Location: 2\n\ntwo",
         "1  one|2  two|"},
        // A part without a body, and a duplicate that the part before must not swallow.
        {"Content-Type: m; boundary=b\n\n--b\nContent-Location: 1\n--b\nContent-Location: 2\n\nkept\n"
         "--b\nContent-Location: 2\n\ndropped\n--b\nContent-Location: 3\n\n\n--b--",
         "1  |2  kept|3  |"},
        {"Content-Location: p.htm\r\nContent-Type: text/html\r\n\r\n--only\r\n", "p.htm text/html --only\r\n|"},
    };
    for (const auto& [archive, summary] : cases)
        EXPECT_EQ(Summary(archive), summary);
    EXPECT_THROW(Parse("MIME-Version: 1.0\r\n\r\nContent-Type: text/html\r\n"), vy_exception);
    EXPECT_THROW(Parse("Content-Type: text/html\r\n"), vy_exception);
}

// The archive is read in pieces, and a line in a body is kept only as far as a boundary line could reach.
TEST(MimeMessage, LinesLongerThanAPieceOfTheArchive) {
    const std::string line(200'000, 'x');
    const std::string blanks(100'000, ' ');
    const std::pair<std::string, std::string> cases[] = {
        {"Content-Type: m; boundary=b\n\n--b\nContent-Location: 1\n\n" + line + "\n--b\nContent-Location: 2\n\n" +
             line + "--b--\n--b--" + blanks + "\r\n--b\nContent-Location: 3\n\nnot a part",
         "1  " + line + "|2  " + line + "--b--|"},
        {"Content-Type: m; boundary=b\n\n--b\nContent-Location: " + line + "\n\n\n--b" + line + "\nnext",
         line + "  |  |"},
    };
    for (const auto& [archive, summary] : cases)
        EXPECT_EQ(Summary(archive), summary);
}

// Lines that start as a boundary line would are looked at whole, wherever a piece of the archive cuts them or the line
// break before them.
TEST(MimeMessage, BoundaryLinesAtTheEdgeOfAPiece) {
    constexpr size_t kPiece = 64 << 10;
    const std::string head = "Content-Type: m; boundary=b\r\n\r\n--b\r\nContent-Location: 1\r\n\r\n";
    std::string lines;
    while (head.size() + lines.size() < kPiece - 100)
        lines += "-b\r\n--c\r\ntext-with--b\r\n\r\n";
    for (size_t delimiter = kPiece - 4; delimiter <= kPiece + 4; ++delimiter) {
        std::string body = lines;
        while (body.size() < delimiter - 2 - head.size())
            body += body.size() % 2 ? '-' : 'x';
        EXPECT_EQ(Summary(head + body + "\r\n--b--\r\n"), "1  " + body + "|") << "boundary line at " << delimiter;
        EXPECT_EQ(Summary(head + body + "\r\n-"), "1  " + body + "\r\n-|") << "a dash at " << delimiter;
        EXPECT_EQ(Summary(head + body + "--b\r\n--b--"), "1  " + body + "--b|") << "inside a line at " << delimiter;
    }
}

TEST(TransferDecoding, Bodies) {
    const std::tuple<std::string_view, std::string_view, std::string> cases[] = {
        {"AAEC\r\n/w *==ignored", "BASE64", "\0\1\2\xFF"s},
        {"a=3Db=\r\nc=\n=\nd\n\ne=e9=zz\r\nfile:///f=", "Quoted-Printable", "a=bcd\n\ne\xE9=zz\r\nfile:///f"},
        {"a=3D", "8bit", "a=3D"},
    };
    for (const auto& [body, encoding, decoded] : cases) {
        EXPECT_EQ(DecodePart(body, encoding), decoded);
        // Read in pieces, cut anywhere, a body decodes to the same bytes.
        for (size_t piece = 1; piece < body.size(); ++piece) {
            TransferDecoder decoder(encoding);
            std::string out;
            for (size_t at = 0; at < body.size(); at += piece)
                decoder.Decode(body.substr(at, piece), out);
            decoder.Finish(out);
            EXPECT_EQ(out, decoded) << encoding << " in pieces of " << piece;
        }
    }
}

TEST(TransferDecoding, EncodedWords) {
    EXPECT_EQ(DecodeEncodedWords("=?x?Q?file:///a_b%20c?= =?x?b?ZA==?==?x?z?e?==?open"), "/a b c d=?x?z?e?==?open");
}

TEST(PartNames, MirrorLocationsInsideTheFolder) {
    const PartNamer namer("/home/me/a.mht", 1251);
    const std::pair<Part, std::optional<std::string>> cases[] = {
        {{.location = "file:///C:/my%20files/a.htm"}, "file/C/my files/a.htm"},
        {{.location = "http://h/d/?q=1#f"}, "http/h/d/index.htm"},
        {{.location = "=?x?q?http=3A//h/a.png?="}, "h/a.png"},
        {{.location = "..\\img\\a.png"}, "home/img/a.png"},
        {{.location = "~~\xE4\xE0.png"}, "да.png"},
        {{.contentId = "id@h"}, "home/me/id@h"},
        {{}, "home/me/a.mht_7"},
        {{.location = "a/../../x"}, std::nullopt},
        {{.location = "a/%2e%2e%5c%2e%2e/x"}, std::nullopt},
        {{.contentId = "../../../x"}, std::nullopt},
    };
    for (const auto& [part, path] : cases)
        EXPECT_EQ(namer.PartFilePath(part, 7), path) << part.location;
}

}  // namespace
}  // namespace mht
