// Opens any bytes, saves the workbook and copies a range of it, and checks that both pages can be opened again.

#include <cstdlib>

#include "base/objects/object_base.h"
#include "host/save/page_file.h"
#include "support/files.h"
#include "support/import.h"

namespace {

// It cuts through whatever lies in the first row and column.
constexpr host::Area kCopiedRange{.firstRow = 1, .firstColumn = 1, .lastRow = 20, .lastColumn = 8};

// A longer page takes the fuzzer's time and shows nothing new.
constexpr size_t kLongestPageOpenedAgain = 100'000;

template <class Step>
bool Succeeds(Step step) {
    try {
        step();
        return true;
    } catch (const host::Failure&) {
        return false;
    }
}

// A failure here is not caught: the filter must be able to read what it wrote.
void OpenAgain(const std::string& path) {
    if (ReadFile(path).size() <= kLongestPageOpenedAgain)
        ToJson(*ImportFile(path));
}

void RoundTrip(std::string_view page) {
    const ScratchFolder folder;
    KComPtr<host::Workbook> book;
    if (!Succeeds([&] { book = ImportFile(folder.Write("page.htm", page)); }))
        return;
    const std::string written = folder.Path("written.htm");
    if (Succeeds([&] { host::SaveBookToFile(LinkedFilter(), *book, written); }))
        OpenAgain(written);
    if (Succeeds([&] { host::CopyRangeToFile(LinkedFilter(), *book, kCopiedRange, written); }))
        OpenAgain(written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoundTrip({reinterpret_cast<const char*>(data), size});
    if (GetObjectCount() != 0)
        std::abort();
    return 0;
}
