#include "host/save/page_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/save/copy_range.h"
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
    return std::fclose(file) == 0 && isWritten;
}

[[noreturn]] void ThrowSystemError(int code) {
    throw SaveError(code == ENOENT ? "no such folder" : std::strerror(code));
}

// The bytes go to a new file beside the target, which then takes its place. A device or a pipe is written as it is.
void ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        if (!WriteBytes(path, "wb", bytes))
            ThrowSystemError(errno);
        return;
    }
    if (exists && access(path.c_str(), W_OK) != 0)
        ThrowSystemError(errno);

    const fs::path target = exists ? fs::canonical(path, error) : fs::path(path);
    const fs::path draft = target.parent_path() / (".ovhost-" + std::to_string(getpid()));
    const bool isWritten = WriteBytes(draft, "wbx", bytes);
    if (isWritten && exists)
        fs::permissions(draft, status.permissions(), error);
    if (!isWritten || std::rename(draft.c_str(), target.c_str()) != 0) {
        const int code = errno;
        fs::remove(draft, error);
        ThrowSystemError(code);
    }
}

// The page is made in memory, since the filter goes back to its start and the target may not allow that.
template <class PageWriter>
void WritePageFile(const std::string& path, PageWriter writePage) {
    try {
        const GlobalBlock block(GlobalAlloc(GHND, 0));
        KComPtr<IStream> page;
        Require(block ? CreateStreamOnHGlobal(block.get(), false, page.Put()) : E_OUTOFMEMORY);
        writePage(*page);
        ReplaceFile(path, GlobalView(block.get()));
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
        if (book.Sheets().empty())
            throw SaveError("the workbook has no sheet to copy from");
        CopyRange(filter, *book.Sheets().front(), range, page);
    });
}

}  // namespace host
