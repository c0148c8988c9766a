#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/report_page.h"

struct Cost {
    double seconds = 0;
    double megabytes = 0;
};

// The median time and peak memory of a command. Throws std::runtime_error when it fails.
Cost MeasureCommand(const std::vector<std::string>& command, int runs = 5);

// The yardstick: what xmllint needs only to parse the page into a tree.
Cost MeasureXmllint(const std::string& page);

// A folder for generated pages that lasts as long as the object.
class PageFolder {
public:
    PageFolder();
    PageFolder(const PageFolder&) = delete;
    ~PageFolder();

    std::string Path(const std::string& name) const { return folder_ / name; }

    // Writes the page on first use, and answers its path.
    std::string Page(PageKind kind, int rows) const;

private:
    std::filesystem::path folder_;
};
