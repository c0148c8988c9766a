/*
 * Drives the exporter through the calls a host makes: formats first, then sheets with one table
 * each, and last the writing of the page. The fixture tracks the open book, sheet and table in
 * three pointers, where null means that none is open. BeginTable and Page() close what came
 * before, so a test only has to fill in rows, cells, links and merges between them.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "base/objects/object_base.h"
#include "host/formula/token_ptr.h"
#include "ovhtmrw/exporter.h"
#include "support/written_page.h"

// Plays the host to an exporter whose document has begun. Sheets and the book end by themselves.
class Exporter : public testing::Test {
protected:
    static constexpr int32_t kRowTwips = 300;      // 20 pixels
    static constexpr int32_t kColumnTwips = 1500;  // 100 pixels

    // The medium goes in before the document begins, and the styles are fetched after that. Both
    // interfaces belong to one object, which exporter_ keeps alive once the local pointer is gone.
    void SetUp() override {
        KComPtr<IKFilterMediaInit> media;
        ASSERT_EQ(CreateOVObject(kHtmlExporterClass, IKFilterMediaInit::kIid, media.PutVoid()), S_OK);
        ASSERT_EQ(media->Init(&medium_), S_OK);
        exporter_ = Query<per_imp::IWorkBook>(media.Get());
        exporter_->BeginDocument();
        per_imp::IStyles* styles = nullptr;
        ASSERT_EQ(exporter_->GetStyles(&styles), 1);
        styles_.reset(styles);
    }

    // After Page() the book has been released already, and EndBook then finds nothing open. The
    // exporter must go before the count, or it would show up as a leak.
    void TearDown() override {
        EndBook();
        exporter_.Reset();
        EXPECT_EQ(GetObjectCount(), 0);
    }

    // A record in Arial 10 that sets every field. It lasts as long as the test.
    XfRecord& NewFormat() {
        // References to earlier records stay valid, as a deque does not move its elements when it
        // grows at the end.
        XfRecord& format = formats_.emplace_back();
        format.mask = XfMask::Full();
        // Twentieths of a point, so 200 is 10 points.
        format.ownFont.height = 200;
        format.ownFont.SetFace(u"Arial");
        format.ownNumFmt.SetText(u"General");
        return format;
    }

    // The mask comes from the record itself, so a test that clears a bit there leaves that field
    // out.
    int32_t AddFormat(uint16_t index, const XfRecord& format) {
        return styles_->AddXf(index, &format, &format.mask, 0);
    }

    // The first call also ends the styles and opens the book, so formats have to be added before
    // it. Each further call starts a new sheet. The answer is false when the exporter gives no
    // table.
    bool BeginTable(const ExpTableInfo& info) {
        EndSheet();
        if (!book_) {
            EXPECT_EQ(exporter_->EndStyles(styles_.get()), S_OK);
            exporter_->GetBook(&book_);
        }
        book_->GetSheet(&sheet_);
        return sheet_->BeginTable(0, &info, 0, 0, &table_) != nullptr;
    }

    bool BeginTable(int32_t rows, int32_t columns) {
        return BeginTable({.defaultRowHeight = kRowTwips,
                           .defaultColumnWidth = kColumnTwips,
                           .columnCount = columns,
                           .rowCount = rows});
    }

    // The helpers take their records by value, so a test can pass braces; the pointer handed on is
    // to a copy that ends with the call.
    void SetRow(ExpRowInfo row) { table_->SetRowHeight(&row); }
    void SelectRow(int32_t row) { SetRow({.size = kRowTwips, .first = row}); }
    void SetColumns(ExpColumnInfo columns) { table_->SetColumnWidth(&columns, 1); }
    void Merge(ExpMergeRect rect) { table_->AddMergedCells(&rect); }
    void AddLink(ExpHyperlinkInfo link) { table_->AddHyperlink(&link); }

    void SetCell(ExpCellInfo cell, const host::TokenPtr& value, const ExpRunList* runs = nullptr,
                 const char16_t* shownText = nullptr) {
        // Only lends the token: the caller's pointer still owns it.
        cell.value = value.get();
        table_->SetCell(&cell, runs, shownText);
    }

    static host::TokenPtr Text(const char16_t* text) { return host::MakeToken(CreateStrToken, text); }

    // Writing comes after the release of the book, so no cells can be added once this has run.
    std::string Page() {
        EndBook();
        EXPECT_EQ(exporter_->Write(), S_OK);
        return page_.Bytes();
    }

    MemoryPage page_;
    // Built from the stream of page_, which therefore has to be declared first. The exporter was
    // given the address of this member and comes later, so it is destroyed earlier.
    FilterMedium medium_ = FilterMedium::OfStream(&page_.Stream());
    KComPtr<per_imp::IWorkBook> exporter_;
    std::unique_ptr<per_imp::IStyles> styles_;
    per_imp::IOvBook* book_ = nullptr;
    per_imp::IWorkSheet* sheet_ = nullptr;
    per_imp::ITable* table_ = nullptr;

private:
    // Ends the table before the sheet that holds it. Each pointer is cleared as it is handed over,
    // so a second call does nothing.
    void EndSheet() {
        if (table_) {
            table_->EndTable();
            sheet_->EndTbl(std::exchange(table_, nullptr));
        }
        if (sheet_)
            book_->ReleaseSheet(std::exchange(sheet_, nullptr));
    }

    // Runs from both Page() and TearDown, so the exporter may be handed a null book here.
    void EndBook() {
        EndSheet();
        exporter_->ReleaseBook(std::exchange(book_, nullptr));
    }

    std::deque<XfRecord> formats_;
};
