/*
 * Chains digests: each add hashes the previous hex text and then the new bytes, so order counts,
 * and "ab" then "c" differs from "a" then "bc".
 */
#include "bake/Fingerprint.h"

#include <cstdint>

#include <md5.h>

namespace bake {

Fingerprint& Fingerprint::add(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    for (const std::string_view piece : {std::string_view(_hex), bytes}) {
        MD5Update(&context, reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
    }
    char digest[MD5_DIGEST_STRING_LENGTH];
    _hex = MD5End(&context, digest);
    return *this;
}

Fingerprint& Fingerprint::addFolder(const Path& folder) {
    for (const Path& path : listFiles(folder)) {
        // The relative name goes in too, so a renamed file changes the digest.
        add(path.lexically_relative(folder).string()).addFile(path);
    }
    return *this;
}

}  // namespace bake
