#pragma once

#include "game/car/audio/audio_objects.h"

namespace polvera {

/// Changes track by fading the old one out and then the new one in, even when they are the same.
class AudioObject_Music : public AudioObject_Base {
public:
    AudioClipPtr menuTrack;
    AudioClipPtr inGameTrack;
    MixerSnapshot maxVolume_SnapShot;
    MixerSnapshot minVolume_SnapShot;
    /// Seconds, each way.
    float fadeTime = 1;

    virtual void PlayMenuTrack() { PrepareTrack(menuTrack); }
    virtual void PlayInGameTrack() { PrepareTrack(inGameTrack); }
    void FadeInTrack(float time) { maxVolume_SnapShot.TransitionTo(time); }

protected:
    /// Makes the clip's samples, which takes a while: call it behind the loading panel. Null fades to silence.
    void PrepareTrack(AudioClipPtr clip);

private:
    void FadeOutPublic();
    Routine SwapAfterFade();
    void PlayMusic();

    AudioClipPtr audioclipToPlay;
    TaskHandle FadeOut;
};

/// In a race its track is that of the selected track's world.
class AudioObject_Ambiance : public AudioObject_Music {
public:
    MixerGroupPtr menuOutputGroup;

    void PlayMenuTrack() override;
    void PlayInGameTrack() override;

private:
    AudioClipPtr GetInGameAmbianceClipToPlay();
};

}  // namespace polvera
