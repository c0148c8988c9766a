/*
 * Hashes a whole run of bytes with nettle in a single init, update and digest pass.
 */
#include <nettle/md5.h>

#include "nvo/download_cache.h"

static_assert(std::tuple_size_v<Md5Digest> == MD5_DIGEST_SIZE);

void _XMakeMD5(std::string_view bytes, Md5Digest& digest) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    md5_digest(&context, digest.size(), digest.data());
}
