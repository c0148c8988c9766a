/*
 * Picks the way a page reaches its path and turns errors into a Failure that names the path. Both
 * public functions pass a callback that writes the page into a stream. WritePage gives it the
 * stream of a draft, or one in memory when the target exists but is neither a folder nor a regular
 * file.
 */
#include "host/save/page_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/save/copy_range.h"
#include "host/save/draft_file.h"
#include "host/save/save_book.h"
#include "host/save/save_error.h"
#include "ovhtmrw/exceptions.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// When this answers false, errno says why.
bool WriteBytes(const fs::path& path, const char* mode, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        return false;
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes what is still buffered, so its result counts as well. It stands first so
    // that the file is closed even after a short write.
    return std::fclose(file) == 0 && isWritten;
}

// The page is made in memory, since the filter goes back to its start and a device or a pipe does not allow that.
template <class PageWriter>
void WriteThroughMemory(const std::string& path, PageWriter& writePage) {
    // The stream is told not to free the memory, so the block keeps it and can still be read once
    // the page is complete.
    const GlobalBlock block(GlobalAlloc(GHND, 0));
    KComPtr<IStream> page;
    Require(block ? CreateStreamOnHGlobal(block.get(), false, page.Put()) : E_OUTOFMEMORY);
    writePage(*page);
    if (!WriteBytes(path, "wb", GlobalView(block.get())))
        ThrowSystemError(errno);
}

// A regular file is written as a new file beside it, which then takes its place.
template <class PageWriter>
void WritePage(const std::string& path, PageWriter writePage) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const bool exists = fs::exists(status);
    if (fs::is_directory(status))
        ThrowSystemError(EISDIR);
    if (exists && !fs::is_regular_file(status))
        return WriteThroughMemory(path, writePage);
    // Replacing a file takes rights to its folder, not to the file itself, so a read-only file has
    // to be refused here.
    if (exists && access(path.c_str(), W_OK) != 0)
        ThrowSystemError(errno);

    // Resolving symbolic links makes the draft replace the file that a link points to, and the
    // link stays.
    DraftFile draft(exists ? fs::canonical(path, error) : fs::path(path));
    writePage(draft.Stream());
    // Reached only when the whole page was written, since an exception from the callback skips it.
    draft.Commit(exists ? status.permissions() : fs::perms::unknown);
}

template <class PageWriter>
void WritePageFile(const std::string& path, PageWriter writePage) {
    try {
        WritePage(path, writePage);
    } catch (const SaveError& error) {
        throw Failure(path, error.what());
    } catch (const RudException& error) {
        throw Failure(path, DescribeResult(error.hr, "the page could not be written"));
    } catch (const vy_exception& error) {
        throw Failure(path, DescribeResult(error.hr, "the filter refused the workbook"));
    }
}

}  // namespace

void SaveBookToFile(const FilterExports& filter, const Workbook& book, const std::string& path) {
    WritePageFile(path, [&](IStream& page) { SaveBook(filter, book, page); });
}

void CopyRangeToFile(const FilterExports& filter, const Workbook& book, const Area& range, const std::string& path) {
    WritePageFile(path, [&](IStream& page) {
        // Checked inside the callback, so that WritePageFile catches the error and adds the path.
        if (book.Sheets().empty())
            throw SaveError("the workbook has no sheet to copy from");
        CopyRange(filter, *book.Sheets().front(), range, page);
    });
}

}  // namespace host
