#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/text/text_map.h"
#include "win32/stream.h"

namespace mht {

// The files and folders made for one archive. It never opens anything that it did not create itself.
class OutputTree {
public:
    explicit OutputTree(WString root);

    // Creates an empty file at a relative path that has no "." or ".." in it, and answers its full path. When that
    // place is taken or out of reach, the file gets a name of its own, with the same extension.
    std::optional<WString> CreateFile(WStringView relativePath);

    // Fills a file that CreateFile made.
    static bool WritePartFile(const WString& file, std::string_view content);
    // Fills it with what `write` puts into the stream.
    static bool WritePartFile(const WString& file, const std::function<HRESULT(IStream&)>& write);

    // Deletes all that was made; false when something stays.
    bool CleanupFiles();

private:
    bool CreateDirectoryTree(WStringView relativeFolder);

    WString root_;
    std::vector<WString> createdFiles_;
    // Parents before their children.
    std::vector<WString> createdDirs_;
    TextSet<> knownDirs_;
    uint32_t renamings_ = 0;
};

}  // namespace mht
