/*
 * Holds one language's texts in a map from key to entry and answers look-ups from it. FromData
 * fills the map from a data node; SetKey, RemoveKey and Union change it afterwards. The two longer
 * GetText overloads end in the plain one, so a missing key gives the empty text through all three.
 */
#include "game/foundation/localization/language.h"

#include "engine/core/data_node.h"
#include "engine/scene/stage.h"
#include "game/foundation/strings.h"

namespace polvera::Verbanta {

Language Language::FromData(const DataNode& file) {
    Language language;
    language.languageName = file["name"].As<std::string>();
    language.code = file["code"].As<std::string>();
    for (const auto& [key, text] : file["texts"].Members()) language.keys[key] = {key, text.As<std::string>()};
    return language;
}

std::vector<LocalizationKey> Language::Keys() const {
    const auto entries = std::views::values(keys);
    return {entries.begin(), entries.end()};
}

const LocalizationKey* Language::GetLocalizationKey(std::string_view key) const {
    const auto found = keys.find(key);
    return found == keys.end() ? nullptr : &found->second;
}

std::string Language::GetText(std::string_view key) const {
    const LocalizationKey* entry = GetLocalizationKey(key);
    return entry ? entry->textValue : "";
}

std::string Language::GetText(std::string_view key, bool hasLineBreak) {
    if (const auto found = keys.find(key); found != keys.end() && hasLineBreak) {
        found->second.textValue = Strings::ReplaceAll(found->second.textValue, "\\n", "\n");
    }
    return GetText(key);
}

std::string Language::GetText(std::string_view key, std::span<const std::string> arguments) const {
    std::string text = GetText(key);
    std::size_t at = 0;
    for (const std::string& argument : arguments) {
        at = text.find("{}", at);
        if (at == std::string::npos) break;
        text.replace(at, 2, argument);
        // Moves past the inserted text, so a "{}" inside an argument is not filled by the next
        // one. "{} of {}" with 3 and 10 becomes "3 of {}", then "3 of 10".
        at += argument.size();
    }
    return text;
}

void Language::SetKey(const std::string& key, const std::string& textValue) {
    // Listeners get a copy, which stays valid even if one of them removes the key.
    const LocalizationKey entry = keys[key] = {key, textValue};
    if (!Stage::Exists()) OnKeySet.Raise(code, entry);
}

void Language::Union(Language& language) {
    for (const auto& [from, to] : {std::pair(this, &language), std::pair(&language, this)}) {
        for (const LocalizationKey& entry : from->Keys()) {
            // SetKey overwrites, so the check is what keeps existing translations.
            if (!to->ContainsKey(entry.key)) to->SetKey(entry.key, "");
        }
    }
}

}  // namespace polvera::Verbanta
