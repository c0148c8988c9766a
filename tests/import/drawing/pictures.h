#pragma once

#include <string>

// The start of a GIF file, which is all that the import looks at.
inline std::string Gif(char width, char height) {
    return std::string("GIF89a") + width + '\0' + height + '\0' + std::string(4, '\0');
}
