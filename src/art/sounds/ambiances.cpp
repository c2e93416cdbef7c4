/*
 * Renders the looping background sound of each place. A recipe fills a Soundscape with steady
 * layers, which are made to loop by themselves, and with events, which are placed in time and may
 * run past the end. HeardIn comes last: it gives the events their room, folds what overruns back
 * over the beginning and adds the steady layers. The small functions between the class and the
 * recipes make the sources that several places share.
 */
#include "art/sounds/recipes.h"
#include "art/sounds/timbres.h"

namespace polvera::art {
namespace {

/// A place's sound under construction: steady layers, and things that happen at a distance.
class Soundscape {
public:
    /// Noise round a frequency, unlike in each ear, that swells by `depth` (0..1) so many times in a loop.
    void AddWash(float frequency, float q, float gain, int swells = 0, float depth = 0) {
        // The extra second is what Crossfaded needs beyond the loop to blend over the beginning.
        constexpr float kWithOverlap = kAmbianceSeconds + 1;
        for (Signal* side : {&steady.left, &steady.right}) {
            // The seed moves on for each ear and each wash, so no two in a place share their noise
            // or the phase of their swell.
            const float phase = 0.13f * float(++seed);
            // A whole number of swells fits the loop, so the overlap is at the same point of its
            // swell as the beginning it is faded into.
            const Signal swell = Wobble(1, depth, float(swells) / kAmbianceSeconds, kWithOverlap, phase);
            // The pitch follows the swell by half: at a swell of 0.6, a wash of 600 Hz is centred
            // on 480.
            const Signal pitch = swell * (frequency / 2) + frequency / 2;
            const Signal noise = Filtered(Hiss(NoiseColor::Pink, kWithOverlap, seed), Response::BandPass, pitch, q);
            // Levelled before the swell is applied, so `gain` means the same whatever the filter
            // let through.
            Mix(*side, Crossfaded(Normalized(noise, 1) * swell, kAmbianceSeconds), 0, gain);
        }
    }

    /// Of whole hertz, so that it meets itself at the end of the loop.
    void AddHum(int frequency, float gain) {
        Mix(steady, Panned(Tone(Wave::Sine, float(frequency), kAmbianceSeconds), 0), 0, gain);
    }

    // Events stay dry and unwrapped until HeardIn.
    void Add(const Signal& sound, float at, float pan, float gain) { Mix(events, Panned(sound, pan), at, gain); }

    /// Something that goes by: from the left when `direction` is 1, and from the right when it is -1.
    void AddPassing(const Signal& sound, float at, float direction, float gain) {
        // The same sound is placed on both sides. The side it comes from swells at 0.42 of its
        // length and the other at 0.58, which carries it across.
        const float seconds = float(sound.Seconds());
        Add(sound * Swell(0.42f * seconds, seconds), at, -0.8f * direction, gain);
        Add(sound * Swell(0.58f * seconds, seconds), at, 0.8f * direction, gain);
    }

