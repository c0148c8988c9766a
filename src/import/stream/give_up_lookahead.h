#pragma once

#include <atomic>
#include <thread>

#include "base/names/name_tables.h"
#include "base/text/text.h"

// Reads a page on a thread of its own, ahead of the streaming importer, for what is certain to make the importer give
// up wherever it stands. A page that the importer gives up on late is then left at once: it is read again in full on
// the document road, and what the importer wrote before is discarded either way. The lookahead only parses; it calls
// nothing of the host, and shares with the importer only the flag that it sets, the name tables, which it holds and
// only reads, and the page store, which locks.
//
// The thread that makes a lookahead calls all of its members; its own thread runs Read, and only that. A failure on
// that thread, or a thread that the system does not give, leaves the importer to read on alone, as does a page in a
// code page that can only be decoded whole; a page in any other is decoded as it is read.
class GiveUpLookahead {
public:
    // Starts reading the file at `path`, where the system gives it a thread.
    explicit GiveUpLookahead(WStringView path);
    // Stops the reading, and waits for it.
    ~GiveUpLookahead();
    GiveUpLookahead(const GiveUpLookahead&) = delete;
    GiveUpLookahead& operator=(const GiveUpLookahead&) = delete;

    // Set once the page is known to make the importer give up.
    const std::atomic<bool>& GivesUp() const { return givesUp_; }
    // Waits until the page is read through, or known to make the importer give up, and answers which.
    bool Finish();
    // After Finish: whether the lookahead ended on a failure, or never started, and so found nothing.
    bool HasFailed() const { return failed_.load(std::memory_order_relaxed); }

private:
    void Read();

    WString path_;
    std::atomic<bool> givesUp_ = false;
    std::atomic<bool> stopped_ = false;
    std::atomic<bool> failed_ = false;
    // The parser looks names up in the tables of the library call, which a call nested in the import would free.
    NameTablesHold names_;
    std::thread reader_;
};
