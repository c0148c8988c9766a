#pragma once

#include <string_view>
#include <vector>

// Follows the marked sections of an Office page, <![if ...]> to <![endif]>. Some hold markup that is only meant for
// browsers, such as the picture of a drawing.
class SectionStack {
public:
    // `text` is what stands between the brackets.
    void HandleSection(std::string_view text);

    // True inside a section for browsers.
    bool SkipsElements() const { return !skips_.empty() && skips_.back(); }

private:
    // For each open section, whether it or one around it is for browsers.
    std::vector<bool> skips_;
};

// What follows the first word of a section: "!vml" for "if !vml".
std::string_view SectionCondition(std::string_view text);
