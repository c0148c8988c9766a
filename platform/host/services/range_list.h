/*
 * Makes a list of ranges, empty unless the caller supplies some.
 */
#pragma once

#include <vector>

#include "host/object.h"
#include "ov/range.h"

namespace host {

KComPtr<RangeList> MakeRangeList(std::vector<RangeRef> ranges = {});

}  // namespace host
