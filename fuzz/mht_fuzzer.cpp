// Unpacks any bytes as an archive, and checks that all that is made lies inside the output folder and goes again.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/io/files.h"
#include "base/io/temp_folder.h"
#include "mht/mht_unpacker.h"
#include "win32/file_system.h"

namespace {

// Aborts unless the folder holds exactly this many entries.
void ExpectEntries(const WString& folder, int count) {
    if (std::distance(std::filesystem::directory_iterator(folder), {}) != count)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TempFolder folder = TempFolder::Create().value();
    const WString archive = folder.Path() + u"/a.mht";
    const WString output = folder.Path() + u"/out";
    std::ofstream(NativePath(archive)).write(reinterpret_cast<const char*>(data), size);
    CreateDirectoryW(output);

    const std::unique_ptr<IKMHT2HTM> unpacker = CreateMhtUnpacker();
    unpacker->Init(archive.c_str(), output.c_str(), size % 2 ? CP_UTF8 : CP_GBK);
    unpacker->Unpack();
    if (unpacker->GetMainFile() && !IsInsideFolder(unpacker->GetMainFile(), output))
        std::abort();
    ExpectEntries(GetTempPathW(), 1);
    ExpectEntries(folder.Path(), 2);

    if (FAILED(unpacker->Cleanup()) || GetFileSize(archive) != size)
        std::abort();
    ExpectEntries(output, 0);
    return 0;
}
