/*
 * Checks how a sheet's address is resolved, fetched, decoded and followed through its imports,
 * from disk, over HTTP and inside an MHTML archive. Sheets are written to a scratch folder or
 * served by a loopback server, then linked from a page address. Success is mostly read off a
 * paragraph that turns red, since the default sheet has no rule for p. Tests that care about
 * traffic or leftovers also look at the server's request list and the temporary folder.
 */
#include <sys/stat.h>

#include "style_testing.h"
#include "support/files.h"
#include "support/loopback_server.h"

namespace cssengine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRedSheet[] = "p{color:red}";

// Link must run before Paragraph, because engine_ is null until then.
class Loading : public testing::Test {
protected:
    // Makes a new engine on each call, so neither rules nor remembered failures carry over from an
    // earlier link. The base and the page's code page are set before the import, which depends on
    // both; a code page of 0 means that none was named.
    HRESULT Link(const std::string& base, const std::string& href, UINT linkCodePage = 0, UINT pageCodePage = 0) {
        engine_ = CreateCSSParser();
        engine_->SetBaseUrl(Utf8ToWide(base));
        engine_->SetPageCodePage(pageCodePage);
        return engine_->ImportStyleSheet(Utf8ToWide(href), linkCodePage);
    }

    bool LoadsRed(const std::string& base, const std::string& href) {
        return Link(base, href) == S_OK && Paragraph()->GetColor() == kRed;
    }

    RefPtr<Attribute> Paragraph() { return StyleOf(*engine_, {{u"p"}}); }

    ScratchFolder folder_;
    // Initialised from folder_, so it must stay declared after it. No test writes this file: a
    // base address serves only to resolve references.
    const std::string page_ = folder_.Path("page.htm");
    std::unique_ptr<CSSParser> engine_;
};

TEST_F(Loading, FindsAFileFromThePage) {
    const std::string sheet = folder_.Write("web/css/a.css", kRedSheet);
    folder_.Write("100%41/\xC3\xA9 b.css", kRedSheet);
    // Percent escapes are decoded in references and file: addresses but not in a plain path: w%65b
    // means web, while the folder 100%41 keeps its literal name. The ../../ case works although
    // nothing is written to web/x/y, so the dots must be resolved in the text of the path.
    const std::pair<std::string, std::string> cases[] = {
        {folder_.Path("web/page.htm"), "css/a.css"},
        {folder_.Path("web/page.htm"), ".\\css\\a.css"},
        {folder_.Path("web/x/y/page.htm"), "../../css/a.css"},
        {"file://" + folder_.Path("w%65b/page.htm"), "css/a.css"},
        {page_, sheet},
        {"", "file://" + sheet},
        {folder_.Path("100%41/page.htm"), "%C3%A9%20b.css"},
    };
    for (const auto& [base, href] : cases)
        EXPECT_TRUE(LoadsRed(base, href)) << base << " + " << href;
}

TEST_F(Loading, ReadsOnlyRegularFiles) {
    ASSERT_EQ(mkfifo(folder_.Path("pipe").c_str(), 0600), 0);
    // Opening a pipe that has no writer blocks, and /dev/zero has no end, so a loader that simply
    // read whatever the path names would hang here instead of failing.
    for (const std::string& href : std::vector<std::string>{"missing.css", "pipe", "tmp", "/dev/zero", "",
                                                            "gopher://127.0.0.1/a", std::string(9000, 'x')})
        EXPECT_EQ(Link(page_, href), E_FAIL) << href.substr(0, 20);
}

TEST_F(Loading, DecodesTheText) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes of the 16-bit texts; a plain literal converted to a string
    // would stop at the first one. The four texts are UTF-8 without and with a byte order mark,
    // then UTF-16 in little and big endian order.
    for (const std::string& bytes :
         {"p{face:\xC3\xA9}"s, "\xEF\xBB\xBFp{face:\xC3\xA9}"s, "\xFF\xFEp\0{\0f\0a\0c\0e\0:\0\xE9\0}\0"s,
          "\xFE\xFF\0p\0{\0f\0a\0c\0e\0:\0\xE9\0}"s}) {
        folder_.Write("a.css", bytes);
        ASSERT_EQ(Link(page_, "a.css"), S_OK);
        EXPECT_EQ(Paragraph()->GetFontFamily(), u"\u00E9") << bytes;
    }
}

