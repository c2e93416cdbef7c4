#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace polvera {

class GameSettings;

/// The caption of the language page's confirm button, which reads in the language being picked.
class LanguageConfirmButton : public Component {
public:
    Ref<Label> okText;

    /// In the start language when no language has the code.
    void SetButtonText(const std::string& langCode, const std::string& text);
};

/// By language code.
using TogglesAndLangsDict = std::map<std::string, Ref<Toggle>, std::less<>>;

enum class LangSelectState { FirstTime = 0, SameSelectedLang = 1, DifferentSelectedLang = 2 };

/// The language page of the settings panel: a toggle for each language, a confirm button and a back button. On the
/// first run it has no back button and leads on to the main menu.
class LanguageManager : public Component {
public:
    /// In use when the page opened.
    std::string currentLang;
    /// Picked on the page.
    std::string tempLang;
    Ref<SceneObject> backButton;
    TogglesAndLangsDict togglesAndLangsDict;
    Ref<GameSettings> gameSettings;
    bool isFirstTime = false;
    Ref<LanguageConfirmButton> confirmationButton;
    LangSelectState langSelectState = LangSelectState::FirstTime;

    /// Asks a new player for a language before the main menu.
    void FirstRunSetLanguage();
    /// Back to the settings page.
    void BackButton_Action();
    /// A toggle's change: only switching one on picks its language.
    void LanguageButtonSelected(const std::string& value);
    /// The confirm button: a new language is stored and the scene reloads in it.
    void SaveLanguageAndExit();

private:
    void OnEnable() override;
    void DealWithNextButton();
    void ChangeLangAndReload();
};

}  // namespace polvera
