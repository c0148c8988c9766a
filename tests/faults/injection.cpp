/*
 * Makes a chosen allocation or stream call fail by standing in front of the real ones: it replaces
 * the global operator new and delete, wraps each opened file in a FaultyStream and asks
 * Fault::Strikes before passing a call on. The active Fault and the unreadable name are globals,
 * set by a constructor and cleared by the destructor. The __wrap_ and __real_ prefixes are those
 * of the linker's --wrap option, which must name the opening function for its calls to arrive
 * here.
 */
#include "faults/injection.h"

#include <cstdlib>
#include <new>

#include "win32/com_object.h"

namespace {

// Holds one fault at a time: a second would replace the first, and the end of either leaves none.
Fault* activeFault = nullptr;
std::u16string_view unreadableName;
std::atomic<size_t> liveAllocations = 0;

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
// "/tmp/a.htm" gives "a.htm".
std::u16string_view NameOf(std::u16string_view path) {
    return path.substr(path.rfind('/') + 1);
}

void* Allocate(size_t size) noexcept {
    void* block = Fault::Strikes(FaultKind::Allocation) ? nullptr : std::malloc(size);
    // Only blocks really handed out are counted, and Free skips null likewise, so the count
    // returns to its old value once all are deleted.
    liveAllocations += block != nullptr;
    return block;
}

void* AllocateOrThrow(size_t size) {
    void* block = Allocate(size);
    return block ? block : throw std::bad_alloc();
}

void Free(void* block) noexcept {
    liveAllocations -= block != nullptr;
    std::free(block);
}

class FaultyStream : public Implements<IStream> {
public:
    FaultyStream(IStream& stream, std::u16string_view file) : stream_(&stream), file_(file) {}

    // As in the methods below, a struck call never reaches the inner stream, whose position stays
    // where it was.
    HRESULT Read(void* bytes, ULONG count, ULONG* read) override {
        return Fails() ? STG_E_READFAULT : stream_->Read(bytes, count, read);
    }
    HRESULT Write(const void* bytes, ULONG count, ULONG* written) override {
        return Fails() ? STG_E_WRITEFAULT : stream_->Write(bytes, count, written);
    }
    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override {
        return Fails() ? STG_E_SEEKERROR : stream_->Seek(offset, origin, position);
    }
    HRESULT Stat(STATSTG* status) override { return Fails() ? STG_E_READFAULT : stream_->Stat(status); }

private:
    bool Fails() const { return Fault::Strikes(FaultKind::StreamCall, file_); }

    KComPtr<IStream> stream_;
    // A copy of its own, as the stream can outlive the path it was opened with.
    std::u16string file_;
};

}  // namespace

Fault::Fault(FaultKind kind, size_t callsBefore) : kind_(kind), callsBefore_(callsBefore) {
    activeFault = this;
}

Fault::~Fault() {
    activeFault = nullptr;
}

bool Fault::Strikes(FaultKind kind, std::u16string_view file) {
    if (!activeFault)
        return false;
    // Only a helper fault tells threads apart. Under a plain allocation fault the calls of all
    // threads count together.
    if (activeFault->kind_ == FaultKind::HelperAllocation && kind == FaultKind::Allocation &&
        std::this_thread::get_id() != activeFault->maker_)
        kind = FaultKind::HelperAllocation;
    // The kind is compared first, so calls of another kind do not move the count. With callsBefore
    // 2 the third call finds 2, strikes and leaves 3. The increment is atomic, so just one thread
    // can draw that number.
    if (activeFault->kind_ != kind || activeFault->calls_++ != activeFault->callsBefore_)
        return false;
    // Copying a long name allocates and so enters Strikes again, which answers false because a
    // named file comes only with a stream call fault.
    activeFault->file_ = file;
    return true;
}

UnreadableFile::UnreadableFile(std::u16string_view path) {
    unreadableName = NameOf(path);
}

UnreadableFile::~UnreadableFile() {
    unreadableName = {};
}

KComPtr<IStream> WithFaults(IStream& stream, std::u16string_view file) {
    return MakeComObject<FaultyStream>(stream, file);
}

size_t LiveAllocations() {
    return liveAllocations;
}

OV_API HRESULT __real__XCreateStreamOnFile(const char16_t* path, DWORD mode, IStream** stream);

OV_API HRESULT __wrap__XCreateStreamOnFile(const char16_t* path, DWORD mode, IStream** stream) {
    *stream = nullptr;
    // Strikes comes first, so an opening is counted even when the name is refused anyway.
    if (Fault::Strikes(FaultKind::StreamCall, path) || (!(mode & STGM_WRITE) && NameOf(path) == unreadableName))
        return STG_E_ACCESSDENIED;
    KComPtr<IStream> file;
    const HRESULT opened = __real__XCreateStreamOnFile(path, mode, file.Put());
    if (file)
        *stream = WithFaults(*file, path).Detach();
    return opened;
}

// Each of the thousands of runs frees little, and takes half the time when it can use that memory again.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=8";
}

// Every form is replaced, since a sanitizer brings its own of each.

void* operator new(size_t size) {
    return AllocateOrThrow(size);
}

void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}

// The nothrow forms answer null where the others throw, so a fault here tests the caller's null
// check.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    Free(block);
}

void operator delete[](void* block) noexcept {
    Free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept {
    Free(block);
}

void operator delete[](void* block, size_t /*size*/) noexcept {
    Free(block);
}
