#include "mht/part_names.h"

#include "base/io/paths.h"
#include "base/text/text.h"
#include "mht/transfer_decoding.h"

namespace mht {
namespace {

constexpr std::string_view kFolderPage = "index.htm";

bool IsWordCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c & 0x80;
}

// The text before its extension; empty when it has none.
std::string_view Stem(std::string_view text) {
    const size_t dot = text.rfind('.');
    const std::string_view extension = dot == text.npos ? "" : text.substr(dot + 1);
    const bool isExtension = !extension.empty() && std::all_of(extension.begin(), extension.end(), IsWordCharacter);
    return isExtension ? text.substr(0, dot) : "";
}

bool StartsWithName(std::string_view text) {
    text.remove_prefix(text.starts_with('/') || text.starts_with('|'));
    return !text.empty() && IsWordCharacter(text.front());
}

bool IsParentRelative(std::string_view stem) {
    for (size_t at = stem.find(".."); at != stem.npos; at = stem.find("..", at + 1)) {
        if (StartsWithName(stem.substr(at + 2)))
            return true;
    }
    return false;
}

// Where the first name of the text begins; 0 when it has none.
size_t StartOfPath(std::string_view stem) {
    for (size_t at = 0; at < stem.size(); ++at) {
        if (StartsWithName(stem.substr(at)))
            return at;
    }
    return 0;
}

std::string_view WithoutSchemeOrDrive(std::string_view location) {
    constexpr std::string_view kFileRoot = "file:///";
    location.remove_prefix(location.starts_with(kFileRoot) ? kFileRoot.size() : 0);
    const size_t slash = location.find('/');
    return IsRelativePath(location) || slash == location.npos ? location : location.substr(slash);
}

}  // namespace

std::string HeaderTextToUtf8(std::string_view text, UINT codePage) {
    if (ValidUtf8Length(text) == text.size())
        return std::string(text);
    const std::optional<WString> wide = MultiByteToWideChar(codePage == GetACP() ? CP_ACP : codePage, text);
    return WideToUtf8(wide ? *wide : LocalToWide(text));
}

std::optional<std::vector<std::string_view>> ResolveSegments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const std::string_view segment = path.substr(0, path.find_first_of("/\\"));
        path.remove_prefix(std::min(segment.size() + 1, path.size()));
        if (segment == "..") {
            if (segments.empty())
                return std::nullopt;
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
    }
    return segments;
}

std::optional<std::string> PartNamer::PartFilePath(const Part& part, size_t index) const {
    const std::string mapped = MapLocationToFileName(RawLocation(part, index));
    // Decoding comes first, since an escape may hide a separator or a dot.
    std::string location = HeaderTextToUtf8(UnescapeUrl(WithoutSchemeOrDrive(mapped)), codePage_);
    std::erase(location, '\0');
    std::optional<std::vector<std::string_view>> segments = ResolveSegments(location);
    if (!segments)
        return std::nullopt;
    if (segments->empty() || IsPathSeparator(location.back()))
        segments->push_back(kFolderPage);

    std::string path;
    for (const std::string_view segment : *segments)
        path.append(path.empty() ? "" : "/").append(segment);
    return path;
}

std::string PartNamer::RawLocation(const Part& part, size_t index) const {
    if (part.location.empty())
        return part.contentId.empty() ? archivePath_ + '_' + std::to_string(index) : ArchiveFolder() + part.contentId;
    std::string location = HeaderTextToUtf8(part.location, codePage_);
    std::erase(location, ':');
    return location;
}

std::string PartNamer::MapLocationToFileName(std::string_view rawLocation) const {
    std::string location = DecodeEncodedWords(rawLocation);
    location.resize(std::min(location.find_first_of("?#"), location.size()));
    NormalizeSlashes(location);
    const std::string_view stem = Stem(location);
    // The archive's own folders give "../" something to climb.
    return IsParentRelative(stem) ? ArchiveFolder() + location : location.substr(StartOfPath(stem));
}

}  // namespace mht
