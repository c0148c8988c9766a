#pragma once

#include "win32/types.h"

// Scores are 16.16 fixed-point numbers that measure doubt: a guess that scores more than this is not to be trusted.
inline constexpr int32_t kWorstTrustedEncodingScore = 0x3333;
inline constexpr int32_t kWorstEncodingScore = 0x10000;

// The code page of a text, from a sample that starts where the text does: a byte-order mark; else UTF-8 when the
// sample has multi-byte sequences and all are valid; else the declared charset; else the statistics of the bytes, or,
// for text too short for them, a double-byte code page in which the bytes are characters in common use. Undeclared
// ASCII is UTF-8. The score is the worst for an empty sample, which gives 0, and for bytes that neither the statistics
// nor a double-byte reading can place. `score` may be null.
OV_API UINT _XGuessEncoding(const char* first, const char* end, int32_t* score);
