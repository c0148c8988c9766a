/*
 * Sets the kind to error even when the literal has no code, leaving the text then as it was.
 */
#include "import/cells/declared_value.h"

#include "import/model/css_text.h"

void DeclaredValue::ReadError(const WsString& value) {
    kind = SsValueKind::Error;
    if (const std::optional<int> code = ErrorLiteralToCode(value))
        text = IntegerToText(*code);
}
