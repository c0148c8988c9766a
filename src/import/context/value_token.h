#pragma once

#include "import/cells/cell_rules.h"
#include "import/context/exec_token_ptr.h"
#include "import/model/records/ss_cell.h"

// The token of a cell's value; none for an empty cell. A number or an error that cannot be read stays the text it is.
ExecTokenPtr ValueToken(SsValueKind kind, const WsString& text, bool quoted);
ExecTokenPtr ValueToken(SsValueKind kind, const WString& text, bool quoted);
