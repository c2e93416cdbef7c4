/*
 * Runs the settings panel between the player's controls and SaveManager. When the panel is enabled
 * its controls are set from the saved values; the change methods then alter only the panel's
 * members, except that volumes are also passed to the audio at once. Save writes the members back,
 * applies a changed quality tier to the running game and then tells the listeners. Audio and
 * managers may be absent, so they are checked before use.
 */
#include "game/foundation/settings/game_settings.h"

#include "game/car/audio/audio_manager.h"
#include "game/car/audio/volume_converter.h"
#include "game/car/rendering/quality_segment_manager.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "game/foundation/state/state_machine_base.h"

namespace polvera {
namespace {

// The panel is also opened where the game's managers are not all present.
AudioManager* Audio() {
    return AudioManager::Instance.Get();
}

int Next(int index, std::size_t count) {
    // Steps to the next choice and wraps round: with 3 choices 0, 1, 2 lead to 1, 2, 0. An empty
    // list gives 0.
    return count == 0 || index + 1 >= int(count) ? 0 : index + 1;
}

}  // namespace

void GameSettings::OnCreate() {
    carControlInt = SaveManager::GetCarControlSetting();
    qualityInt = SaveManager::GetQualitySettingSetting();
    kmMphInt = SaveManager::GetIsKm();
}

void GameSettings::SetSavedStates() {
    ShowCarControlPicture(SaveManager::GetCarControlSetting());
    qualityInt = SaveManager::GetQualitySettingSetting();
    for (int i = 0; i < int(performanceToggles.size()); ++i) {
        if (performanceToggles[i] && performanceToggles[i]->toggle) {
            // The position in the list is the tier. Setting without notifying keeps this refresh
            // from passing for a choice by the player.
            performanceToggles[i]->toggle->SetOnWithoutNotify(i == qualityInt);
        }
    }
    ShowUnitName(SaveManager::GetIsKm());
    musicVolume = SaveManager::GetMusicVolume();
    effectVolume = SaveManager::GetEffectVolume();
    // Volumes are stored in decibels while the sliders are linear, so they are converted here and
    // back in SetMusicVolume and SetEffectVolume.
    if (musicVolumeSlider) musicVolumeSlider->SetValueWithoutNotify(VolumeConverter::DecibelToLinear(musicVolume));
    if (effectVolumeSlider) effectVolumeSlider->SetValueWithoutNotify(VolumeConverter::DecibelToLinear(effectVolume));
}

void GameSettings::ShowCarControlPicture(int index) {
    for (int i = 0; i < int(carControlGOList.size()); ++i) {
        // An index outside the list hides all the pictures.
        if (carControlGOList[i]) carControlGOList[i]->SetActive(i == index);
    }
}

void GameSettings::ChangeCarControlType() {
    if (Audio()) Audio()->PlayToggleSFX();
    carControlInt = Next(carControlInt, carControlGOList.size());
    ShowCarControlPicture(carControlInt);
}

void GameSettings::ChangeQuality(int tier) {
    if (Audio()) Audio()->PlayToggleSFX();
    // Only noted here; the graphics change in Save.
    qualityInt = tier;
}

void GameSettings::ChangeKmOrMph() {
    if (Audio()) Audio()->PlayToggleSFX();
    kmMphInt = Next(kmMphInt, kmMphNames.size());
    ShowUnitName(kmMphInt);
}

void GameSettings::ShowUnitName(int unit) {
    // A unit without a name leaves the label as it was.
    if (kmText && unit >= 0 && unit < int(kmMphNames.size())) kmText->text = Localized(kmMphNames[unit]);
}

void GameSettings::SetMusicVolume(float value) {
    musicVolume = VolumeConverter::LinearToDecibel(value);
    if (Audio()) Audio()->SetMusicVolume(musicVolume);
}

void GameSettings::SetEffectVolume(float value) {
    effectVolume = VolumeConverter::LinearToDecibel(value);
    if (Audio()) Audio()->SetEffectVolume(effectVolume);
}

void GameSettings::Save() {
    // Applying a tier touches the whole picture, so it is done only for a real change.
    if (SaveManager::GetQualitySettingSetting() != qualityInt) {
        // Has to come before the manager's calls: SetResolution and SetTrackBasedQualitySettings
        // read the tier back from SaveManager.
        SaveManager::SaveQualitySetting(qualityInt);
        SaveManager::UserChangedQualitySettings();
        if (GameSettingsManager* manager = GameSettingsManager::Instance.Get()) {
            // The active settings change first, since the calls below copy their values into the
            // engine and the scene.
            manager->ChangeActiveGameQualitySettings(qualityInt);
            manager->SetQualitySettings();
            if (QualitySegmentManager* segments = QualitySegmentManager::Instance.Get())
                segments->DealWithQualitySegmentSettings();
            manager->SetResolution();
            manager->SetTrackBasedQualitySettings();
        }
    }
    if (SaveManager::GetIsKm() != kmMphInt) SaveManager::SaveIsKm(kmMphInt);
    if (SaveManager::GetCarControlSetting() != carControlInt) SaveManager::SaveCarControlSetting(carControlInt);
    SaveManager::SaveMusicVolume(musicVolume);
    SaveManager::SaveEffectVolume(effectVolume);
    // No control of the panel sets the engine's volume, so the stored one is left as it is.
    SaveManager::SaveAll();
    // Raised last, so that listeners who read SaveManager find the new values.
    EventManager::SettingsChanged();
}

void GameSettings::ShowSettingsPanel() {
    if (Audio()) Audio()->PlayButtonSFX();
    object.SetActive(true);
    if (settingsPanel) settingsPanel->SetActive(true);
    if (languageManager) languageManager->object.SetActive(false);
    // A localization key, not the text that shows.
    ShowTitle("SETTINGS");
}

void GameSettings::ShowTitle(const char* key) {
    if (!pageTitle) return;
    pageTitle->targetKey = key;
    // Changing targetKey alone does not alter the label, so the update has to follow it.
    pageTitle->UpdateLocalizeText();
}

void GameSettings::ShowLanguagePanel() {
    if (Audio()) Audio()->PlayButtonSFX();
    if (settingsPanel) settingsPanel->SetActive(false);
    if (languageManager) languageManager->object.SetActive(true);
    ShowTitle("LANGUAGE");
}

void GameSettings::Close() {
    if (Audio()) Audio()->PlayButtonSFX();
    if (SceneObject* canvas = FindWithTag("MenuCanvas2D")) {
        // Where the menu canvas has a state machine, hiding the panel is left to it, so that its
        // state and the screen agree. Elsewhere the panel hides itself.
        if (auto* stateMachine = canvas->Find<StateMachine_BASE>()) return stateMachine->ShowSettingsPanel(false);
    }
    CloseSettingsPanel();
}

}  // namespace polvera
