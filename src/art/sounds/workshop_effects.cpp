/*
 * Builds each workshop sound by layering short timbres at set times, and lists them with their
 * mixing values in one table. Gate, Rattle and Motor are the shared pieces: an envelope, a
 * repeated blow and a filtered saw. The sound functions return raw signals whose overall level
 * does not matter, since the peak is set from the table afterwards. What counts in them is the
 * balance between layers.
 */
#include "art/sounds/recipes.h"
#include "art/sounds/timbres.h"

// The tools with which a car is modified.
namespace polvera::art {
namespace {

/// Up at once, and down over the last `release` seconds.
Signal Gate(float seconds, float release) {
    // The release is taken out of the held time, so the whole lasts `seconds`. It must therefore
    // be the shorter of the two.
    return Envelope({0.01f, 0.1f, 0.8f, release}, seconds - release);
}

Signal Rattle(const Signal& blow, int count, float gap) {
    Signal sound;
    // `gap` runs from start to start, so long blows overlap. Every second blow is weaker, which
    // keeps the row from sounding mechanical.
    for (int i = 0; i < count; ++i) Mix(sound, blow, gap * float(i), i % 2 == 0 ? 1 : 0.75f);
    return sound;
}

Signal Motor(const Signal& pitch, float resonance) {
    // The pitch curve also sets the length, so callers shape both with one signal.
    const Signal saw = Tone(Wave::Saw, pitch, pitch.Seconds());
    return Normalized(Filtered(saw, Response::BandPass, resonance, 1.2f), 1) * Gate(float(pitch.Seconds()), 0.08f);
}

Signal SpraySound() {
    Signal sound = Rattle(Clang(2300, 0.05f) + Tick(3500, 0.02f) * 0.5f, 2, 0.07f);
    Mix(sound, NoiseBand(Sweep(4500, 6000, 0.1f), 1.2f, 0.4f) * Gate(0.4f, 0.18f), 0.15f);
    return sound;
}

Signal WheelGunSound() {
    const Signal pitch = Envelope({{0, 300}, {0.08f, 900, Ease::OutQuad}, {0.27f, 950}, {0.5f, 350, Ease::OutQuad}});
    Signal sound = Motor(pitch, 2200) * 0.35f + NoiseBand(5000, 1, 0.4f) * Gate(0.4f, 0.15f) * 0.25f;
    // Eight blows 0.029 s apart, from 0.05 s to about 0.25 s, fall while the motor is still at
    // speed. It slows down from 0.27 s.
    Mix(sound, Rattle(Clang(760, 0.05f) + Tick(2000, 0.025f) + Thump(300, 160, 0.04f) * 0.5f, 8, 0.029f), 0.05f);
    return sound;
}

Signal PeelSound() {
    // Used as a loudness, not heard as a tone: it swings round 0.55, at a rate climbing from 60 to
    // 220 Hz, and chops the noise into a rip.
    const Signal tearing = Tone(Wave::Saw, Sweep(60, 220, 0.28f), 0.32f) * 0.45f + 0.55f;
    Signal sound = NoiseBand(Sweep(1100, 4200, 0.28f), 1.8f, 0.32f) * tearing * Gate(0.32f, 0.08f);
    Mix(sound, Thump(420, 190, 0.09f) + Tick(1500, 0.03f), 0.3f, 0.5f);
    return sound;
}

Signal SqueegeeSound() {
    const auto wipe = [](float from, float to) {
        const Signal pitch = Sweep(from, to, 0.18f);
        return (NoiseBand(pitch * 2, 2, 0.18f) + Tone(Wave::Triangle, pitch, 0.18f) * 0.3f) * Swell(0.07f, 0.18f);
    };
    Signal sound = wipe(700, 1300);
    // Starts 0.01 s before the first wipe ends, so that the two strokes join.
    Mix(sound, wipe(1400, 900), 0.17f);
    return sound;
}

Signal NeonSound() {
    // A constant signal of 100 is a steady pitch of 100 Hz. Two short flickers end at 0.17 s, just
    // before the lasting hum at 0.19 s.
    Signal sound = Rattle(Motor(Signal(SampleCount(0.09f), 100), 1500) * 0.6f + Tick(5000, 0.02f), 2, 0.08f);
    Mix(sound, Motor(Signal(SampleCount(0.35f), 100), 900) + Chime("B6", 0.3f) * 0.2f, 0.19f);
    return sound;
}

Signal PuffSound() {
    return NoiseBand(Sweep(2400, 450, 0.35f), 0.8f, 0.5f) * Swell(0.04f, 0.5f) + Thump(170, 80, 0.2f) * 0.4f;
}

Signal ClampSound() {
    Signal sound = Clang(1500, 0.08f) * 0.7f + Tick(3500, 0.02f) * 0.6f;
    Mix(sound, Clang(880, 0.3f) + Thump(300, 140, 0.1f) * 0.7f + Tick(2200, 0.03f), 0.09f);
    return sound;
}

Signal GlassSound() {
    // The ratio of 2.76 is far from whole, which gives the glassy ring.
    Signal sound = Struck(NoteFrequency("B6"), 2.76f, 0.6f, 0.3f) * 0.7f + Tick(7000, 0.01f) * 0.4f;
    Mix(sound, Struck(NoteFrequency("E7"), 2.76f, 0.6f, 0.45f), 0.08f);
    return sound;
}

Signal RatchetSound() {
    const Signal pull = Rattle(Clang(1900, 0.035f) + Tick(3800, 0.02f) + Thump(700, 450, 0.02f) * 0.4f, 5, 0.03f);
    // One pull is five clicks, the last at 0.12 s. Repeating it after 0.23 s leaves a short
    // silence between pulls.
    return Rattle(pull, 2, 0.23f);
}

Signal SpringSound() {
    // The 21 Hz wobble starts at up to 35% of the pitch and dies away before 1 is added, so the
    // pitch settles on the plain sweep.
    const Signal pitch = Sweep(150, 290, 0.45f) * (Tone(Wave::Sine, 21, 0.45f) * Decay(0.45f) * 0.35f + 1);
    // The cutoff follows at five times the pitch, so the tone colour holds as the coil rises.
    const Signal coil = Filtered(Tone(Wave::Saw, pitch, 0.45f), Response::LowPass, pitch * 5, 3) * Decay(0.45f);
    return coil + Thump(200, 90, 0.12f) * 0.6f + NoiseBand(4000, 1, 0.4f) * Swell(0.1f, 0.4f) * 0.2f;
}

Signal ScrewdriverSound() {
    Signal sound = Motor(Envelope({{0, 160}, {0.1f, 480, Ease::OutQuad}, {0.27f, 500}, {0.35f, 300}}), 1700) * 0.8f;
    Mix(sound, Rattle(Clang(1300, 0.06f) + Tick(2800, 0.02f) * 0.6f, 3, 0.035f), 0.29f);
    return sound;
}

Signal SpannerSound() {
    Signal sound = Clang(1240, 0.25f) + Tick(4000, 0.015f) * 0.5f;
    Mix(sound, Clang(1650, 0.35f) + Tick(4000, 0.015f) * 0.5f, 0.1f, 0.8f);
    return sound;
}

constexpr float kWorkshopRoom = 0.15f;
// After the function come the length in seconds, the peak in decibels, the room and, for some, the
// drive. The length must cover the last layer: Spanner's second clang starts at 0.1 s and lasts
// 0.35 s, filling its 0.45 s exactly.
constexpr EffectRecipe kWorkshopEffects[] = {
    {"Spray", SpraySound, 0.6f, -5, kWorkshopRoom},
    {"Wheel Gun", WheelGunSound, 0.55f, -3, kWorkshopRoom, 2.2f},
    {"Peel", PeelSound, 0.45f, -3, kWorkshopRoom, 1.2f},
    {"Squeegee", SqueegeeSound, 0.4f, -4, kWorkshopRoom, 1.2f},
    {"Neon", NeonSound, 0.6f, -3, kWorkshopRoom, 2.2f},
    {"Puff", PuffSound, 0.55f, -3, kWorkshopRoom},
    {"Clamp", ClampSound, 0.4f, -3, kWorkshopRoom, 1.2f},
    {"Glass", GlassSound, 0.55f, -7, kWorkshopRoom},
    {"Ratchet", RatchetSound, 0.45f, -3, kWorkshopRoom, 2.2f},
    {"Spring", SpringSound, 0.5f, -3, kWorkshopRoom, 1.2f},
    {"Screwdriver", ScrewdriverSound, 0.5f, -4, kWorkshopRoom, 2.2f},
    {"Spanner", SpannerSound, 0.45f, -4, kWorkshopRoom, 1.2f},
};

}  // namespace

std::span<const EffectRecipe> WorkshopEffects() {
    return kWorkshopEffects;
}

}  // namespace polvera::art
