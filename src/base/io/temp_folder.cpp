#include "base/io/temp_folder.h"

#include <ctime>
#include <new>

#include "base/text/format.h"
#include "win32/file_system.h"
#include "win32/guid.h"

std::optional<TempFolder> TempFolder::Create() {
    constexpr int kAttempts = 8;
    const WString timedName =
        FormatWString(u"%s%s%d", GetTempPathW().c_str(), u"~tmp", static_cast<int>(std::time(nullptr)));
    WString path = timedName;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (CreateDirectoryW(path))
            return TempFolder(std::move(path));
        // The name is taken, perhaps on purpose: go on with digits that nobody can foresee.
        GUID random = {};
        if (FAILED(CoCreateGuid(&random)))
            break;
        path = FormatWString(u"%s%u", timedName.c_str(), random.data1);
    }
    return std::nullopt;
}

TempFolder::~TempFolder() {
    try {
        if (!path_.empty())
            RemoveTree(path_);
    } catch (const std::bad_alloc&) {
        // A folder left in the temporary directory is no reason to end the process.
    }
}