TEST_F(Loading, ReadsTheTextInTheFirstCharsetThatIsNamed) {
    using namespace std::string_literals;
    constexpr UINT kKorean = 949;
    const std::string korean = "p{face:\xB8\xBC\xC0\xBA \xB0\xED\xB5\xF1}";
    const std::string chinese = "p{face:\xCB\xCE\xCC\xE5}";
    const std::string japanese = "p{face:\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E}";
    // The rows pin an order of precedence: byte order mark, @charset rule, the link's code page,
    // the page's code page. A charset that is unknown or cannot apply is passed over, so
    // "nonsense" falls through to the page's Korean.
    const struct {
        std::string bytes;
        UINT link;
        UINT page;
        std::u16string face;
    } cases[] = {
        // A spreadsheet's frameset keeps the sheet in the page's code page, and names it nowhere.
        {korean, 0, kKorean, u"맑은 고딕"},
        {japanese, CP_SHIFT_JIS, kKorean, u"ＭＳ Ｐゴシック"},
        {"@charset \"GB2312\";" + chinese, CP_SHIFT_JIS, kKorean, u"宋体"},
        {"@CHARSET 'gbk'; " + chinese, 0, CP_UTF8, u"宋体"},
        // Only the very start holds the rule, and a rule in ASCII cannot mean 16-bit units.
        {" @charset \"gbk\";" + korean, 0, kKorean, u"맑은 고딕"},
        {"@charset \"utf-16\";p{face:\xC3\xA9}", 0, kKorean, u"é"},
        {"p{face:\xC3\xA9}", 0, CP_UTF16LE, u"é"},
        {"@charset \"nonsense\";" + korean, 0, kKorean, u"맑은 고딕"},
        {"\xEF\xBB\xBF@charset \"gbk\";p{face:\xC3\xA9}", CP_GBK, kKorean, u"é"},
        {"\xFF\xFEp\0{\0f\0a\0c\0e\0:\0\xE9\0}\0"s, CP_GBK, kKorean, u"é"},
    };
    for (const auto& row : cases) {
        folder_.Write("a.css", row.bytes);
        ASSERT_EQ(Link(page_, "a.css", row.link, row.page), S_OK);
        EXPECT_EQ(Paragraph()->GetFontFamily(), row.face) << row.bytes;
    }

    // An import takes the charset of the sheet that imports it, whatever told that one.
    folder_.Write("b.css", chinese);
    // The importing sheet learns GBK from its link in the first case and from its own rule in the
    // second. The page says Korean in both, so an import that fell back to the page would give the
    // wrong name.
    for (const auto& [importing, link] :
         {std::pair{"@import 'b.css';"s, CP_GBK}, {"@charset 'gbk';@import 'b.css';"s, 0u}}) {
        folder_.Write("a.css", importing);
        ASSERT_EQ(Link(page_, "a.css", link, kKorean), S_OK);
        EXPECT_EQ(Paragraph()->GetFontFamily(), u"宋体") << importing;
    }
}

TEST_F(Loading, FollowsEveryFormOfImport) {
    folder_.Write("red.css", kRedSheet);
    for (std::string reference :
         {"url(red.css)", "url( \"red.css\" )", "url('red.css') screen", "\"red.css\"", "'red.css'"}) {
        // The failing import comes first to show that it stops neither the next import nor the
        // sheet's own rule, which sets top.
        folder_.Write("a.css", "@import url(missing.css); @import " + reference + "; p{top:1pt}");
        EXPECT_TRUE(LoadsRed(page_, "a.css")) << reference;
        EXPECT_EQ(Paragraph()->GetTop(), Points(1));
    }
}

TEST_F(Loading, FindsAnImportBesideItsSheetOrElseBesideThePage) {
    folder_.Write("css/a.css", "@import 'colours.css'; @import 'css/places.css';");
    folder_.Write("css/colours.css", kRedSheet);
    folder_.Write("colours.css", "p{color:blue}");
    folder_.Write("css/places.css", "p{top:1pt}");
    EXPECT_TRUE(LoadsRed(page_, "css/a.css"));
    EXPECT_EQ(Paragraph()->GetTop(), Points(1));

    const LoopbackServer server(
        {{"/a%20b/a.css", {.body = "@import 'b.css';"}}, {"/a%20b/b.css", {.body = kRedSheet}}});
    EXPECT_TRUE(LoadsRed(page_, server.Url("/a b/a.css")));
}

TEST_F(Loading, BoundsImportsThatWouldNeverEnd) {
    // Each sheet imports itself and the other, and ./a.css spells the same file differently. The
    // expected red comes from b.css and must prevail over the blue that a.css sets itself.
    folder_.Write("a.css", "@import url(b.css); @import url(./a.css); p{color:blue;top:1pt}");
    folder_.Write("b.css", "@import url(a.css); @import url(b.css); p{color:red}");
    EXPECT_TRUE(LoadsRed(page_, "a.css"));

    // Every level imports the next four times: 4^40 loads.
    for (int level = 0; level < 40; ++level) {
        const std::string import = "@import url(" + std::to_string(level + 1) + ".css);";
        folder_.Write(std::to_string(level) + ".css", import + import + import + import + kRedSheet);
    }
    EXPECT_TRUE(LoadsRed(page_, "0.css"));
}

