/*
 * Keeps the list of loaded languages and answers a key with its text in the current one. The
 * current language is not cached: each look-up works it out again from the code in the device
 * store, then from the device's language, then from startLanguage. Look-ups end in TextIn, which
 * also records the keys it could not find. Label casing is a global switch that has to follow the
 * current language, so the methods that create the hub or change the stored choice set it again.
 */
#include "game/foundation/localization/localization_manager.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/ui/label.h"
#include "game/foundation/debug.h"
#include "game/foundation/strings.h"
#include "platform/device.h"
#include "platform/stores.h"

namespace polvera::Verbanta {
namespace {

PerRun<std::shared_ptr<LocalizationManager>> instance;

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"}, {"English", "en"},
    {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"}, {"German", "de"}, {"Greek", "el"},
    {"Hebrew", "he"}, {"Hindi", "hi"}, {"Hungarian", "hu"}, {"Icelandic", "is"}, {"Indonesian", "id"},
    {"Italian", "it"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"}, {"Lithuanian", "lt"}, {"Malay", "ms"},
    {"Norwegian", "no"}, {"Polish", "pl"}, {"Portuguese", "pt"}, {"Portuguese - BR", "ptbr"}, {"Romanian", "ro"},
    {"Russian", "ru"}, {"SerboCroatian", "sr"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"},
    {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
};
// clang-format on

void SetCasingFor(const Language* language) {
    // Turkish pairs "i" with a dotted capital, so the casing rule depends on the language. No
    // language at all turns it off.
    Label::SetTurkishCasing(language && language->code == "tr");
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    if (*instance) return **instance;
    *instance = Resources::TryLoad<LocalizationManager>(fmt::format("{}/LocalizationManager", ASSET_PATH));
    if (!*instance) *instance = std::make_shared<LocalizationManager>();
    // A choice stored in an earlier session raises no change event, so the casing has to be set
    // here.
    SetCasingFor((*instance)->CurrentLanguage());
    return **instance;
}

LocalizationManager LocalizationManager::Load() {
    const DataNode index = Assets::ReadData("languages/index.json");
    LocalizationManager hub;
    hub.startLanguage = index["startLanguage"].As<std::string>();
    hub.startWithDeviceLanguage = index["startWithDeviceLanguage"].As<bool>();
    // The order of the index becomes the order of the list, which decides ties in the
    // longest-translation search and which languages are neighbours in SynsLanguages.
    for (const auto& code : index["languages"].As<std::vector<std::string>>()) {
        const DataNode file = Assets::ReadData(fmt::format("languages/{}.json", code));
        hub.languages.push_back(std::make_shared<Language>(file.As<Language>()));
    }
    // StartLanguage falls back on this code, so it has to name a loaded language.
    if (!hub.GetLanguage(hub.startLanguage)) index["startLanguage"].Fail("is not among the languages");
    return hub;
}

// The list keeps ownership: the pointer is good only while the language stays in it. With
// duplicate codes the first one wins.
Language* LocalizationManager::GetLanguage(std::string_view code) const {
    const auto found = std::ranges::find(languages, code, &Language::code);
    return found == languages.end() ? nullptr : found->get();
}

Language* LocalizationManager::CurrentLanguage() const {
    // A stored code that is no longer in the list counts as no choice.
    Language* chosen = GetLanguage(DeviceStore().GetText(PREFS_LANGUAGE_CURRENT));
    return chosen ? chosen : GetLanguage(StartLanguage());
}

// With the device set to "German" the table gives "de", which is used only if
// startWithDeviceLanguage is on and "de" is loaded. Otherwise startLanguage is the answer.
std::string LocalizationManager::StartLanguage() const {
    const std::string_view deviceCode = LanguageNameToCode(Device::Get().systemLanguage);
    return startWithDeviceLanguage && GetLanguage(deviceCode) ? std::string(deviceCode) : startLanguage;
}

void LocalizationManager::ChangeLanguage(const std::string& code) {
    if (!GetLanguage(code)) return Log::Error("Verbanta: Can't change language. Language not exist.");
    // The order matters: CurrentLanguage reads the store, so the code is written first, and the
    // casing is set before listeners rewrite their labels.
    DeviceStore().SetText(PREFS_LANGUAGE_CURRENT, code);
    SetCasingFor(CurrentLanguage());
    OnChangeLanguage.Raise(code);
}

std::string_view LocalizationManager::LanguageNameToCode(std::string_view systemName) {
    for (const auto& [name, code] : kLanguageCodes) {
        if (name == systemName) return code;
    }
    return {};
}

// A string literal lands here and not in the bool overload, because that one accepts nothing but a
// real bool.
std::string LocalizationManager::GetLocalizedText(std::string_view key, std::string_view replaceValueForXX) {
    return Strings::ReplaceAll(GetLocalizedText(key), "XX", replaceValueForXX);
}

std::string LocalizationManager::GetLocalizedText(std::string_view key, std::span<const std::string> arguments) {
    Language* language = CurrentLanguage();
    // TextIn goes first because it covers a null language and records a missing key; only a text
    // that is not empty reaches the dereference.
    return TextIn(language, key, false).empty() ? "" : language->GetText(key, arguments);
}

Language* LocalizationManager::GetLanguageThatHasTheLongestTranslation(std::string_view key) const {
    // The first language is the answer when none but "en" has a text for the key.
    Language* chosen = languages.empty() ? nullptr : languages.front().get();
    std::ptrdiff_t best = 0;
    for (const auto& language : languages) {
        // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
        // skipped. "für" takes 4 bytes but counts as 3.
        const auto characters =
            std::ranges::count_if(language->GetText(key), [](char byte) { return (byte & 0xC0) != 0x80; });
        // On equal length the earlier language stays.
        if (language->code == "en" || characters <= best) continue;
        chosen = language.get();
        best = characters;
    }
    return chosen;
}

Language* LocalizationManager::LanguageFor(std::string_view key) const {
    Language* current = CurrentLanguage();
    return current && DebugModeControl::GetLongestTranslatedTexts() ? GetLanguageThatHasTheLongestTranslation(key)
                                                                    : current;
}

std::string LocalizationManager::TextIn(Language* language, std::string_view key, bool hasLineBreak) {
    // A key with an empty text, such as Union adds, counts as found and does not enter
    // missingKeys.
    if (language && language->ContainsKey(key)) return language->GetText(key, hasLineBreak);
    missingKeys.emplace(key);
    return {};
}

void LocalizationManager::AddLanguage(std::shared_ptr<Language> language) {
    // Compares pointers, not codes: only the very same object is turned away.
    if (std::ranges::find(languages, language) != languages.end()) return;
    languages.push_back(std::move(language));
    SynsLanguages();
    if (languages.size() == 1) OnChangeLanguage.Raise(languages.front()->code);
}

void LocalizationManager::SynsLanguages() {
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number on an empty
    // list.
    for (std::size_t i = 0; i + 1 < languages.size(); ++i) languages[i]->Union(*languages[i + 1]);
}

bool LocalizationManager::ContainsKey(std::string_view key) const {
    return std::ranges::any_of(languages, [key](const auto& language) { return language->ContainsKey(key); });
}

void LocalizationManager::SetKey(const std::string& key, const std::string& textValue) {
    // Each language gets the same text, in place of any translation it had.
    for (const auto& language : languages) language->SetKey(key, textValue);
}

void LocalizationManager::RemoveKey(const std::string& key) {
    for (const auto& language : languages) language->RemoveKey(key);
}

void LocalizationManager::RenameKey(const std::string& key, const std::string& newKey) {
    for (const auto& language : languages) {
        // Skipping a language that already has newKey protects that text, and also keeps the entry
        // when both names are equal, where the removal below would delete it.
        if (!language->ContainsKey(key) || language->ContainsKey(newKey)) continue;
        language->SetKey(newKey, language->GetText(key));
        language->RemoveKey(key);
    }
}

void LocalizationManager::CleanCurrentLanguage() {
    DeviceStore().Delete(PREFS_LANGUAGE_CURRENT);
    // With the stored choice gone, CurrentLanguage falls back to the start language, whose casing
    // may differ.
    SetCasingFor(Instance().CurrentLanguage());
}

}  // namespace polvera::Verbanta
