/*
 * Hashes the bytes in one OpenSSL call and returns the raw digest.
 */
#include "engine/io/Sha256.h"

#include <openssl/sha.h>

std::array<std::uint8_t, 32> Sha256(std::string_view bytes) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}
