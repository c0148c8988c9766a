#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mht/mime_message.h"
#include "win32/types.h"

namespace mht {

// Bytes of an archive's headers as UTF-8: they are taken as they are when they are valid in it.
std::string HeaderTextToUtf8(std::string_view text, UINT codePage);

// The segments of a path with "." and ".." resolved; nothing when ".." climbs above the path's start.
std::optional<std::vector<std::string_view>> ResolveSegments(std::string_view path);

// Gives the parts of one archive paths that mirror their locations.
class PartNamer {
public:
    PartNamer(std::string archivePath, UINT codePage) : archivePath_(std::move(archivePath)), codePage_(codePage) {}

    // A path below the output folder, in UTF-8 and with escapes decoded, as the loaders will ask for it.
    // Nothing for a location that climbs out of the folder.
    std::optional<std::string> PartFilePath(const Part& part, size_t index) const;

private:
    std::string ArchiveFolder() const { return archivePath_.substr(0, archivePath_.rfind('/') + 1); }
    std::string RawLocation(const Part& part, size_t index) const;
    std::string MapLocationToFileName(std::string_view rawLocation) const;

    std::string archivePath_;
    UINT codePage_;
};

}  // namespace mht
