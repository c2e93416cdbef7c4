/*
 * Swaps looping tracks on one audio source between a quiet and a loud mixer snapshot. A request
 * stores its clip, moves to the quiet snapshot and starts a routine that waits out the fade, then
 * stops the old clip, sets the new one and fades it in. The ambiance variant chooses a clip and
 * mixer group, then takes the same path.
 */
#include "game/car/audio/music_players.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/car/audio/worlds.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void AudioObject_Music::PrepareTrack(AudioClipPtr clip) {
    if (!audioSource) return;
    audioSource->loop = true;
    // A request made during a fade drops the pending swap, so the newest clip wins and the full
    // wait starts again.
    FadeOut.Stop();
    audioclipToPlay = std::move(clip);
    Audio::Prepare(audioclipToPlay);
    FadeOutPublic();
}

void AudioObject_Music::FadeOutPublic() {
    minVolume_SnapShot.TransitionTo(fadeTime);
    FadeOut = StartRoutine(SwapAfterFade());
}

// The old track keeps its samples: they are a few megabytes, and making them again would lengthen every load.
Routine AudioObject_Music::SwapAfterFade() {
    co_yield Seconds(fadeTime);
    Stop();
    PlayMusic();
}

void AudioObject_Music::PlayMusic() {
    audioSource->SetClip(audioclipToPlay);
    FadeInTrack(fadeTime);
    Play();
}

void AudioObject_Ambiance::PlayMenuTrack() {
    if (audioSource) audioSource->output = menuOutputGroup;
    AudioObject_Music::PlayMenuTrack();
}

void AudioObject_Ambiance::PlayInGameTrack() {
    if (audioSource) PrepareTrack(GetInGameAmbianceClipToPlay());
}

// The first matching world wins; without a selected track or a match, the null result leads to
// silence. The caller must have checked audioSource.
AudioClipPtr AudioObject_Ambiance::GetInGameAmbianceClipToPlay() {
    const Track_SO* selected = GameManager::Instance->selectedTrack_SO;
    if (!selected) return nullptr;
    const auto table = Resources::Load<const Worlds_SO>(Worlds_SO::kPath);
    for (const World& world : table->worlds) {
        if (world.worldName != selected->track.worldName) continue;
        audioSource->output = world.ambianceOutputGroup;
        return world.ambianceClip;
    }
    Log::Error("No ambiance audio clip is slected for this world. Check Resources/Worlds");
    return nullptr;
}

}  // namespace polvera
