#pragma once

#include <array>
#include <string>
#include <string_view>

#include "nvo/transfer.h"

using Md5Digest = std::array<uint8_t, 16>;

OV_API void _XMakeMD5(std::string_view bytes, Md5Digest& digest);

// Fetches a resource into the user's private cache folder, under the temporary folder, and gives the file's path. The
// file is named by the address, and stays until the address is fetched again. A failure leaves no new file.
OV_API bool _XUrlDownloadToCacheFile(const UrlRequest& request, std::u16string& path);
