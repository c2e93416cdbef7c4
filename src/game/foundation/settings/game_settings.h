#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/foundation/localization/localize.h"
#include "game/foundation/settings/language_manager.h"

namespace polvera {

/// One quality toggle of the settings panel, with the label that recommends its tier.
class SettingsQualityButtons : public Component {
public:
    Ref<Toggle> toggle;
    Ref<SceneObject> recommendedText_TR;
    /// The tier that the toggle stands for.
    int toggleIndex = 0;

    void ShowRecommendedText(bool value) {
        if (recommendedText_TR) recommendedText_TR->SetActive(value);
    }
};

/// The settings panel, which the menu and the races share. Choices wait in the panel until the player leaves it
/// through the back action, which saves them.
class GameSettings : public Component {
public:
    Ref<ToggleGroup> qualityToggleGroup;
    Ref<Label> kmText;
    Ref<Slider> musicVolumeSlider, effectVolumeSlider;
    /// Indexed by the unit setting.
    std::vector<std::string> kmMphNames;
    /// One picture for each control type, indexed by the control type.
    std::vector<Ref<SceneObject>> carControlGOList;
    int carControlInt = 0;
    int kmMphInt = 0;
    int qualityInt = 0;
    /// Decibels.
    float musicVolume = 0, effectVolume = 0;
    /// In tier order.
    std::vector<Ref<SettingsQualityButtons>> performanceToggles;
    /// The settings page itself, hidden while the language page shows.
    Ref<SceneObject> settingsPanel;
    /// The language page.
    Ref<LanguageManager> languageManager;
    /// The window's title, which names the page that shows.
    Ref<Localize> pageTitle;

    void ShowSettingsPanel();
    /// Hides the panel without saving.
    void CloseSettingsPanel() { object.SetActive(false); }
    void ShowLanguagePanel();
    /// Returns to the menu or to the pause page.
    void Close();
    void Save();

    void ChangeCarControlType();
    void ChangeQuality(int tier);
    void ChangeKmOrMph();
    /// From 0 to 1.
    void SetMusicVolume(float value);
    void SetEffectVolume(float value);
    void SetPrivacyPolicyConsentButton() {}

private:
    void OnCreate() override;
    void OnEnable() override { SetSavedStates(); }
    void SetSavedStates();
    void ShowCarControlPicture(int index);
    void ShowUnitName(int unit);
    void ShowTitle(const char* key);
};

}  // namespace polvera
