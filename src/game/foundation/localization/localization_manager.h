#pragma once

#include <set>

#include "game/foundation/localization/language.h"

namespace polvera {
inline namespace Verbanta {

/// Every text that the player reads, by key, in the chosen language.
class LocalizationManager {
public:
    static constexpr char ASSET_PATH[] = "Verbanta";
    static constexpr char PREFS_LANGUAGE_CURRENT[] = "settings.language.current";

    /// The resource "Verbanta/LocalizationManager", or an empty hub when there is none.
    static LocalizationManager& Instance();
    /// From assets/languages/.
    static LocalizationManager Load();

    /// With the new code.
    static inline Event<const std::string&> OnChangeLanguage;

    std::string startLanguage;
    bool startWithDeviceLanguage = false;
    /// Keys that were asked for and not found: what a translator still has to write.
    std::set<std::string, std::less<>> missingKeys;

    std::vector<std::shared_ptr<Language>> Languages() const { return languages; }
    /// These two answer with null when there is none.
    Language* GetLanguage(std::string_view code) const;
    Language* CurrentLanguage() const;
    /// The code to use until the player has chosen.
    std::string StartLanguage() const;
    void ChangeLanguage(const std::string& code);
    /// From a language's English name; empty for an unknown one.
    static std::string_view LanguageNameToCode(std::string_view systemName);

    // A missing key gives the empty text.
    std::string GetLocalizedText(std::string_view key) { return GetLocalizedText(key, false); }
    std::string GetLocalizedText(std::string_view key, std::same_as<bool> auto hasLineBreak) {
        return TextIn(LanguageFor(key), key, hasLineBreak);
    }
    std::string GetLocalizedText(std::string_view key, std::string_view replaceValueForXX);
    std::string GetLocalizedText(std::string_view key, std::span<const std::string> arguments);
    std::string GetLocalizedText(std::string_view key, Language* lang) { return TextIn(lang, key, true); }
    /// Leaves English out, unless no other language has the text.
    Language* GetLanguageThatHasTheLongestTranslation(std::string_view key) const;

    // Editing
    void AddLanguage(std::shared_ptr<Language> language);
    void RemoveLanguage(const std::shared_ptr<Language>& language) { std::erase(languages, language); }
    /// Gives neighbouring languages each other's keys.
    void SynsLanguages();
    bool ContainsKey(std::string_view key) const;
    void SetKey(const std::string& key, const std::string& textValue);
    void RemoveKey(const std::string& key);
    void RenameKey(const std::string& key, const std::string& newKey);
    /// Forgets the player's choice.
    static void CleanCurrentLanguage();

private:
    Language* LanguageFor(std::string_view key) const;
    std::string TextIn(Language* language, std::string_view key, bool hasLineBreak);

    std::vector<std::shared_ptr<Language>> languages;
};

/// Short for LocalizationManager::Instance().GetLocalizedText.
template <typename... Args>
std::string Localized(std::string_view key, Args&&... args) {
    return LocalizationManager::Instance().GetLocalizedText(key, std::forward<Args>(args)...);
}

}  // namespace Verbanta
}  // namespace polvera
