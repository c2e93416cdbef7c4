#pragma once

#include <memory>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/car/audio/audio_objects.h"
#include "game/car/audio/music_players.h"

namespace polvera {

/// Every sound but the car's: the music and ambiance of each scene, and the effects that others ask for by name.
class AudioManager : public Singleton<AudioManager> {
public:
    std::shared_ptr<AudioMixer> musicMixer;
    std::shared_ptr<AudioMixer> effectMixer;

    Ref<AudioObject_Music> music;
    Ref<AudioObject_Ambiance> ambiance;
    Ref<AudioObject_Single> button, toggle, claimButton, purchaseWithMoney, purchaseWithCard, unlockCar;
    Ref<AudioObject_Modify> modification;
    Ref<AudioObject_Looped> scoreCounter;
    Ref<AudioObject_Overlapped> scoreDetailCome;
    Ref<AudioObject_Single> raceSaretBeep1, raceSaretBeep2, popUpWarning, positiveFlag, negativeFlag, comeSound,
        futuristicWhoosh;
    std::vector<Ref<AudioObject_Single>> challengeStars;

    // The menus
    void PlayButtonSFX() { button->Play(); }
    void PlayToggleSFX() { toggle->Play(); }
    void PlayClaimButtonSFX() { claimButton->Play(); }
    void PlayWarning() { popUpWarning->Play(); }
    void PlayPurchaseWithMoneySFX() { purchaseWithMoney->Play(); }
    void PlayPurchaseWithCard() { purchaseWithCard->Play(); }
    void PurchaseSFX(CurrencyInGame currency);
    void PlayUnlockCar() { unlockCar->Play(); }
    void PlayModificationSFX(Mods mod) { modification->PlayModificationSFX(mod); }
    void PlayTireEarnSFX() { StartRoutine(PlayTireEarnAudioCor()); }
    Routine PlayTireEarnAudioCor();
    void Come() { comeSound->Play(); }
    void FuturisticWhoosh() { futuristicWhoosh->Play(); }

    // A race and its result
    /// The countdown, and the start.
    void PlayBeep1() { raceSaretBeep1->Play(); }
    void PlayBeep2() { raceSaretBeep2->Play(); }
    void PlayPositiveFlag() { positiveFlag->Play(); }
    void PlayNegativeFlag() { negativeFlag->Play(); }
    void PlayScoreDetailCome() { scoreDetailCome->Play(); }
    void PlayScoreCounter() { scoreCounter->PlayLooped(); }
    void StopScoreCounter() { scoreCounter->Stop(); }
    void ChallengeStar(int starIndex) { challengeStars.at(std::size_t(starIndex))->Play(); }

    void SetMusicVolume(float dB) { musicMixer->SetParameter("master", dB); }
    void SetEffectVolume(float dB) { effectMixer->SetParameter("master", dB); }
    void MuteAllSoundAndMusic() { AudioListener::SetVolume(0); }
    void UnmuteAllSoundAndMusic() { AudioListener::SetVolume(1); }
    /// These pause and start the engine of the player's car, if there is one.
    void AudioOnPause();
    void AudioOnUnpause();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void SceneLoaded();
};

}  // namespace polvera
