/*
 * Lets the player pick a language with toggles and applies it on confirmation. OnEnable starts
 * with the pick equal to the language in use. A toggle then changes tempLang, and
 * DealWithNextButton derives langSelectState and the confirm caption from isFirstTime and the two
 * codes. SaveLanguageAndExit acts on that stored state, so it has to be worked out again whenever
 * the pick changes.
 */
#include "game/foundation/settings/language_manager.h"

#include "game/car/audio/audio_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localize.h"
#include "game/foundation/settings/game_settings.h"
#include "platform/stores.h"

namespace polvera {
namespace {

constexpr char kLanguageSetKey[] = "isLanguageSet";

// The page is also opened where the game's managers are not all present.
AudioManager* Sounds() {
    return AudioManager::Instance.Get();
}

}  // namespace

void LanguageConfirmButton::SetButtonText(const std::string& langCode, const std::string& text) {
    LocalizationManager& hub = LocalizationManager::Instance();
    Language* language = hub.GetLanguage(langCode);
    // A code without a language falls back to the start language, so the caption is still looked
    // up in a real one.
    if (!language) language = hub.GetLanguage(hub.StartLanguage());
    if (okText) okText->text = hub.GetLocalizedText(text, language);
}

void LanguageManager::OnEnable() {
    const Language* current = LocalizationManager::Instance().CurrentLanguage();
    currentLang = tempLang = current ? current->code : std::string();
    for (const auto& [code, toggle] : togglesAndLangsDict) {
        // The silent setter keeps this reset from coming back through LanguageButtonSelected as if
        // the player had picked something.
        if (toggle) toggle->SetOnWithoutNotify(false);
    }
    if (const auto found = togglesAndLangsDict.find(currentLang); found != togglesAndLangsDict.end() && found->second)
        found->second->SetOnWithoutNotify(true);
    DealWithNextButton();
}

void LanguageManager::DealWithNextButton() {
    std::string caption;
    // The first run is tested before the codes. Both are equal when the page opens, which would
    // otherwise give "OK" and a back button.
    if (isFirstTime) {
        langSelectState = LangSelectState::FirstTime;
        caption = "NEXT";
    } else if (currentLang == tempLang) {
        langSelectState = LangSelectState::SameSelectedLang;
        caption = "OK";
    } else {
        langSelectState = LangSelectState::DifferentSelectedLang;
        caption = "CONFIRM_AND_RESTART";
    }
    if (backButton) backButton->SetActive(!isFirstTime);
    if (confirmationButton) confirmationButton->SetButtonText(tempLang, caption);
}

void LanguageManager::LanguageButtonSelected(const std::string& value) {
    const auto found = togglesAndLangsDict.find(value);
    // A toggle that goes off may report its change too. Its IsOn is false by then, so it cannot
    // overwrite the pick.
    if (found == togglesAndLangsDict.end() || !found->second || !found->second->IsOn()) return;
    if (Sounds()) Sounds()->PlayToggleSFX();
    tempLang = value;
    DealWithNextButton();
}

void LanguageManager::SaveLanguageAndExit() {
    // The state was decided before this assignment, so going from "en" to "fr" still takes the
    // restart branch although both codes now read "fr". ChangeLangAndReload takes the new code
    // from currentLang.
    currentLang = tempLang;
    switch (langSelectState) {
        case LangSelectState::DifferentSelectedLang:
            ChangeLangAndReload();
            GameManager::Instance->ReloadLoadLevel();
            break;
        case LangSelectState::SameSelectedLang:
            if (gameSettings) gameSettings->ShowSettingsPanel();
            break;
        case LangSelectState::FirstTime:
            if (DeviceStore().GetInt(kLanguageSetKey) != 1) DeviceStore().SetInt(kLanguageSetKey, 1);
            ChangeLangAndReload();
            GameManager::Instance->LoadMainMenu();
            isFirstTime = false;
            break;
    }
}

void LanguageManager::ChangeLangAndReload() {
    if (Sounds()) Sounds()->PlayButtonSFX();
    LocalizationManager::Instance().ChangeLanguage(currentLang);
    // Inactive texts are included so that closed panels do not keep the old language.
    for (Localize* text : AllObjects().FindAllInChildren<Localize>(Inactive::Include))
        text->OnChangeLanguage(currentLang);
    object.SetActive(false);
    if (gameSettings) gameSettings->object.SetActive(false);
}

void LanguageManager::FirstRunSetLanguage() {
    if (!gameSettings) return;
    gameSettings->object.SetActive(true);
    // Set before the page is shown, because OnEnable picks the caption and hides the back button
    // by it.
    isFirstTime = true;
    gameSettings->ShowLanguagePanel();
    GameManager::Instance->ShowLoadingPanel(false);
}

void LanguageManager::BackButton_Action() {
    if (gameSettings) gameSettings->ShowSettingsPanel();
}

}  // namespace polvera
