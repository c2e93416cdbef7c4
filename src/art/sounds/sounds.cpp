/*
 * Finds a sound by name and wraps its recipe in a clip that makes the samples later. MakeSound
 * tries effects, ambiances, songs, car sounds and the counter in turn, and the first match wins.
 * Each kind is brought to its own peak here, except songs and car sounds, which are passed on as
 * they come. SoundNames walks the same sources, so a new source belongs in both.
 */
#include "art/sounds/sounds.h"

#include "art/sounds/recipes.h"
#include "art/sounds/sequencer.h"
#include "art/sounds/timbres.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/assets.h"

namespace polvera::art {
namespace {

constexpr std::string_view kCounterName = "Counter";
constexpr float kCounterPeak = 0.3f;
constexpr float kAmbiancePeak = 0.7f;
constexpr std::pair<std::string_view, std::string_view> kSongFiles[] = {
    {"Music/menu", "music/menu.json"},
    {"Music/race", "music/race.json"},
};

// The length is given up front, since the samples do not exist yet. `make` runs later, so it must
// own whatever it uses.
template <typename Make>
AudioClipPtr LazyClip(double seconds, Make make) {
    return std::make_shared<AudioClip>(seconds, [make = std::move(make)] { return ToWaveform(make()); });
}

Stereo MakeEffect(const EffectRecipe& recipe) {
    // Full level for 85% of the length, then down to silence: a 0.6 s effect starts to fade at
    // 0.51 s, reverberation included.
    const Signal ending = Envelope({{0, 1}, {0.85f * recipe.seconds, 1}, {recipe.seconds, 0, Ease::InOutSine}});
    Signal dry = recipe.make();
    // Setting the peak to the drive first makes the distortion independent of how loud the recipe
    // came out.
    if (recipe.drive > 0) dry = SoftClipped(Normalized(std::move(dry), recipe.drive));
    Stereo sound = Reverberated(Panned(dry, 0), {.decay = 0.7f, .wet = recipe.room});
    // Comes last, because clipping, room and fade all change the level. A peak of -3 dB is a gain
    // of about 0.71.
    return Normalized({std::move(sound.left) * ending, std::move(sound.right) * ending}, DecibelsToGain(recipe.peak));
}

// The file is read at once, so a faulty song fails here and not during playback. Only the
// synthesis waits.
AudioClipPtr SongClip(std::string_view file) {
    Song song = Assets::ReadData(file).As<Song>();
    // Must be taken before the song is moved into the closure.
    const double seconds = song.Seconds();
    return LazyClip(seconds, [song = std::move(song)] { return PlaySong(song); });
}

}  // namespace

AudioClipPtr MakeSound(std::string_view name) {
    for (const auto& effects : {InterfaceEffects(), WorkshopEffects()}) {
        for (const EffectRecipe& effect : effects) {
            if (effect.name == name) return LazyClip(effect.seconds, [effect] { return MakeEffect(effect); });
        }
    }
    for (const AmbianceRecipe& place : Ambiances()) {
        if (place.name == name)
            return LazyClip(kAmbianceSeconds, [place] { return Normalized(place.make(), kAmbiancePeak); });
    }
    for (const auto& [song, file] : kSongFiles) {
        if (song == name) return SongClip(file);
    }
    if (AudioClipPtr clip = CarSound(name)) return clip;
    if (name == kCounterName) return LazyClip(kCounterSeconds, [] { return Normalized(CounterLoop(), kCounterPeak); });
    return nullptr;
}

std::vector<std::string_view> SoundNames() {
    std::vector<std::string_view> names{kCounterName};
    for (const auto& effects : {InterfaceEffects(), WorkshopEffects()}) {
        for (const EffectRecipe& effect : effects) names.push_back(effect.name);
    }
    for (const AmbianceRecipe& place : Ambiances()) names.push_back(place.name);
    for (const auto& [song, file] : kSongFiles) names.push_back(song);
    for (std::string_view car : CarSoundNames()) names.push_back(car);
    return names;
}

}  // namespace polvera::art
