#include "host/save/draft_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "host/save/save_error.h"
#include "win32/file_system.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// For a file that could not be made in the folder of the page (empty for the current folder). A folder that is there
// is named with the cause, even where the system answers as if it were missing, as /proc does.
[[noreturn]] void ThrowFolderError(int code, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, error))
        ThrowSystemError(code);
    const std::string reason = code == ENOENT ? "it takes no new files" : DescribeSystemError(code);
    const std::string name = folder.empty() ? "the current folder" : "the folder " + folder.string();
    throw SaveError(name + " cannot be written: " + reason);
}

}  // namespace

DraftFile::DraftFile(const fs::path& target)
    : target_(target), path_(target.parent_path() / (".ovhost-" + std::to_string(getpid()))) {
    constexpr mode_t kEverybodyReadsAndWrites = 0666;
    // Never a file that is there already, which could be a link to anywhere.
    descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kEverybodyReadsAndWrites);
    if (descriptor_ < 0) {
        path_.clear();
        ThrowFolderError(errno, target_.parent_path());
    }
    stream_ = CreateDescriptorStream(descriptor_);
}

DraftFile::~DraftFile() {
    stream_ = nullptr;
    if (descriptor_ >= 0)
        close(descriptor_);
    std::error_code error;
    if (!path_.empty())
        fs::remove(path_, error);
}

void DraftFile::Commit(fs::perms permissions) {
    stream_ = nullptr;
    // Some file systems report a failed write only here.
    const int closed = close(std::exchange(descriptor_, -1));
    if (closed != 0)
        ThrowSystemError(errno);
    std::error_code error;
    if (permissions != fs::perms::unknown)
        fs::permissions(path_, permissions, error);
    if (std::rename(path_.c_str(), target_.c_str()) != 0)
        ThrowSystemError(errno);
    path_.clear();
}

}  // namespace host
