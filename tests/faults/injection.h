#pragma once

// Makes one allocation or one stream call of the program fail.

#include <atomic>
#include <string>
#include <thread>

#include "win32/com_ptr.h"
#include "win32/stream.h"

// To open a file counts as a stream call. A helper allocation is one on any thread but the one that made the fault,
// such as the threads that an import starts of its own.
enum class FaultKind { Allocation, StreamCall, HelperAllocation };

// While it lives, the call of its kind that follows `callsBefore` others fails.
class Fault {
public:
    Fault(FaultKind kind, size_t callsBefore);
    Fault(const Fault&) = delete;
    ~Fault();

    // Counts a call, and answers whether it is the one to fail.
    static bool Strikes(FaultKind kind, std::u16string_view file = {});

    bool HasStruck() const { return calls_ > callsBefore_; }
    // The file whose stream failed, if any.
    const std::u16string& File() const { return file_; }

private:
    FaultKind kind_;
    size_t callsBefore_;
    std::thread::id maker_ = std::this_thread::get_id();
    // Counted across threads: the import reads ahead on one of its own.
    std::atomic<size_t> calls_ = 0;
    std::u16string file_;
};

// While it lives, no file of that name can be opened for reading, in whatever folder. It borrows the path.
class UnreadableFile {
public:
    explicit UnreadableFile(std::u16string_view path);
    UnreadableFile(const UnreadableFile&) = delete;
    ~UnreadableFile();
};

// The stream, open to faults as every file is that the filter opens.
KComPtr<IStream> WithFaults(IStream& stream, std::u16string_view file = {});

// The number of blocks from operator new that have not been deleted.
size_t LiveAllocations();
