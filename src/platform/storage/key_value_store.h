#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/store_file.h"

namespace polvera {

class InstallKey;

/// Small typed values that outlast the run. No trouble with the disk or the file throws: it is a warning in the log.
///
/// A value that cannot be deciphered, or is asked for as another type than it has, is damaged: the getter gives the
/// fallback, and the stored bytes are kept aside in the file when the key is next set or deleted.
class KeyValueStore {
public:
    /// With an install key, which must outlive the store, the values are enciphered.
    explicit KeyValueStore(std::filesystem::path path, InstallKey* installKey = nullptr);

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    /// False for a damaged value.
    bool Has(std::string_view key) const { return values.contains(key) && !IsDamaged(key); }
    /// Until the key is set or deleted. A wrong type is known only once a getter has met it.
    bool IsDamaged(std::string_view key) const { return damagedKeys.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes the changes since the last flush, all or none. If that fails they stay pending for the next.
    void Flush();
    bool IsDirty() const { return file.IsDirty(); }
    bool HasFlushFailed() const { return hasFlushFailed; }

private:
    using Value = std::variant<int, float, bool, std::string>;

    static std::string Encode(const Value& value);
    static std::optional<Value> Decode(std::string_view bytes);

    void Set(std::string_view key, Value value);
    template <typename T>
    T Get(std::string_view key, T fallback) const;
    void NoteDamage(std::string_view key, std::string_view problem) const;

    StoreFile file;
    InstallKey* installKey;
    std::map<std::string, Value, std::less<>> values;
    mutable std::set<std::string, std::less<>> damagedKeys;
    bool hasFlushFailed = false;
};

}  // namespace polvera
