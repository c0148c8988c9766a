#pragma once

#include "win32/stream.h"

// Gives a stream of the page's text in UTF-8, at its start: the page itself when it already is UTF-8, else a stream in
// memory that begins with a byte-order mark. Throws nothing; `utf8` is left alone on failure.
// `codePage`, when given, learns the code page that the page was read in, or 0 when the page gave no sign of one: the
// files it links may then be in any.
HRESULT ConvertStreamToUtf8(IStream* page, IStream** utf8, UINT* codePage = nullptr);

// The same for a reader that reads the page once from its start, without decoding it all first: a page that is not
// UTF-8 is decoded as it is read, and a seek back decodes it again from the start. S_FALSE, and no stream, for a
// page in a code page that can only be decoded whole.
HRESULT OpenUtf8Stream(IStream* page, IStream** utf8);
