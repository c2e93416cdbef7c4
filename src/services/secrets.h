#pragma once

#include <string>
#include <string_view>

namespace polvera::services {

/// Readies the cipher library; safe to call from any thread, any number of times.
void InitialiseSecrets();

/// A one-way hash, as hexadecimal text, of a secret that must not be stored as it is (device ids, session tickets).
/// The domain keeps hashes of different kinds of secret apart.
std::string HashOf(std::string_view domain, std::string_view secret);

/// 32 random bytes as 64 hexadecimal digits.
std::string NewSessionTicket();
bool IsSessionTicket(std::string_view text);
/// 8 random bytes as 16 upper-case hexadecimal digits.
std::string NewPlayerId();

/// Compares in a time that does not depend on where the texts differ.
bool SecretsMatch(std::string_view sent, std::string_view expected);

}  // namespace polvera::services
