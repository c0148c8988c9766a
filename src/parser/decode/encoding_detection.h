#pragma once

// Which code page a page is in. The runtime's _XGuessEncoding decides; this chooses what it gets to see.

#include "base/text/text.h"
#include "win32/stream.h"

// The code page of the whole stream, which is left at its start. Throws vy_exception when the stream fails.
// `saysNothing`, when given, learns whether the page is ASCII that declares no charset, and so only read as UTF-8.
UINT DetectCodePage(IStream& stream, bool* saysNothing = nullptr);

// The runtime's guess when it can be trusted, else the code page that the user's own pages are likely to be in: CP_ACP,
// or Shift_JIS for a user who works in Japanese.
UINT GuessCodePage(std::string_view sample, int32_t* score = nullptr);

// The runtime's guess from the next bytes of a stream, or the first of a file; 0 when they cannot be read.
UINT GuessStreamEncoding(IStream& stream, int32_t* score, uint32_t maxBytes);
UINT GuessFileEncoding(WStringView path, int32_t* score, uint32_t maxBytes);

// True when the text has bytes outside ASCII, and more than 95 % of them form two- and three-byte UTF-8 sequences.
bool IsLikelyUtf8(std::string_view text);
