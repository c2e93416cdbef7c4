#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace polvera {

class DataNode;

inline namespace Verbanta {

struct LocalizationKey {
    std::string key;
    std::string textValue;
};

/// The texts of one language, by key.
class Language {
public:
    static Language FromData(const DataNode& file);

    /// With the language's code. For tools that edit texts: it is raised only while no game is running.
    static inline Event<const std::string&, const LocalizationKey&> OnKeySet;

    std::string languageName;
    /// Such as "en".
    std::string code;

    std::vector<LocalizationKey> Keys() const;
    /// Null when there is none.
    const LocalizationKey* GetLocalizationKey(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return keys.contains(key); }

    // A missing key gives the empty text.
    std::string GetText(std::string_view key) const;
    /// Turns each backslash and n into a line break, for later look-ups too.
    std::string GetText(std::string_view key, bool hasLineBreak);
    /// Puts the arguments in place of the "{}" marks, in order.
    std::string GetText(std::string_view key, std::span<const std::string> arguments) const;

    void SetKey(const std::string& key, const std::string& textValue);
    void RemoveKey(const std::string& key) { keys.erase(key); }
    /// Gives each of the two the other's keys, with empty texts.
    void Union(Language& language);

private:
    std::map<std::string, LocalizationKey, std::less<>> keys;
};

}  // namespace Verbanta
}  // namespace polvera
