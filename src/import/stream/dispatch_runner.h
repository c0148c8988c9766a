#pragma once

#include "import/stream/dispatcher.h"

// Runs the streaming importer over one page. The source, the factory, the importer and the lookahead's flag (see
// KHtmlDispath::WatchLookahead) stay the caller's.
class KHtmlDispathRunner {
public:
    KHtmlDispathRunner(const FilterMedium& source, IOVModuleCreateHelper& factory, IKBookImporter& importer,
                       const std::atomic<bool>* lookaheadGivesUp = nullptr)
        : source_(source), dispatcher_(importer, source, factory) {
        dispatcher_.WatchLookahead(lookaheadGivesUp);
    }

    // E_FAIL when the importer gave up; the host's book is then as empty as it was before.
    HRESULT Run();

private:
    void Parse(IStream& page);

    const FilterMedium& source_;
    KHtmlDispath dispatcher_;
};
