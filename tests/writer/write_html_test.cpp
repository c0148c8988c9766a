/*
 * Writes documents built by hand with _trfm_ss_WriteHtml and checks the bytes that reach each kind
 * of target: memory block, file and stream. The page begins with a text header of byte offsets
 * that are known only once the rest is written. Failures arrive in two ways: a target that does
 * not open gives a failing HRESULT, while a stream that fails during writing makes the call throw.
 */
#include <gmock/gmock.h>

#include "base/objects/object_base.h"
#include "import/dom/document.h"
#include "ovhtmrw/exceptions.h"
#include "ovhtmrw/filter.h"
#include "support/files.h"
#include "support/written_page.h"
#include "writer/common/elements.h"
#include "writer/common/page_skeleton.h"

namespace {

using namespace writer;

// Passes calls on to a page in memory, except the n-th.
class FailingStream final : public rud::KNonAddRefReleaseUnknown<Implements<IStream>> {
public:
    // Write and Seek share one count. With 2 good calls the first two pass, the third finds 0 and
    // fails, and the count is left at -1; calls after that would pass again.
    explicit FailingStream(int goodCalls) : goodCalls_(goodCalls) {}

    ULONG AddRef() override { return ++references; }
    // Never deletes: the object lives on the test's stack, and the count is there to be checked.
    ULONG Release() override { return --references; }
    HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG*) override { return E_NOTIMPL; }
    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override {
        return goodCalls_-- == 0 ? STG_E_WRITEFAULT : page.Stream().Write(bytes, count, written);
    }
    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override {
        return goodCalls_-- == 0 ? STG_E_WRITEFAULT : page.Stream().Seek(offset, origin, position);
    }
    // The count drops below zero only through the call that failed.
    bool HasFailed() const { return goodCalls_ < 0; }

    MemoryPage page;
    ULONG references = 0;

private:
    int goodCalls_;
};

class WriteHtml : public testing::Test {
protected:
    // Builds the skeleton into the shared document, so a test calls it once and then adds to the
    // body it returns.
    HtmlNode& Body() {
        BuildPageSkeleton(*document_);
        return *FindBody(document_.Get());
    }

    HRESULT WriteTo(const FilterMedium& target) { return _trfm_ss_WriteHtml(&target, document_.Get()); }

    std::string Page() {
        const MemoryPage page;
        EXPECT_EQ(WriteTo(FilterMedium::OfBlock(page.Block())), S_OK);
        return page.Bytes();
    }

    RefPtr<RFDocument> document_ = MakeRef<RFDocument>();
};

TEST_F(WriteHtml, AnEmptyDocumentGivesTheHeaderAlone) {
    // Both HTML offsets are the header's length of 105 bytes, as nothing follows it, and the
    // fragment offsets stay zero without fragment comments.
    EXPECT_EQ(Page(),
              "Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:0000000105\r\n"
              "StartFragment:0000000000\r\nEndFragment:0000000000\r\n");
}

TEST_F(WriteHtml, OffsetsCountBytesAndTheLastFragmentCommentsHold) {
    HtmlNode& body = Body();
    // The characters take three and four bytes in UTF-8. An offset counted in characters would cut
    // the second fragment in the wrong place.
    for (const char16_t* text : {u"北京", u"😀"}) {
        body.AppendNew<RFCommentNode>(kStartFragment);
        body.AppendNew<RFTextNode>(text);
        body.AppendNew<RFCommentNode>(kEndFragment);
    }
    const std::string page = Page();
    EXPECT_EQ(FragmentOf(page), "😀");
    EXPECT_EQ(HeaderOffset(page, "EndHTML"), page.size());
}

TEST_F(WriteHtml, ARecordWithoutATableIsDropped) {
    HtmlNode& body = Body();
    // Taken before the records are added, and compared with a second write of the same document.
    const std::string empty = Page();
    // A link or picture straight in the body has no table cell to go to, so nothing of it may
    // reach the page, its address included.
    AppendElement(body, Html::A).SetAttribute(Attr::Href, u"><script>");
    AppendElement(body, Html::Img).SetAttribute(Attr::PictureLastRow, u"1");
    EXPECT_EQ(Page(), empty);
}

TEST_F(WriteHtml, AFileTakesTheSamePageAndATargetThatDoesNotOpenFails) {
    const ScratchFolder folder;
    constexpr DWORD kMode = STGM_WRITE | STGM_CREATE;
    const std::u16string path = folder.WidePath("page.htm");
    const FilterMedium file = FilterMedium::OfFile(path.c_str(), kMode);
    // A missing document fails before the target is opened: the folder listing shows that no file
    // was made.
    EXPECT_EQ(_trfm_ss_WriteHtml(&file, nullptr), E_FAIL);
    EXPECT_THAT(ListTree(folder.Path()), testing::ElementsAre("tmp"));

    Body();
    ASSERT_EQ(WriteTo(file), S_OK);
    EXPECT_EQ(ReadFile(folder.Path("page.htm")), Page());

    // The folder in this path does not exist, so the file cannot be opened even with STGM_CREATE.
    EXPECT_TRUE(FAILED(WriteTo(FilterMedium::OfFile(folder.WidePath("absent/page.htm").c_str(), kMode))));
    EXPECT_EQ(WriteTo(FilterMedium::OfStream(nullptr)), E_FAIL);
    EXPECT_EQ(WriteTo(FilterMedium{.kind = MediumKind{3}}), E_FAIL);
}

TEST_F(WriteHtml, EveryFailureOfTheStreamReachesTheCaller) {
    HtmlNode& body = Body();
    body.AppendNew<RFCommentNode>(kStartFragment);
    body.AppendNew<RFTextNode>(WString(50000, u'x'));
    body.AppendNew<RFCommentNode>(kEndFragment);

    // Each round lets one more call pass, so every call the writer makes on the stream fails once.
    // The loop ends when a write gets through with no failure.
    for (int goodCalls = 0;; ++goodCalls) {
        FailingStream stream(goodCalls);
        try {
            EXPECT_EQ(WriteTo(FilterMedium::OfStream(&stream)), S_OK);
            // Success although a call failed would mean that the error was swallowed. ASSERT
            // leaves the test here, so the loop cannot run on.
            ASSERT_FALSE(stream.HasFailed()) << "call " << goodCalls;
            // The document has been through all the failed writes by now and must still give the
            // full page.
            EXPECT_EQ(stream.page.Bytes(), Page());
            break;
        } catch (const RudException& error) {
            EXPECT_EQ(error.hr, STG_E_WRITEFAULT);
            // The writer must have released the stream while the exception passed through it, with
            // each AddRef matched.
            EXPECT_EQ(stream.references, 0u);
        }
    }
}

}  // namespace
