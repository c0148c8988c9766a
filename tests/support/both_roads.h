#pragma once

// Holds the streaming road to its promise: the workbook of the document road, or nothing.

#include <atomic>
#include <string>

#include "support/import.h"

// The file by the streaming road, whatever its size; null when the road gives up.
KComPtr<host::Workbook> StreamFile(const std::string& path, const std::atomic<bool>* lookaheadGivesUp = nullptr);

// The values, formulas and merges of every sheet that has any, one to a line.
std::string ContentOf(const host::Workbook& book);

// What `ovhost import` prints, less the count of restarts, which tells the roads apart.
std::string JsonWithoutRestarts(const host::Workbook& book);

// The page with a comment that takes it past the size from which pages are streamed.
std::string PaddedPastStreamingThreshold(std::string_view page);
