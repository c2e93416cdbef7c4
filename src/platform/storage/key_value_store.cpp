/*
 * Holds typed values in memory over a file of encoded, optionally enciphered rows. The constructor
 * decodes the rows once; after that getters read the map, while Set and Delete change both the map
 * and the file's rows, and Flush writes those out. Keys whose bytes or type proved wrong gather in
 * damagedKeys, which tells the next Set or Delete to keep the old bytes aside before changing the
 * row.
 */
#include "platform/storage/key_value_store.h"

#include <charconv>

#include "engine/core/log.h"
#include "platform/storage/install_key.h"

namespace polvera {
namespace {

/// An encoded value is the letter of its type, then the value as text. In the order of Value's alternatives.
constexpr std::string_view kTypeLetters = "ifbt";

// The whole text must be the number: "12x" gives nothing, and neither does a value too large for
// the type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path path, InstallKey* installKey)
    : file(std::move(path)), installKey(installKey) {
    for (const auto& [key, bytes] : file.GetRows()) {
        // A failed unsealing becomes an empty string, which Decode refuses, so both kinds of
        // failure end up as damage. An encoded value is never empty, since it has at least its
        // type letter.
        if (std::optional<Value> value = Decode(installKey ? installKey->Unseal(key, bytes).value_or("") : bytes)) {
            values.emplace(key, std::move(*value));
        } else {
            NoteDamage(key, "is damaged");
        }
    }
}

// Types must match exactly: asking for a float where an int is stored gives the fallback and marks
// the key as damaged, though the value stays in the map.
template <typename T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    NoteDamage(key, "has the wrong type");
    return fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    return Get(key, fallback);
}

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void KeyValueStore::Set(std::string_view keyView, Value value) {
    const std::string key(keyView);
    if (const auto old = values.find(key); old != values.end()) {
        // An unchanged value leaves the file alone, which matters with a key, as sealing again
        // would give new bytes. A damaged key goes on even if equal, so that its mark is cleared.
        if (old->second == value && !IsDamaged(key)) return;
        // A change of type counts as damage here, so the next step keeps the old bytes.
        if (old->second.index() != value.index()) NoteDamage(key, "has the wrong type");
    }
    // Must come before Put, while the row still holds the old bytes.
    if (damagedKeys.erase(key)) file.KeepAside(key);
    file.Put(key, installKey ? installKey->Seal(key, Encode(value)) : Encode(value));
    values.insert_or_assign(key, std::move(value));
}

void KeyValueStore::Delete(std::string_view keyView) {
    // The copy is needed because the view may point into the very row being erased, as it does
    // when called from DeleteAll.
    const std::string key(keyView);
    if (damagedKeys.erase(key)) file.KeepAside(key);
    file.Erase(key);
    values.erase(key);
}

// Goes by the file's rows and not by the map, since rows that could not be decoded are missing
// from the map.
void KeyValueStore::DeleteAll() {
    while (!file.GetRows().empty()) Delete(file.GetRows().begin()->first);
}

void KeyValueStore::Flush() {
    try {
        if (installKey) installKey->Save();  // first, or what is written could never be read
        file.Write();
        hasFlushFailed = false;
    } catch (const std::runtime_error& error) {
        // Warns at the first failure of a series; a later success arms the warning again.
        if (!hasFlushFailed) Log::Warning("{}: cannot be written: {}", file.Path().string(), error.what());
        hasFlushFailed = true;
    }
}

// Logs once for each key until Set or Delete clears the mark, so a getter called every frame does
// not flood the log.
void KeyValueStore::NoteDamage(std::string_view key, std::string_view problem) const {
    if (damagedKeys.emplace(key).second) Log::Warning("{}: \"{}\" {}", file.Path().string(), key, problem);
}

// The variant's index picks the letter, so 42 becomes "i42" and true becomes "btrue". Reordering
// Value's alternatives without kTypeLetters would mislabel stored values.
std::string KeyValueStore::Encode(const Value& value) {
    return std::visit([&](const auto& held) { return fmt::format("{}{}", kTypeLetters[value.index()], held); }, value);
}

std::optional<KeyValueStore::Value> KeyValueStore::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const std::string_view text = bytes.substr(1);
    switch (bytes.front()) {
        case 'i': return ParseNumber<int>(text);
        case 'f': return ParseNumber<float>(text);
        case 'b': return text == "true" || text == "false" ? std::optional<Value>(text == "true") : std::nullopt;
        // A lone "t" is a valid empty text, unlike empty bytes.
        case 't': return std::string(text);
        default: return std::nullopt;
    }
}

}  // namespace polvera
