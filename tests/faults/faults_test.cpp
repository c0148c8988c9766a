// Whichever allocation or stream call fails, a job either reports failure or gives the whole result, and leaves
// nothing behind that a later one could notice.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "base/objects/object_base.h"
#include "base/objects/page_store.h"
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

// The threads that an import starts of its own only make it faster: whichever of their allocations fails, the job
// gives the whole result, and the page store starts its thread for the next large tree.
void ExpectHelpersToFailCleanly(const Job& job) {
    const std::string expected = ResultOf(job);
    ASSERT_NE(expected, "failure");
    for (size_t n = 0;; ++n) {
        const size_t allocationsBefore = LiveAllocations();
        std::optional<Fault> fault(std::in_place, FaultKind::HelperAllocation, n);
        const bool isWhole = ResultOf(job) == expected;
        const bool wasStruck = fault->HasStruck();
        fault.reset();
        EXPECT_TRUE(isWhole) << "a wrong answer at helper allocation " << n;
        EXPECT_EQ(LiveAllocations(), allocationsBefore) << "at helper allocation " << n;
        if (!wasStruck) {
            EXPECT_GT(n, 0u) << "no helper allocation was seen";
            break;
        }
    }
}

// True when a RegionsAhead gets regions touched ahead, as it does only while the store starts its thread.
bool RegionsComeAhead() {
    const page_store::RegionsAhead ahead;
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (page_store::RegionsReady() == 0) {
        if (std::chrono::steady_clock::now() > giveUpAt)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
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

// Past 2 MiB the lookahead parses the page beside the importer, which gives up on the cell that spans rows and
// columns, and the page store touches regions ahead while the document road builds the tree.
TEST_F(Faults, LargePageWithItsThreads) {
    const std::string large =
        folder_.Write("large.htm", "<html><body><table><tr><td>1</td><td rowspan=2 colspan=2>c</td></tr></table><!--" +
                                       std::string(2 * 1024 * 1024, ' ') + "--></body></html>");
    // A fault may send the import to the document road sooner or later, which the count of restarts tells.
    KComPtr<host::Workbook> book;
    const Job opening{[&] { return static_cast<bool>(book = ImportFile(large)); },
                      [&] { return JsonWithoutRestarts(*std::exchange(book, nullptr)); }};
    ExpectHelpersToFailCleanly(opening);
    ExpectSoundUnderFaults(opening);
    EXPECT_TRUE(RegionsComeAhead());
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
