/*
 * Feeds a tree of elements and attributes to the clipboard handlers and writes the document they
 * build as a page. SetUp opens element 0, so a test starts inside the root and opens, puts and
 * closes from there. The sink drives the handlers, they fill the document, and Page() writes it.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/objects/object_base.h"
#include "host/save/element_sink.h"
#include "host/save/save_error.h"
#include "ovhtmrw/content_ids.h"
#include "support/written_page.h"

// Plays the host to the clipboard handlers. Whatever they refuse throws host::SaveError.
class Clipboard : public testing::Test {
protected:
    using Id = ContentId;
    using Key = ContentAttr;

    void SetUp() override {
        RFDocument* document = nullptr;
        ASSERT_EQ(_trfm_ss_GetHtmlDOMHandler(root_.Put(), &document), S_OK);
        document_.reset(document);
        sink_.emplace(*root_);
        Open(0);
    }

    // The three owners let go before the count, which would otherwise include what they hold.
    // Anything left after that is a leak.
    void TearDown() override {
        document_.reset();
        root_.Reset();
        sink_.reset();
        EXPECT_EQ(GetObjectCount(), 0);
    }

    void Open(uint32_t id, host::AttributeList attributes = {}) { sink_->Open(id, std::move(attributes)); }
    void Put(uint32_t id, host::AttributeList attributes = {}) { sink_->Put(id, std::move(attributes)); }
    // Closes the innermost element first, so Close(4) can end a row, its table, the sheet and the
    // book.
    void Close(int elements = 1) {
        while (elements-- > 0)
            sink_->Close();
    }

    // Rows are 20 pixels high and columns 100 wide.
    void OpenTable(int32_t rows, int32_t columns) {
        // Sizes are in twips, 15 to a pixel: 300 gives 20 and 1500 gives 100.
        Open(Id::Table, {{Key::RowCount, rows},
                         {Key::ColumnCount, columns},
                         {Key::DefaultRowHeight, 300},
                         {Key::DefaultColumnWidth, 1500}});
    }

    void OpenBookAndSheet() {
        Open(Id::Book);
        Open(Id::Sheet);
    }

    // Elements may still be open; the page then shows what has arrived so far.
    std::string Page() {
        const MemoryPage page;
        const FilterMedium medium = FilterMedium::OfStream(&page.Stream());
        EXPECT_EQ(_trfm_ss_WriteHtml(&medium, document_.get()), S_OK);
        return page.Bytes();
    }

    KComPtr<IKElementHandler> root_;
    OwnedDocument document_;
    std::optional<host::HandlerSink> sink_;
};
