#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/foundation/enums.h"

namespace polvera {

/// A rule for playing the sound source on its object. Without a source it does nothing.
class AudioObject_Base : public Component {
public:
    /// Ignored while the source plays.
    virtual void Play();
    void Stop();

protected:
    void OnCreate() override { SetAudioSource(); }
    virtual void SetAudioSource();

    Ref<AudioSource> audioSource;
};

class AudioObject_Single : public AudioObject_Base {};

/// A sound that goes on until it is stopped.
class AudioObject_Looped : public AudioObject_Base {
public:
    AudioClipPtr loopedClip;
    AudioClipPtr endClip;

    /// From the beginning, even while it plays.
    void PlayLooped();
    /// Follows the loop with the end clip, where Stop just cuts it off.
    void StopLooped();
};

/// Sounds as many times at once as its object has sources.
class AudioObject_Overlapped : public AudioObject_Base {
public:
    void Play() override;

private:
    void SetAudioSource() override;

    std::vector<Ref<AudioSource>> availableAudioSources;
};

/// A sound for each kind of modification.
class AudioObject_Modify : public AudioObject_Base {
public:
    std::map<Mods, AudioClipPtr> modAudioDict;

    /// Cuts off the sound of another kind.
    void PlayModificationSFX(Mods mod);
};

}  // namespace polvera
