#pragma once

#include "import/drawing/shapes/stream/io_acceptor.h"
#include "win32/com_ptr.h"

struct KSsWriteContext;

// The acceptor of an element that holds the text of `context.textShape`; null for any other element. It checks the
// text's structure and marks the shape as having text, but does not keep the characters.
KComPtr<IIOAcceptor> CreateShapeTextAcceptor(uint32_t elementId, KSsWriteContext& context);
