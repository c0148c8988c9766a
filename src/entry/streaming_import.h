#pragma once

#include <atomic>

#include "ov/importer.h"
#include "ovhtmrw/filter.h"

// A file larger than this goes to the streaming road first.
inline constexpr uint64_t kStreamingThreshold = 512 * 1024;

// Fails, with the importer's book as empty as before, for a small file and when the streaming importer gives up.
HRESULT TryStreamingImport(const char16_t* path, IKBookImporter& importer);

// The same for a source of any size; `lookaheadGivesUp` as for KHtmlDispath::WatchLookahead.
HRESULT RunStreamingImport(const FilterMedium& source, IKBookImporter& importer,
                           const std::atomic<bool>* lookaheadGivesUp = nullptr);
