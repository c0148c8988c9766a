#pragma once

#include "host/application.h"

// Loads libovhtmrw.so from its place beside the command and binds its exports by name. Throws std::runtime_error.
// The library stays loaded, since an exception that it throws may outlive every object that could unload it.
host::FilterExports LoadPlugin();
