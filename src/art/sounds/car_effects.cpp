#include "art/sounds/recipes.h"
#include "art/sounds/timbres.h"
#include "engine/audio/audio_mixer.h"

// What a car makes besides its engine. Mono, since each is heard from where it happens on the car.
namespace polvera::art {
namespace {

/// Seconds a loop is made longer by, to be faded across its beginning.
constexpr float kLoopOverlap = 0.25f;

/// Rubber: a squeal that wavers round a pitch, over the hiss of the tread.
Signal SkidSound(float seconds) {
    const Signal squeal = Tone(Wave::Sine, Wobble(1050, 35, 2.3f, seconds) + Wobble(0, 12, 7.1f, seconds), seconds);
    const Signal harmonic = Tone(Wave::Sine, Wobble(2100, 70, 2.3f, seconds), seconds, 0.25f);
    const Signal flutter = Wobble(0.8f, 0.2f, 5.3f, seconds);
    return (squeal * 0.5f + harmonic * 0.15f) * flutter + NoiseBand(1500, 2.5f, seconds, 7) * 0.35f +
           NoiseBand(3800, 1.2f, seconds, 8) * 0.12f;
}

/// Metal along a wall: a grinding roar with a screech on top, never quite steady.
Signal HardDragSound(float seconds) {
    const Signal grind =
        NoiseBand(Wobble(650, 120, 3.7f, seconds), 1.2f, seconds, 11) * Wobble(0.75f, 0.25f, 11, seconds);
    const Signal screech =
        NoiseBand(Wobble(2900, 300, 1.9f, seconds), 6, seconds, 12) * Wobble(0.5f, 0.5f, 2.9f, seconds);
    return grind * 0.7f + screech * 0.35f + NoiseBand(5200, 1, seconds, 13) * 0.12f;
}

/// Plastic and rubber scrubbing along something soft: low and dull.
Signal SoftDragSound(float seconds) {
    return Filtered(Hiss(NoiseColor::Brown, seconds, 21), Response::LowPass, 700) * Wobble(0.8f, 0.2f, 6.3f, seconds) +
           NoiseBand(Wobble(380, 60, 4.1f, seconds), 2, seconds, 22) * 0.3f;
}

Signal ScratchSound() {
    Signal sound = NoiseBand(Sweep(3400, 2300, 0.22f), 8, 0.25f, 31) * Swell(0.02f, 0.25f);
    Mix(sound, Clang(1900, 0.18f) * 0.35f + Tick(4500, 0.03f, 32) * 0.5f, 0);
    return sound;
}

Signal HardImpactSound() {
    Signal sound = Thump(140, 45, 0.35f) + NoiseBand(Sweep(1800, 500, 0.2f), 0.9f, 0.25f, 41) * Decay(0.25f) * 0.7f;
    Mix(sound, Clang(520, 0.4f) * 0.35f + Clang(1330, 0.25f) * 0.2f + Tick(3000, 0.05f, 42) * 0.6f, 0.005f);
    Mix(sound, Tick(2200, 0.04f, 43) * 0.4f + Tick(900, 0.06f, 44) * 0.4f, 0.05f);  // loose bits settling
    return sound;
}

Signal SoftImpactSound() {
    return Thump(95, 45, 0.28f) + NoiseBand(600, 0.8f, 0.2f, 51) * Decay(0.18f) * 0.5f + Tick(1400, 0.04f, 52) * 0.2f;
}

/// A turbo dumping its pressure: a falling hiss with the valve's flutter in it.
Signal BlowOffSound() {
    const Signal hiss = NoiseBand(Sweep(5200, 1700, 0.45f), 1.3f, 0.5f, 61) * Swell(0.025f, 0.5f);
    const Signal flutter = Tone(Wave::Sine, Sweep(34, 18, 0.5f), 0.5f) * Decay(0.5f) * 0.45f + 0.55f;
    return hiss * flutter + NoiseBand(900, 1, 0.3f, 62) * Swell(0.03f, 0.3f) * 0.3f;
}

struct CarSoundRecipe {
    std::string_view name;
    float seconds;
    /// Decibels.
    float peak;
    Signal (*make)();
    Signal (*makeLoop)(float seconds) = nullptr;
};

constexpr CarSoundRecipe kCarSounds[] = {
    {"Car/Skid", 2, -3, nullptr, SkidSound},          {"Car/Hard Drag", 2, -3, nullptr, HardDragSound},
    {"Car/Soft Drag", 2, -4, nullptr, SoftDragSound}, {"Car/Scratch", 0.25f, -4, ScratchSound},
    {"Car/Hard Impact", 0.45f, -1, HardImpactSound},  {"Car/Soft Impact", 0.3f, -2, SoftImpactSound},
    {"Car/Blow-off", 0.5f, -4, BlowOffSound},
};

Signal MakeCarSound(const CarSoundRecipe& recipe) {
    if (recipe.makeLoop) {
        Signal loop = Crossfaded(recipe.makeLoop(recipe.seconds + kLoopOverlap), recipe.seconds);
        return Normalized(std::move(loop), DecibelsToGain(recipe.peak));
    }
    const Signal ending = Envelope({{0, 1}, {0.85f * recipe.seconds, 1}, {recipe.seconds, 0, Ease::InOutSine}});
    return Normalized(recipe.make() * ending, DecibelsToGain(recipe.peak));
}

}  // namespace

AudioClipPtr CarSound(std::string_view name) {
    for (const CarSoundRecipe& recipe : kCarSounds) {
        if (recipe.name == name) {
            return std::make_shared<AudioClip>(recipe.seconds, [recipe] { return ToWaveform(MakeCarSound(recipe)); });
        }
    }
    return nullptr;
}

std::vector<std::string_view> CarSoundNames() {
    std::vector<std::string_view> names;
    for (const CarSoundRecipe& recipe : kCarSounds) names.push_back(recipe.name);
    return names;
}

}  // namespace polvera::art
