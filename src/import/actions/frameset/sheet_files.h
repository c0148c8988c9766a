#pragma once

#include "base/text/text_map.h"
#include "import/dom/document.h"
#include "import/dom/html_node.h"
#include "parser/sax.h"

// Reads the files of a frameset's sheets.
class SheetFiles {
public:
    // Unless `archiveFolder` is empty, only files inside it are read.
    SheetFiles(WStringView mainPath, WStringView archiveFolder);

    // The file that a reference of the main page names.
    WString PathOf(WStringView href) const;

    // The html element of the page; null when the path is no regular file, is out of bounds or cannot be read.
    // Throws E_OUTOFMEMORY when a main page has the same pages or style sheets read out of all proportion.
    RefPtr<HtmlNode> Load(const WString& path);

    // The size of all pages so far, each file counted once.
    uint64_t PageBytes() const { return pageBytes_; }

private:
    void NoteReading(const WString& path, uint64_t bytes);
    void NoteStyles(const SourceSize& page);

    SaxParseSession mainPage_;
    WString archiveFolder_;
    TextSet<> read_;
    uint64_t pageBytes_ = 0;
    uint64_t bytesReadAgain_ = 0;
    size_t longestStyles_ = 0;
    uint64_t styleWork_ = 0;
};
