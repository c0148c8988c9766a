#pragma once

#include "base/text/text.h"

// What a comment is to Office: <!--[if gte mso 9]> ... <![endif]--> holds markup that browsers must not see.
struct ConditionalComment {
    enum class Kind {
        // An ordinary comment.
        Plain,
        // Meant for a later version of the dialect.
        Unsupported,
        Xml,
        Html,
        Vml,
    };

    Kind kind = Kind::Plain;
    // Points into the comment.
    WStringView content;
};

// Without `readsVml` the comments that hold drawings are plain ones.
ConditionalComment ParseConditionalComment(WStringView comment, bool readsVml);
