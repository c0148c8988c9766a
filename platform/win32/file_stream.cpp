/*
 * Gives COM streams over POSIX descriptors. CreateDescriptorStream wraps a descriptor that stays
 * the caller's to close, while CreateFileStream opens a path and yields a stream that closes its
 * own. Reads and writes share Transfer, and the kernel keeps the position, so streams on
 * duplicates of one descriptor move together.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "win32/com_object.h"
#include "win32/file_system.h"

namespace {

// Reads, writes and seeks a descriptor that it may or may not own.
class DescriptorStream : public Implements<IStream> {
public:
    DescriptorStream() = default;
    explicit DescriptorStream(int descriptor) : descriptor_(descriptor) {}

    HRESULT Read(void* bytes, ULONG count, ULONG* read) override {
        return Transfer(::read, static_cast<char*>(bytes), count, read) ? S_OK : STG_E_READFAULT;
    }

    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override {
        return Transfer(::write, static_cast<const char*>(bytes), count, written) ? S_OK : STG_E_WRITEFAULT;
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
        // Just the size is filled in; the other fields keep what the caller had there.
        status->cbSize = native.st_size;
        return S_OK;
    }

protected:
    int descriptor_ = -1;

private:
    // Repeats a read or a write until all bytes have gone through, the file ends or it fails.
    template <class Call, class Byte>
    bool Transfer(Call call, Byte* bytes, ULONG count, ULONG* reported) const {
        ULONG done = 0;
        // Starting at 1 lets the loop begin, and makes a count of 0 succeed without a call.
        ssize_t step = 1;
        // A signal may interrupt a call before it moves a byte, so EINTR repeats it. With 10 bytes
        // wanted, steps of 4, -1 with EINTR and 6 give 10; a step of 0 ends the loop as a success
        // with fewer bytes.
        while (done < count && (step > 0 || (step < 0 && errno == EINTR))) {
            step = call(descriptor_, bytes + done, count - done);
            done += step > 0 ? static_cast<ULONG>(step) : 0;
        }
        if (reported)
            *reported = done;
        return step >= 0;
    }
};

class FileStream : public DescriptorStream {
public:
    ~FileStream() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    HRESULT Open(const std::string& path, DWORD mode) {
        constexpr mode_t kEverybodyReadsAndWrites = 0666;
        const int access = mode & STGM_READWRITE ? O_RDWR : mode & STGM_WRITE ? O_WRONLY : O_RDONLY;
        // Without O_NONBLOCK, opening a pipe would wait for its other end.
        const int flags = access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (mode & STGM_CREATE ? O_CREAT | O_TRUNC : 0) |
                          (mode & STGM_NOFOLLOW ? O_NOFOLLOW : 0);
        // Merely opening some devices has effects, so look first; then look again at what was really opened.
        struct stat status = {};
        if (access == O_RDONLY && stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return STG_E_ACCESSDENIED;
        descriptor_ = open(path.c_str(), flags, kEverybodyReadsAndWrites);
        // An empty path, which NativePath gives for names it cannot map, ends here as not found; a
        // link refused by O_NOFOLLOW counts as denied.
        if (descriptor_ < 0)
            return errno == ENOENT || errno == ENOTDIR ? STG_E_FILENOTFOUND : STG_E_ACCESSDENIED;
        // The path may have come to name something else since stat, but the descriptor cannot. A
        // refused descriptor stays in descriptor_ for the destructor to close. Streams opened for
        // writing may be devices or pipes.
        const bool regular = fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
        return regular || access != O_RDONLY ? S_OK : STG_E_ACCESSDENIED;
    }
};

}  // namespace

KComPtr<IStream> CreateDescriptorStream(int descriptor) {
    return MakeComObject<DescriptorStream>(descriptor);
}

HRESULT CreateFileStream(std::u16string_view path, DWORD mode, IStream** stream) {
    *stream = nullptr;
    KComPtr<FileStream> file = MakeComObject<FileStream>();
    const HRESULT result = file->Open(NativePath(path), mode);
    if (SUCCEEDED(result))
        *stream = file.Detach();
    return result;
}
