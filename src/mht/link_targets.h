#pragma once

#include "base/text/text_map.h"
#include "mht/mime_message.h"

namespace mht {

// Finds the unpacked file that a reference inside an archive means.
class LinkTargets {
public:
    LinkTargets(UINT codePage, size_t archiveBytes);

    // Makes the part's location and its id lead to the file. The first part to claim a name keeps it.
    void Add(const Part& part, WStringView file);

    // The file as an address that needs no further escaping in markup or a style sheet; null when no part is meant.
    const std::string* Find(std::string_view reference, std::string_view base);

private:
    void AddName(std::string_view name, const std::string& address);
    const std::string* FindKey(const std::string& key) const;
    const std::string* FindName(std::string_view name) const;

    UINT codePage_;
    TextMap<std::string, std::string> addresses_;
    // Archives come from file systems where case does not count, so a name may also match in lower case.
    TextMap<std::string, std::string> addressesByLowerCase_;
    // How many more bytes of bases may be joined to references.
    size_t joinBudget_;
};

}  // namespace mht
