#pragma once

#include "win32/stream.h"

// Gives a stream of the page's text in UTF-8, at its start: the page itself when it already is UTF-8, else a stream in
// memory that begins with a byte-order mark. Throws nothing; `utf8` is left alone on failure.
HRESULT ConvertStreamToUtf8(IStream* page, IStream** utf8);
