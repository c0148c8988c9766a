#include "ov/application.h"
