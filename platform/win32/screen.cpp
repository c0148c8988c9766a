#include "win32/screen.h"
