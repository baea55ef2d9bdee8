/*
 * Makes MD5 digests through OpenSSL and random identifiers from a seeded stream, both as
 * lower-case hexadecimal text.
 */
#include "platform/storage/digest.h"

#include <openssl/evp.h>

#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/core/run_state.h"
#include "platform/scene/engine.h"

namespace dentwell {
namespace {

struct GuidSource {
    // Inverting the seed gives a stream of its own that a repeated seed repeats.
    RandomStream stream{~Engine::Options().seed};
};

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw Error("MD5 is unavailable");
    std::string hex;
    for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string NewGuid() {
    RandomStream& stream = RunState<GuidSource>().stream;
    const std::uint64_t high = stream.Bits(), low = stream.Bits();
    // The fixed 4 marks a version 4 GUID, and the fourth group keeps 14 random bits under the
    // variant bits, so it starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffffffffffff);
}

}  // namespace dentwell
