/*
 * Chooses music and ambiance whenever a scene has loaded, and starts the engine of the player's
 * car, if there is one. The saved volumes are applied on the first frame. Effects play when others
 * call for them.
 */
#include "game/car/audio/audio_manager.h"

#include "engine/scene/scenes.h"
#include "game/car/audio/car_engine_sound_driver.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {
namespace {

CarEngineSoundDriver* FindPlayersEngine() {
    const SceneObject* car = FindWithTag("Player");
    return car ? car->Find<CarEngineSoundDriver>() : nullptr;
}

}  // namespace

void AudioManager::OnCreate() {
    // Only the object that is kept listens for scenes; a second listener would start each track
    // again.
    if (!KeepAsInstance()) return;
    Scenes::OnSceneLoaded().Add(this, [this](const std::string&, LoadMode) { SceneLoaded(); });
}

void AudioManager::OnFirstFrame() {
    SetMusicVolume(SaveManager::GetMusicVolume());
    SetEffectVolume(SaveManager::GetEffectVolume());
}

void AudioManager::SceneLoaded() {
    // The first scene gets neither music nor an engine start.
    if (GameManager::IsFirstScene()) return;
    if (GameManager::IsMenuScene()) {
        music->PlayMenuTrack();
        ambiance->PlayMenuTrack();
    } else {
        music->PlayInGameTrack();
        ambiance->PlayInGameTrack();
    }
    AudioOnUnpause();
}

void AudioManager::PurchaseSFX(CurrencyInGame currency) {
    // Money and gold share a sound, and any other currency gets the one for cards.
    const bool isMoney = currency == CurrencyInGame::Money || currency == CurrencyInGame::Gold;
    (isMoney ? purchaseWithMoney : purchaseWithCard)->Play();
}

Routine AudioManager::PlayTireEarnAudioCor() {
    PlayClaimButtonSFX();
    // Lets the claim sound lead by 0.6 seconds before the rim's sound joins in.
    co_yield Seconds(0.6f);
    PlayModificationSFX(Mods::Rim);
}

void AudioManager::AudioOnPause() {
    if (CarEngineSoundDriver* engine = FindPlayersEngine()) engine->PauseEngine();
}

void AudioManager::AudioOnUnpause() {
    if (CarEngineSoundDriver* engine = FindPlayersEngine()) engine->StartEngine();
}

}  // namespace polvera
