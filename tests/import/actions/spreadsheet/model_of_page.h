/*
 * Turns a page, given as text or as a file, into the spreadsheet model and hands tests checked
 * access to its records. Import throws when the conversion fails, so a constructed Model has been
 * through a successful import. ExcelPage, Island and Row compose the page text.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/io/memory_blocks.h"
#include "import/model/records/ss_book.h"
#include "import/road/document_road.h"
#include "support/wide_text.h"

// The spreadsheet model that the import builds from a page.
class Model {
public:
    explicit Model(const FilterMedium& source) { Import(source); }
    // The temporary stream lives until the end of the full expression, so it outlasts the import
    // that reads it.
    explicit Model(std::string_view page) { Import(FilterMedium::OfStream(CreateStreamFromBuffer(page).Get())); }

    const SsBook& Book() const { return *NodeCast<SsBook>(document_->FirstChild()); }
    const SsSheet& Sheet(size_t index = 0) const { return *Book().sheets.at(index); }

    const SsCell& Cell(int32_t row, int32_t column) const { return Need(Sheet().grid->FindCell(row, column)); }
    const SsXf& Format(SsXfIndex index) const { return Need(Book().formats->Find(index)); }
    // Takes two lookups: the format gives the font's index, and the font table gives the record.
    const SsFont& Font(SsXfIndex index) const { return Need(Book().fonts->Find(Format(index).fontIndex)); }

    template <class T>
    static const T& Need(const T* record) {
        if (!record)
            throw std::out_of_range("the model lacks a record");
        return *record;
    }

private:
    void Import(const FilterMedium& source) { ThrowIfFailed(ImportHtml(source, {}, document_)); }

    RefPtr<RFDocument> document_;
};

template <class T>
const T& At(const RFArrayNode<T>* table, int64_t index) {
    // The reference points into the table, so the Model must outlive it.
    return Model::Need(table->Find(index));
}

inline std::string ExcelPage(const std::string& head, const std::string& body = "") {
    return "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>" + head + "</head><body>" + body +
           "</body></html>";
}

inline std::string Island(const std::string& xml) {
    return "<!--[if gte mso 9]><xml>" + xml + "</xml><![endif]-->";
}

inline std::string Row(const std::string& cells) {
    return "<table><tr>" + cells + "</tr></table>";
}
