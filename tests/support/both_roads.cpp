/*
 * Runs the streaming import on a file and turns workbooks into text that can be compared whatever
 * way they were imported. Differences that do not count, such as the order of merges or the number
 * of restarts, are taken out before the comparison.
 */
#include "support/both_roads.h"

#include <set>

#include "entry/streaming_import.h"
#include "host/book/importer.h"
#include "host/formula/reference_text.h"
#include "win32/code_page.h"

KComPtr<host::Workbook> StreamFile(const std::string& path, const std::atomic<bool>* lookaheadGivesUp) {
    KComPtr<host::Workbook> book = MakeComObject<host::Workbook>();
    const KComPtr<IKBookImporter> importer = host::MakeImporter();
    // The importer needs its workbook before the import starts, since the results go there. On
    // failure the book is dropped, so a half-filled one is never returned.
    importer->Init(book.Get());
    const std::u16string widePath = Utf8ToWide(path);
    return SUCCEEDED(RunStreamingImport(FilterMedium::OfFile(widePath.c_str()), *importer, lookaheadGivesUp)) ? book
                                                                                                              : nullptr;
}

std::string ContentOf(const host::Workbook& book) {
    std::string content;
    for (const KComPtr<host::Sheet>& sheet : book.Sheets()) {
        // Cells of the first sheet stand bare, as "A1 text"; those of the second begin with "2!".
        const std::string prefix = sheet->Index() == 0 ? "" : std::to_string(sheet->Index() + 1) + '!';
        for (const auto& [name, text] : CellTexts(book, sheet->Index()))
            content += prefix + name + ' ' + text + '\n';
        // The set puts the merges in text order, so the order in which a sheet stores them makes
        // no difference.
        std::set<std::string> merges;
        for (const host::Area& area : sheet->Data().merges.Areas())
            merges.insert(host::AreaName(area));
        for (const std::string& merge : merges)
            content += prefix + merge + '\n';
    }
    return content;
}

std::string JsonWithoutRestarts(const host::Workbook& book) {
    std::string json = ToJson(book);
    constexpr std::string_view kField = "\"restarts\": ";
    const size_t start = json.find(kField);
    if (start != std::string::npos)
        json.erase(start, json.find('\n', start) - start + 1);
    return json;
}

std::string PaddedPastStreamingThreshold(std::string_view page) {
    // At the end, where it leaves the page's declared charset within the part from which that is read.
    std::string padded(page);
    // The blanks alone exceed the threshold, so even an empty page gets past it.
    padded.append("\n<!--").append(kStreamingThreshold + 1, ' ').append("-->\n");
    return padded;
}
