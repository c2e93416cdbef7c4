/*
 * Makes random identifiers and hashes or compares secrets, using libsodium. Bytes, random or
 * hashed, pass through one hexadecimal helper, so callers handle plain text throughout. The random
 * helper readies the library itself before drawing.
 */
#include "services/secrets.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace polvera::services {
namespace {

constexpr std::size_t kTicketBytes = 32;
constexpr std::size_t kPlayerIdBytes = 8;

template <std::size_t N>
std::string Hex(const std::array<unsigned char, N>& bytes) {
    // One character extra, because sodium_bin2hex also writes a terminating zero, which pop_back
    // then removes. Three bytes need 7 characters and yield 6.
    std::string text(N * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

template <std::size_t N>
std::array<unsigned char, N> RandomBytes() {
    InitialiseSecrets();
    std::array<unsigned char, N> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

void InitialiseSecrets() {
    // sodium_init gives 1 when the library is already running, so only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("the cipher library could not start");
}

std::string HashOf(std::string_view domain, std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, hash.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(domain.data()), domain.size());
    // The zero byte marks where the domain ends; without it "ab" with "c" would hash the same as
    // "a" with "bc". A domain must not contain a zero byte itself.
    const unsigned char separator = 0;
    crypto_generichash_update(&state, &separator, 1);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    crypto_generichash_final(&state, hash.data(), hash.size());
    return Hex(hash);
}

std::string NewSessionTicket() {
    return Hex(RandomBytes<kTicketBytes>());
}

// Checks the form alone, 64 digits of either case, and not whether such a ticket was ever issued.
bool IsSessionTicket(std::string_view text) {
    return text.size() == kTicketBytes * 2 &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string NewPlayerId() {
    std::string id = Hex(RandomBytes<kPlayerIdBytes>());
    std::ranges::transform(id, id.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

bool SecretsMatch(std::string_view sent, std::string_view expected) {
    // Hashing first gives both sides one length, so that the comparison itself reveals nothing.
    const std::string a = HashOf("key", sent);
    const std::string b = HashOf("key", expected);
    // Both hashes have the same length, so a.size() covers b as well.
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace polvera::services
