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
    bool SkipsElements() const { return !open_.empty() && open_.back().skipsElements; }
    // True inside a section that stands in for the notes of cells, which a spreadsheet shows in a way of its own: its
    // text is no part of the page either.
    bool DropsText() const { return !open_.empty() && open_.back().dropsText; }

private:
    // For each open section, what it or one around it is for.
    struct Open {
        bool skipsElements = false;
        bool dropsText = false;
    };
    std::vector<Open> open_;
};

// What follows the first word of a section: "!vml" for "if !vml".
std::string_view SectionCondition(std::string_view text);
