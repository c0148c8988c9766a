#pragma once

#include "import/context/exec_token_ptr.h"
#include "import/model/records/ss_cell.h"

// What pages put into a cell that is meant to be empty.
inline constexpr WStringView kIdeographicSpace = u"\u3000";

// The token of a cell's value; none for an empty cell. A number or an error that cannot be read stays the text it is.
ExecTokenPtr ValueToken(SsValueKind kind, const WsString& text, bool quoted);
ExecTokenPtr ValueToken(SsValueKind kind, const WString& text, bool quoted);