TEST_F(Loading, FetchesARemoteSheetIntoAPrivateFolder) {
    const LoopbackServer server({{"/css/a%20b.css", {.body = kRedSheet}}});
    EXPECT_TRUE(LoadsRed(page_, server.Url("/css/a b.css")));
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD /css/a%20b.css", "GET /css/a%20b.css"));
    EXPECT_TRUE(LoadsRed(server.Url("/web/page.htm"), "../css/a%20b.css"));
    EXPECT_TRUE(LoadsRed(server.Url("/web/page.htm"), "/css/a b.css"));

    // Three engines have loaded the sheet by now, yet one folder with one file is left.
    const std::vector<std::string> cache = ListTree(folder_.Temp());
    ASSERT_THAT(cache, ElementsAre(testing::_, testing::MatchesRegex(".*/zel_[0-9a-f]{32}\\.tmp")));
    struct stat status;
    ASSERT_EQ(stat((folder_.Temp() + "/" + cache[0]).c_str(), &status), 0);
    // Only the owner may list or enter the folder.
    EXPECT_EQ(status.st_mode & 0777, 0700U);
}

TEST_F(Loading, FetchesFromAServerThatRefusesHeadRequests) {
    const LoopbackServer server({{"/a.css", {.body = kRedSheet, .refusesHead = true}}});
    // The refused HEAD must not count as a missing sheet; the GET still has to follow.
    EXPECT_TRUE(LoadsRed(page_, server.Url("/a.css")));
}

TEST_F(Loading, TriesAMissingRemoteSheetOnce) {
    const LoopbackServer server({});
    EXPECT_EQ(Link(server.Url("/page.htm"), "a.css"), E_FAIL);
    // Calls the engine directly because Link would replace it and lose the remembered failure.
    // ./a.css resolves to the address already tried, so no further request may appear.
    EXPECT_EQ(engine_->ImportStyleSheet(u"./a.css"), E_FAIL);
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD /a.css", "GET /a.css"));
    EXPECT_THAT(ListTree(folder_.Temp()), IsEmpty());
}

TEST_F(Loading, RefusesAPageSentInPlaceOfASheet) {
    // The text starts with a usable red rule, so the <BODY> tag has to reject the sheet as a
    // whole, before any rule is stored.
    const LoopbackServer server({{"/a.css", {.body = "p{color:red}<BODY>Sorry"}}});
    EXPECT_EQ(Link(page_, server.Url("/a.css")), E_FAIL);
    EXPECT_EQ(Paragraph()->GetColor(), Color{});
}

TEST_F(Loading, NeverTakesAMissingFileToTheNetwork) {
    const LoopbackServer server({{"/a.css", {.body = kRedSheet}}});
    // Without its scheme the address is just a relative path. The server would answer it, so the
    // empty request list shows that nothing was sent.
    EXPECT_EQ(Link(page_, server.Url("/a.css").substr(std::string_view("http://").size())), E_FAIL);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Loading, LooksInsideTheArchiveThatTheRootNames) {
    const std::string archive = folder_.Write("a!b.mht",
                                              "MIME-Version: 1.0\r\n"
                                              "Content-Type: multipart/related; boundary=\"part\"\r\n\r\n"
                                              "--part\r\n"
                                              "Content-Location: file:///C:/book/page.htm\r\n"
                                              "Content-Type: text/html\r\n\r\n"
                                              "<p>x\r\n"
                                              "--part\r\n"
                                              "Content-Location: file:///C:/book/files/a.css\r\n"
                                              "Content-Type: text/css\r\n\r\n"
                                              "p{color:red}\r\n"
                                              "--part--\r\n");
    // The archive's own name contains an exclamation mark, so cutting the root at the first one
    // would look for a file named "a". The reference is then matched against the parts'
    // Content-Location, beside page.htm.
    const std::string root = "mhtml:file://" + archive + "!page.htm";
    EXPECT_TRUE(LoadsRed(root, "files/a.css"));
    EXPECT_EQ(Link(root, "files/missing.css"), E_FAIL);
    // A real file whose name merely looks like an archive root, without the mhtml: prefix, must
    // not open the archive.
    EXPECT_EQ(Link(folder_.Write("a!b.mht!page.htm", ""), "files/a.css"), E_FAIL);
    EXPECT_THAT(ListTree(folder_.Temp()), IsEmpty());
}

}  // namespace
}  // namespace cssengine
