// Whichever allocation or stream call fails, a job either reports failure or gives the whole result, and leaves
// nothing behind that a later one could notice.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "base/objects/object_base.h"
#include "entry/streaming_import.h"
#include "faults/injection.h"
#include "host/save/copy_range.h"
#include "host/save/save_book.h"
#include "host/save/save_error.h"
#include "ovhtmrw/exceptions.h"
#include "support/both_roads.h"
#include "support/files.h"
#include "support/written_page.h"

namespace {

// `run` is the part in which faults strike, and answers whether it succeeded. `takeResult` gives what a successful run
// made, and frees it.
struct Job {
    std::function<bool()> run;
    std::function<std::string()> takeResult;
};

struct Outcome {
    bool wasStruck = false;
    bool isSound = true;
};

bool Succeeds(const Job& job) {
    try {
        return job.run();
    } catch (const std::bad_alloc&) {
    } catch (const host::Failure&) {
    } catch (const host::SaveError&) {
    } catch (const RudException&) {
    } catch (const vy_exception&) {
    }
    return false;
}

std::string ResultOf(const Job& job) {
    return Succeeds(job) ? job.takeResult() : "failure";
}

// A job may do without a style sheet, a picture or a sheet's file that cannot be read, but not with a part of one.
std::string ResultWithout(const Job& job, const std::u16string& file) {
    const UnreadableFile unreadable(file);
    return ResultOf(job);
}

Outcome RunWithFault(const Job& job, FaultKind kind, size_t callsBefore, const std::string& expected) {
    std::optional<Fault> fault(std::in_place, kind, callsBefore);
    const bool succeeded = Succeeds(job);
    const bool wasStruck = fault->HasStruck();
    const std::u16string file = fault->File();
    fault.reset();
    if (!succeeded)
        return {.wasStruck = wasStruck, .isSound = wasStruck};
    const std::string result = job.takeResult();
    return {.wasStruck = wasStruck, .isSound = result == expected || result == ResultWithout(job, file)};
}

void ExpectSoundUnderFaults(const Job& job) {
    // This run also builds the tables that last as long as the library.
    const std::string expected = ResultOf(job);
    ASSERT_NE(expected, "failure");
    const std::vector<std::string> descriptors = ListTree("/proc/self/fd");

    for (const FaultKind kind : {FaultKind::Allocation, FaultKind::StreamCall}) {
        const char* call = kind == FaultKind::Allocation ? "allocation " : "stream call ";
        for (size_t n = 0;; ++n) {
            const size_t allocationsBefore = LiveAllocations();
            const Outcome outcome = RunWithFault(job, kind, n, expected);
            const size_t leaked = LiveAllocations() - allocationsBefore;
            EXPECT_TRUE(outcome.isSound) << "a wrong answer at " << call << n;
            EXPECT_EQ(leaked, 0u) << "at " << call << n;
            ASSERT_EQ(GetObjectCount(), 0) << "at " << call << n;
            if (!outcome.wasStruck) {
                EXPECT_GT(n, 0u) << "no " << call << "was seen";
                break;
            }
        }
    }
    EXPECT_EQ(ListTree("/proc/self/fd"), descriptors);
}

class Faults : public testing::Test {
protected:
    using Open = std::function<KComPtr<host::Workbook>(const std::string&)>;

    Job Opening(const std::string& path, const Open& open = ImportFile) {
        return {[=, this] { return static_cast<bool>(book_ = open(path)); },
                [this] { return ToJson(*std::exchange(book_, nullptr)); }};
    }

    Job Writing(const std::function<void(IStream&)>& write) {
        const auto run = [=, this] {
            auto page = std::make_unique<MemoryPage>();
            write(*WithFaults(page->Stream()));
            page_ = std::move(page);
            return true;
        };
        return {run, [this] { return std::exchange(page_, nullptr)->Bytes(); }};
    }

    const ScratchFolder folder_;
    const std::string office_ = SourcePath("tests/faults/files/office.htm");
    const std::string plain_ = SourcePath("tests/faults/files/plain.htm");
    const std::string streamed_ = SourcePath("tests/faults/files/streamed.htm");
    const std::string frameset_ = SourcePath("tests/faults/files/frameset.htm");
    const std::string archive_ = SourcePath("tests/faults/files/archive.mht");

private:
    KComPtr<host::Workbook> book_;
    std::unique_ptr<MemoryPage> page_;
};

TEST_F(Faults, OfficePage) {
    ExpectSoundUnderFaults(Opening(office_));
}

TEST_F(Faults, PlainPage) {
    ExpectSoundUnderFaults(Opening(plain_));
}

TEST_F(Faults, Frameset) {
    ExpectSoundUnderFaults(Opening(frameset_));
}

TEST_F(Faults, StreamingRoad) {
    ExpectSoundUnderFaults(Opening(streamed_, [](const std::string& path) { return StreamFile(path); }));
}

TEST_F(Faults, Archive) {
    ExpectSoundUnderFaults(Opening(archive_));
}

TEST_F(Faults, Export) {
    const KComPtr<host::Workbook> book = ImportFile(office_);
    ExpectSoundUnderFaults(Writing([&](IStream& page) { host::SaveBook(LinkedFilter(), *book, page); }));
}

TEST_F(Faults, Copy) {
    const KComPtr<host::Workbook> book = ImportFile(office_);
    const host::Area range{.lastRow = 9, .lastColumn = 3};
    ExpectSoundUnderFaults(
        Writing([&](IStream& page) { host::CopyRange(LinkedFilter(), *book->Sheets().front(), range, page); }));
}

TEST_F(Faults, NoImportChangesALaterOne) {
    const std::string large = folder_.Write("large.htm", ReadFile(streamed_) + std::string(kStreamingThreshold, ' '));
    const std::string refused = folder_.Write("refused.htm", "<table><tr><td rowspan=999999 colspan=9999>");
    const std::string printed = folder_.Path("printed.json");
    for (const std::string& later : {office_, plain_, frameset_, archive_, large}) {
        // Only a new process is sure to have seen nothing.
        const std::string command = '\'' + BuildPath("bin/ovhost") + "' import '" + later + "' >'" + printed + '\'';
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (const std::string& earlier : {office_, plain_, frameset_, archive_, large, refused}) {
            EXPECT_EQ(ResultOf(Opening(earlier)) == "failure", earlier == refused);
            EXPECT_EQ(ResultOf(Opening(later)), ReadFile(printed)) << later << " after " << earlier;
        }
    }
}

}  // namespace
