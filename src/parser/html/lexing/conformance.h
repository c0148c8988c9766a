#pragma once

#include "parser/html/dictionary/versions.h"

namespace html {

// What the markup read so far says about the kind of HTML that the page is.
struct Conformance {
    // Proprietary markup is tolerated, so narrowing never takes those bits away.
    void Narrow(HtmlVersions allowed) { versions &= allowed | version::kProprietary; }
    void Exclude(HtmlVersions excluded) { versions &= ~excluded; }

    // The versions that allow all of it.
    HtmlVersions versions = version::kEvery | version::kProprietary;
    HtmlVersions declaredVersion = version::kUnknown;
    bool isXhtml = false;

    bool hasBadDocType = false;
    bool hasImageWithoutAlt = false;
    bool hasAreaWithoutAlt = false;
    bool hasTableWithoutSummary = false;
    bool hasIllegalUrlCharacter = false;
};

}  // namespace html
