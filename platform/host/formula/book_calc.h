/*
 * Declares how to get a book's calculation interface without exposing its class.
 */
#pragma once

#include "host/object.h"
#include "ov/book.h"

namespace host {

class Workbook;

KComPtr<IKBookCalc> MakeBookCalc(Workbook& book);

}  // namespace host
