#pragma once

#include "win32/stream.h"

// Gives a stream of the page's text in UTF-8, at its start: the page itself when it already is UTF-8, else a stream in
// memory that begins with a byte-order mark. Throws nothing; `utf8` is left alone on failure.
// `codePage`, when given, learns the code page that the page was read in, or 0 when the page gave no sign of one: the
// files it links may then be in any.
HRESULT ConvertStreamToUtf8(IStream* page, IStream** utf8, UINT* codePage = nullptr);
