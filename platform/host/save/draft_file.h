#pragma once

#include <filesystem>

#include "win32/com_ptr.h"
#include "win32/stream.h"

namespace host {

// A new file beside the one that it is to replace, written as a stream that may go back to its start. It takes the
// target's place on Commit and is removed otherwise, so that a failed save leaves the target as it was.
class DraftFile {
public:
    // Throws SaveError when the folder does not take a new file.
    explicit DraftFile(const std::filesystem::path& target);
    ~DraftFile();
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    IStream& Stream() const { return *stream_; }

    // Gives the draft the permissions when there are any, then its target's name. Throws SaveError on failure.
    void Commit(std::filesystem::perms permissions);

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int descriptor_ = -1;
    KComPtr<IStream> stream_;
};

}  // namespace host
