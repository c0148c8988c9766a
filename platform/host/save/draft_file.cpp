#include "host/save/draft_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "host/save/save_error.h"
#include "win32/com_object.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Writes to a descriptor that the draft owns. A write that the file system does not take in full is a failure.
class DescriptorStream : public Implements<IStream> {
public:
    explicit DescriptorStream(int descriptor) : descriptor_(descriptor) {}

    HRESULT Read(void*, ULONG, ULONG* read) override {
        if (read)
            *read = 0;
        return STG_E_READFAULT;
    }

    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override {
        ULONG done = 0;
        while (done < count) {
            const ssize_t step = write(descriptor_, static_cast<const char*>(bytes) + done, count - done);
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0)
                break;
            done += static_cast<ULONG>(step);
        }
        if (written)
            *written = done;
        return done == count ? S_OK : STG_E_WRITEFAULT;
    }

    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override {
        const int whence = origin == STREAM_SEEK_SET ? SEEK_SET : origin == STREAM_SEEK_CUR ? SEEK_CUR : SEEK_END;
        const off_t reached = lseek(descriptor_, offset, whence);
        if (reached < 0)
            return STG_E_SEEKERROR;
        if (position)
            *position = reached;
        return S_OK;
    }

    HRESULT Stat(STATSTG* status) override {
        struct stat native = {};
        if (fstat(descriptor_, &native) != 0)
            return STG_E_READFAULT;
        status->cbSize = native.st_size;
        return S_OK;
    }

private:
    int descriptor_;
};

}  // namespace

DraftFile::DraftFile(const fs::path& target)
    : target_(target), path_(target.parent_path() / (".ovhost-" + std::to_string(getpid()))) {
    constexpr mode_t kEverybodyReadsAndWrites = 0666;
    // Never a file that is there already, which could be a link to anywhere.
    descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kEverybodyReadsAndWrites);
    if (descriptor_ < 0) {
        path_.clear();
        ThrowSystemError(errno);
    }
    stream_ = MakeComObject<DescriptorStream>(descriptor_);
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
