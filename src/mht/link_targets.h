#pragma once

#include "frame/base/text/text_map.h"
#include "mht/mime_message.h"

namespace mht {

// Finds the unpacked file that a reference inside an archive means.
class LinkTargets {
public:
    explicit LinkTargets(UINT codePage) : codePage_(codePage) {}

    // Makes the part's location and its id lead to the file. The first part to claim a name keeps it.
    void Add(const Part& part, WStringView file);

    // The file as an address that needs no further escaping in markup or a style sheet; null when no part is meant.
    const std::string* Find(std::string_view reference, std::string_view base) const;

private:
    void AddName(std::string_view name, const std::string& address);
    const std::string* FindName(std::string_view name) const;

    UINT codePage_;
    TextMap<std::string, std::string> addresses_;
};

}  // namespace mht
