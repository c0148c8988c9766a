#pragma once

#include <optional>
#include <string_view>

#include "win32/types.h"

// The double-byte code page (Shift_JIS, GBK, Korean or Big5) in which the bytes read best as characters in common use
// in its script. Nothing when no code page reads them all, or none reads at least three in four of them as characters
// in ordinary use: then they are more likely single-byte text.
//
// `isStrict` is for bytes that could as well be a few accented letters or signs between ASCII ones: a reading must then
// be of at least two different characters, all of them frequent in the script, none of them right behind an ASCII
// letter of its own.
std::optional<UINT> LikeliestDoubleByteReading(std::string_view text, bool isStrict);
