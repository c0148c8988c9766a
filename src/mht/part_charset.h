#pragma once

#include "mht/mime_message.h"

namespace mht {

// The decoded content of a page, style sheet or XML part in a form that its reader cannot take for another charset.
// A part whose content type names a charset, and whose text has no byte-order mark and names none itself, is turned
// into UTF-8 behind a byte-order mark; any other content is answered as it is.
std::string WithPartCharset(const Part& part, std::string content);

}  // namespace mht
