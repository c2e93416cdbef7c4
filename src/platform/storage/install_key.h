#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace polvera {

/// The secret made for each install, which enciphers and authenticates the obscured store's values.
class InstallKey {
public:
    /// Reads the key, or makes a new one when the file does not hold one.
    explicit InstallKey(std::filesystem::path file);

    /// Writes a new key out, keeping a damaged file aside. Throws when it cannot.
    void Save();

    /// The name is bound in, so that a value cannot be moved to another.
    std::string Seal(std::string_view name, std::string_view plain) const;
    /// Nothing unless this key sealed exactly these bytes under this name.
    std::optional<std::string> Unseal(std::string_view name, std::string_view sealed) const;

    /// 32 hexadecimal digits that tell this key from others and give nothing of it away.
    std::string Fingerprint() const;

private:
    std::filesystem::path file;
    std::array<unsigned char, 32> secret;
    bool isSaved = false;
};

}  // namespace polvera
