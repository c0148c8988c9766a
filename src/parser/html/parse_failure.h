#pragma once

// A parse throws one of these as an int. Whatever else the receiver throws passes through.

// The stream failed, or the tree is not sound.
inline constexpr int kHtmlParseFailed = 1;
inline constexpr int kHtmlParseOutOfMemory = 2;
