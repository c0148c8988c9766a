#pragma once

#include "mht/link_targets.h"

namespace mht {

// The decoded content of a page, an XML part or a style sheet, with every reference to another part pointed at that
// part's file. Text is never touched, and neither are hyperlinks, which must outlive the files.
// Throws E_OUTOFMEMORY when the content would grow beyond reason.
std::string RewritePartLinks(const Part& part, std::string content, LinkTargets& targets);

}  // namespace mht
