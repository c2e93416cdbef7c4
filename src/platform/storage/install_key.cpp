/*
 * Keeps a 32-byte secret and uses it to seal and unseal values with XChaCha20-Poly1305. The
 * constructor settles on a key in memory without touching the disk; Save has to succeed before
 * anything sealed with a new key is stored, or that data is lost with the process. The value's
 * name is authenticated along with it but not stored in the result, so the caller must present the
 * same name again.
 */
#include "platform/storage/install_key.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace polvera {
namespace {

// A sealed value is a random nonce, the cipher text and its tag.
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// 24 bytes of nonce and 16 of tag: a sealed value is 40 bytes longer than its plain text.
constexpr std::size_t kOverhead = kNonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// A missing file and an unreadable one look the same to the caller: both come back empty, which is
// never a key's length.
std::string ReadOrEmpty(const std::filesystem::path& file) {
    try {
        return ReadFile(file);
    } catch (const FatalError&) {
        return {};
    }
}

}  // namespace

InstallKey::InstallKey(std::filesystem::path keyFile) : file(std::move(keyFile)) {
    static_assert(sizeof secret == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    if (sodium_init() < 0) throw FatalError("the cipher library cannot start");

    const std::string stored = ReadOrEmpty(file);
    // Length is the sole test of a stored key. 31 or 33 bytes count as no key, and a new one is
    // drawn.
    isSaved = stored.size() == secret.size();
    if (isSaved) {
        std::ranges::copy(stored, secret.begin());
    } else {
        randombytes_buf(secret.data(), secret.size());
    }
}

void InstallKey::Save() {
    if (isSaved) return;
    std::filesystem::create_directories(file.parent_path());
    if (std::filesystem::exists(file)) {
        // The copy has to come before the write below, which replaces the file. If copying throws,
        // the old file is still in place.
        Log::Warning("{}: holds no key; kept as {}", file.string(), CopyAside(file).string());
    }
    WritePrivateFile(file, std::string(secret.begin(), secret.end()));
    isSaved = true;
}

std::string InstallKey::Seal(std::string_view name, std::string_view plain) const {
    std::string sealed(plain.size() + kOverhead, '\0');
    unsigned char* nonce = WritableBytes(sealed);
    // A fresh nonce for each call: reusing one under the same key would break the cipher. It also
    // makes equal values seal to different bytes.
    randombytes_buf(nonce, kNonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, Bytes(plain), plain.size(), Bytes(name),
                                               name.size(), nullptr, nonce, secret.data());
    return sealed;
}

std::optional<std::string> InstallKey::Unseal(std::string_view name, std::string_view sealed) const {
    // Without this check the subtraction below would wrap around for short input and ask for an
    // enormous string.
    if (sealed.size() < kOverhead) return std::nullopt;
    std::string plain(sealed.size() - kOverhead, '\0');
    const unsigned char* nonce = Bytes(sealed);
    // The cipher's input is what follows the nonce, tag included. For 45 sealed bytes that is 21:
    // 5 of text and 16 of tag.
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(WritableBytes(plain), nullptr, nullptr,
                                                                  nonce + kNonceSize, sealed.size() - kNonceSize,
                                                                  Bytes(name), name.size(), nonce, secret.data());
    return result == 0 ? std::optional(std::move(plain)) : std::nullopt;
}

// A 16-byte hash of the secret, printed as two digits a byte.
std::string InstallKey::Fingerprint() const {
    std::array<unsigned char, 16> digest;
    crypto_generichash(digest.data(), digest.size(), secret.data(), secret.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace polvera