    // Uses up the soundscape, as both its parts are moved out; hence the call on an rvalue.
    Stereo HeardIn(const Room& room) && {
        // The room comes before the wrapping, so that echoes of a late event are heard at the
        // start of the loop too. The steady layers get no room.
        Mix(steady, Wrapped(Reverberated(std::move(events), room), kAmbianceSeconds), 0);
        return std::move(steady);
    }

private:
    Stereo steady;
    Stereo events;
    std::uint64_t seed = 0;
};

/// A pitch that drops as its source goes by.
Signal PassingPitch(float frequency, float seconds) {
    // A source of 100 Hz starts at 110 and ends at 85, changing fastest in the middle.
    return Envelope({{0, frequency * 1.1f}, {seconds, frequency * 0.85f, Ease::InOutCubic}});
}

Signal FarEngine(float frequency, float seconds) {
    const Signal pitch = PassingPitch(frequency, seconds);
    // The cutoff moves with the pitch, so the tone keeps its colour as it drops: for 85 Hz it goes
    // from 374 to 289.
    const Signal exhaust = Filtered(Tone(Wave::Saw, pitch, seconds), Response::LowPass, pitch * 4);
    return exhaust * 0.4f + NoiseBand(PassingPitch(800, seconds), 1, seconds);
}

Signal FarHorn(float frequency, float held) {
    // Attack and release scale with the time held, so a short toot is not all tail: 0.14 s held
    // sounds for 0.21 s.
    const Signal level = Envelope({held / 8, 0.1f, 0.9f, held / 2}, held);
    // Two reeds about four semitones apart, a major third. They last as long as the level, release
    // included.
    const Signal reeds =
        Tone(Wave::Saw, frequency, level.Seconds()) + Tone(Wave::Saw, frequency * 1.26f, level.Seconds());
    return Filtered(reeds, Response::LowPass, frequency * 3) * level;
}

/// A bird's cry, repeated, each a little fainter than the last.
Signal BirdCalls(Wave wave, const Keys<float>& pitch, int count, float gap) {
    // The last key sets the length of the cry, so there must be at least one.
    const float seconds = pitch.back().time;
    const Signal cry =
        Filtered(Tone(wave, Envelope(pitch), seconds), Response::LowPass, 3500) * Swell(seconds / 4, seconds);
    Signal calls;
    // `gap` runs from start to start. Four calls have levels of 1, 0.88, 0.76 and 0.64; a tenth
    // would fall below zero.
    for (int i = 0; i < count; ++i) Mix(calls, cry, gap * float(i), 1 - 0.12f * float(i));
    return calls;
}

Stereo GarageAmbiance() {
    Soundscape place;
    place.AddWash(160, 0.7f, 0.5f);
    place.AddWash(900, 0.6f, 0.12f, 2, 0.1f);
    place.AddHum(110, 0.06f);
    place.AddHum(220, 0.03f);
    place.Add(Clang(1150, 0.4f), 2.3f, -0.6f, 0.35f);
    // Follows 0.18 s after the first from the same spot, higher and fainter.
    place.Add(Clang(1480, 0.3f), 2.48f, -0.6f, 0.22f);
    place.Add(NoiseBand(3800, 1, 0.9f) * Swell(0.06f, 0.9f), 6.9f, 0.7f, 0.25f);
    return std::move(place).HeardIn({.decay = 1.8f, .wet = 0.9f});
}

Stereo CityAmbiance() {
    Soundscape place;
    place.AddWash(130, 0.7f, 0.6f, 1, 0.15f);
    place.AddWash(750, 0.6f, 0.25f, 3, 0.2f);
    place.AddPassing(FarEngine(85, 4), 0.4f, 1, 0.4f);
    place.AddPassing(FarEngine(110, 3.5f), 5.6f, -1, 0.3f);
    place.Add(FarHorn(410, 0.14f), 4.3f, 0.6f, 0.1f);
    // The first toot has died away by 4.51 s, just before this one.
    place.Add(FarHorn(410, 0.35f), 4.55f, 0.6f, 0.1f);
    return std::move(place).HeardIn({.decay = 1.6f, .wet = 0.6f});
}

Stereo CircuitAmbiance() {
    Soundscape place;
    place.AddWash(480, 1.6f, 0.45f, 3, 0.15f);  // a crowd: the two resonances of many voices
    place.AddWash(1250, 2, 0.3f, 2, 0.25f);
    place.Add(NoiseBand(Sweep(900, 1500, 1.2f), 2, 4) * Swell(1.1f, 4), 5, -0.2f, 0.6f);
    place.Add(FarHorn(466, 0.7f), 5.9f, 0.6f, 0.1f);
    place.Add(BirdCalls(Wave::Sine, {{0, 1900}, {0.2f, 2700}, {0.5f, 2300}}, 1, 0), 6.6f, -0.7f, 0.14f);
    place.AddPassing(FarEngine(240, 3), 0.8f, 1, 0.25f);
    return std::move(place).HeardIn({.decay = 1.5f, .wet = 0.6f});
}

Stereo HarbourAmbiance() {
    const Keys<float> gull{{0, 1100}, {0.06f, 1650, Ease::OutQuad}, {0.32f, 1050, Ease::InQuad}};
    Soundscape place;
    place.AddWash(110, 0.8f, 0.35f);
    place.AddWash(600, 0.6f, 0.35f, 3, 0.6f);
    place.AddWash(2800, 0.7f, 0.08f, 3, 0.8f);
    // Each cry lasts 0.32 s, which leaves 0.04 s of silence before the next.
    place.Add(BirdCalls(Wave::Saw, gull, 4, 0.36f), 1.2f, 0.7f, 0.35f);
    place.Add(FarHorn(98, 1.6f), 4.4f, -0.5f, 0.12f);
    place.Add(Clang(210, 1.2f), 8.2f, 0.3f, 0.4f);
    return std::move(place).HeardIn({.decay = 2.2f, .wet = 0.6f});
}

Stereo AirportAmbiance() {
    constexpr float kTakeOff = 8;
    Soundscape place;
    place.AddWash(120, 0.7f, 0.45f);
    place.AddWash(520, 1, 0.25f, 2, 0.35f);
    place.AddWash(3100, 14, 0.04f, 1, 0.04f);  // a turbine, idling
    // Scaled down here because it is added to the roar before AddPassing, so that both cross
    // together at one gain.
    const Signal whine = Tone(Wave::Sine, PassingPitch(2300, kTakeOff), kTakeOff) * 0.04f;
    place.AddPassing(NoiseBand(Sweep(900, 220, kTakeOff), 0.6f, kTakeOff) + whine, 1, 1, 0.6f);
    return std::move(place).HeardIn({.decay = 2, .wet = 0.4f});
}

Stereo MountainAmbiance() {
    Soundscape place;
    place.AddWash(240, 0.8f, 0.4f, 1, 0.4f);
    place.AddWash(620, 5, 0.25f, 2, 0.45f);
    place.AddWash(4200, 0.7f, 0.07f, 3, 0.6f);  // leaves
    place.Add(BirdCalls(Wave::Sine, {{0, 3000}, {0.05f, 4100}, {0.11f, 3300}}, 4, 0.15f), 1.8f, -0.7f, 0.3f);
    place.Add(BirdCalls(Wave::Sine, {{0, 2900}, {0.3f, 2300, Ease::InQuad}}, 2, 0.42f), 6.7f, 0.6f, 0.22f);
    return std::move(place).HeardIn({.decay = 2.6f, .wet = 0.5f});
}

Stereo SquareAmbiance() {
    const Keys<float> pigeon{{0, 380}, {0.12f, 470}, {0.4f, 360}};
    Soundscape place;
    place.AddWash(150, 0.7f, 0.4f, 1, 0.2f);
    place.AddWash(560, 1.3f, 0.25f, 4, 0.2f);
    // Each bell has a Struck part an octave below its Clang: 165 under 330 here, and 123.5 under
    // 247 in the next.
    place.Add(Clang(330, 4) + Struck(165, 2.4f, 0.5f, 4) * 0.3f, 1, -0.4f, 0.45f);
    place.Add(Clang(247, 4.5f) + Struck(123.5f, 2.4f, 0.5f, 4.5f) * 0.3f, 2.5f, -0.4f, 0.45f);
    place.Add(BirdCalls(Wave::Triangle, pigeon, 3, 0.45f), 7, 0.7f, 0.2f);
    return std::move(place).HeardIn({.decay = 2.4f, .wet = 0.7f});
}

// Holds the functions and not their sounds, so listing the places renders nothing.
constexpr AmbianceRecipe kAmbiances[] = {
    {"Ambiance/Garage", GarageAmbiance},   {"Ambiance/City", CityAmbiance},
    {"Ambiance/Circuit", CircuitAmbiance}, {"Ambiance/Harbour", HarbourAmbiance},
    {"Ambiance/Airport", AirportAmbiance}, {"Ambiance/Mountain", MountainAmbiance},
    {"Ambiance/Square", SquareAmbiance},
};

}  // namespace

// The span looks into a static table and stays valid for the whole run.
std::span<const AmbianceRecipe> Ambiances() {
    return kAmbiances;
}

}  // namespace polvera::art
