/*
 * Builds the interface's short sounds by laying ticks, thumps, chimes and swept noise over each
 * other at set times. Each recipe function returns a plain mono signal, and the table pairs it
 * with a name, length, peak, room and drive for whoever reads it through InterfaceEffects.
 * CounterLoop stands apart from the table because it is a loop.
 */
#include "art/sounds/recipes.h"
#include "art/sounds/timbres.h"

// Good news rises and bad news falls, in notes that belong to the keys of both the menu's and the race's music.
namespace polvera::art {
namespace {

// Notes start `gap` seconds apart and ring over each other. The four of ClaimSound start at 0,
// 0.055, 0.11 and 0.165. An empty list gives an empty signal.
Signal Run(std::initializer_list<std::string_view> notes, float gap, float ring) {
    Signal sound;
    int index = 0;
    for (const std::string_view note : notes) Mix(sound, Chime(note, ring), gap * float(index++));
    return sound;
}

Signal Beep(std::string_view note, float held, float release) {
    const Signal level = Envelope({0.003f, 0.05f, 0.85f, release}, held);
    const Signal square = Tone(Wave::Square, NoteFrequency(note), level.Seconds());
    // A square has only odd harmonics, so a cutoff at the third leaves a soft tone: about 1480 Hz
    // for B4.
    return Filtered(square, Response::LowPass, NoteFrequency(note) * 3) * level;
}

Signal Buzz(const Signal& pitch) {
    // The square is 3% sharp of the saw, which makes a rough beating: about 7 times a second at
    // 247 Hz.
    const Signal reeds = Tone(Wave::Saw, pitch, pitch.Seconds()) + Tone(Wave::Square, pitch * 1.03f, pitch.Seconds());
    // The hold is the pitch's length less the 0.06 second release, so both end together. The pitch
    // must last longer than that release.
    return Filtered(reeds, Response::LowPass, 1700) *
           Envelope({0.004f, 0.05f, 0.8f, 0.06f}, float(pitch.Seconds()) - 0.06f);
}

Signal ButtonSound() {
    return Tick(4200, 0.015f) * 0.5f + Thump(2100, 1320, 0.05f) * 0.55f + Thump(620, 330, 0.08f) * 0.6f;
}

Signal ToggleSound() {
    Signal sound = Tick(2600, 0.015f) * 0.5f + Thump(1200, 784, 0.05f) * 0.7f;
    // The second click is pitched above the first, so the pair rises.
    Mix(sound, Tick(4600, 0.012f) * 0.5f + Thump(1700, 1175, 0.07f), 0.045f);
    return sound;
}

Signal ClaimSound() {
    return Run({"G5", "B5", "D6", "G6"}, 0.055f, 0.42f) + Thump(260, 130, 0.15f) * 0.7f;
}

Signal MoneyPurchaseSound() {
    Signal sound = Thump(240, 110, 0.12f) + Tick(1800, 0.06f);
    Mix(sound, Run({"B5", "E6"}, 0.08f, 0.6f), 0.05f, 0.8f);
    const std::pair<float, float> coins[] = {{0.12f, 3900}, {0.19f, 4700}, {0.24f, 3500}, {0.32f, 4300}, {0.38f, 5100}};
    // Later coins are quieter: 0.58 for the first, 0.32 for the last. A coin must come before 0.7
    // seconds, where the gain reaches zero.
    for (const auto& [at, frequency] : coins) Mix(sound, Clang(frequency, 0.16f), at, 0.7f - at);
    return sound;
}

Signal CardPurchaseSound() {
    Signal sound = NoiseBand(Sweep(1400, 6000, 0.1f), 1.5f, 0.13f) * Swell(0.09f, 0.13f);
    // Lands just after the swish has swelled to its height at 0.09 seconds.
    Mix(sound, Tick(2500, 0.025f) + Thump(400, 200, 0.08f) * 0.7f, 0.1f);
    Mix(sound, Run({"D6", "A6"}, 0.07f, 0.42f), 0.12f, 0.7f);
    return sound;
}

Signal UnlockSound() {
    Signal sound = Clang(900, 0.1f) + Tick(3000, 0.02f);
    Mix(sound, Clang(620, 0.2f) + Thump(220, 70, 0.4f) * 1.3f, 0.09f);
    Mix(sound, Run({"G4", "D5", "G5", "B5", "D6"}, 0.06f, 0.7f), 0.16f, 0.55f);
    // With only 8 milliseconds between notes this is heard as a strummed chord. It comes after the
    // run, whose last note starts at 0.4.
    Mix(sound, Run({"G5", "D6", "G6"}, 0.008f, 1.1f), 0.5f, 0.5f);
    // Starts at 0.15 and swells for 0.35 seconds, so it is at its height when the chord comes in
    // at 0.5.
    Mix(sound, NoiseBand(Sweep(3000, 9000, 0.5f), 2, 1.1f) * Swell(0.35f, 1.1f), 0.15f, 0.25f);
    return sound;
}

Signal ScoreLineSound() {
    Signal sound = NoiseBand(Sweep(900, 4000, 0.06f), 1.5f, 0.09f) * Swell(0.05f, 0.09f) * 0.7f;
    // Timed to the top of the swish's swell; move the two together.
    Mix(sound, Thump(330, 147, 0.16f) + Chime("D5", 0.2f) * 0.5f, 0.05f);
    return sound;
}

Signal CounterEndSound() {
    return Run({"E6", "B6"}, 0.04f, 0.4f) + Tick(4000, 0.015f);
}

Signal ReadySound() {
    return Beep("B4", 0.2f, 0.15f);
}

Signal GoSound() {
    // An octave above the beep of ReadySound, with a fifth below it for weight.
    return Beep("B5", 0.5f, 0.35f) + Beep("E5", 0.5f, 0.35f) * 0.5f + Thump(180, 60, 0.35f);
}

Signal WarningSound() {
    Signal sound = Struck(NoteFrequency("E5"), 1, 2, 0.3f);
    Mix(sound, Struck(NoteFrequency("B4"), 1, 2, 0.4f) + Struck(NoteFrequency("B3"), 1, 1, 0.4f) * 0.5f, 0.11f);
    return sound;
}

Signal PositiveFlagSound() {
    return Run({"B5", "E6"}, 0.06f, 0.3f);
}

Signal NegativeFlagSound() {
    Signal sound = Buzz(Sweep(247, 235, 0.13f));
    // Starts 0.01 seconds before the first buzz ends, so no gap opens between them.
    Mix(sound, Buzz(Sweep(185, 147, 0.22f)), 0.12f);
    return sound;
}

/// A hollow plastic knock and the clatter of a cone tumbling away.
Signal ConeHitSound() {
    Signal sound = Thump(240, 90, 0.12f) + Struck(NoteFrequency("D3"), 2.7f, 1.5f, 0.18f) * 0.5f;
    Mix(sound, Tick(2600, 0.03f) * 0.6f, 0.09f);
    // Another seed, so that the second clack is not the same noise as the first.
    Mix(sound, Tick(1900, 0.02f, 2) * 0.4f, 0.17f);
    return sound;
}

Signal ComeSound() {
    Signal sound = NoiseBand(Sweep(500, 3500, 0.18f), 2, 0.24f) * Swell(0.17f, 0.24f);
    Mix(sound, Thump(300, 110, 0.16f), 0.17f, 0.8f);
    return sound;
}

Signal WhooshSound() {
    constexpr float kSeconds = 0.65f;
    // One curve steers the noise, the whine's filter and the whine's pitch, which goes from 88 Hz
    // to 286 and back to 106. Its top at 0.22 seconds is also where the swell peaks.
    const Signal path = Envelope({{0, 300}, {0.22f, 3600, Ease::InQuad}, {kSeconds, 600, Ease::OutCubic}});
    const Signal whine = Filtered(Tone(Wave::Saw, path * 0.06f + 70, kSeconds), Response::BandPass, path, 4);
    return (NoiseBand(path, 2, kSeconds) + whine * 0.9f) * Swell(0.22f, kSeconds);
}

Signal Star(std::initializer_list<std::string_view> notes) {
    return Run(notes, 0.045f, 0.8f) + Thump(280, 100, 0.2f) * 1.1f + Tick(8000, 0.5f) * 0.3f;
}

// Values follow the order of EffectRecipe's fields, and those left out at the end are zero. A
// drive therefore needs a room before it, even if 0, as in "Button".
constexpr EffectRecipe kInterfaceEffects[] = {
    {"Button", ButtonSound, 0.08f, -3, 0, 1.6f},
    {"Toggle", ToggleSound, 0.12f, -3, 0, 1.2f},
    {"Claim", ClaimSound, 0.6f, -3, 0.25f},
    {"Money Purchase", MoneyPurchaseSound, 0.75f, -3, 0.2f},
    {"Card Purchase", CardPurchaseSound, 0.65f, -3, 0.2f},
    {"Unlock", UnlockSound, 1.6f, -2, 0.3f},
    {"Score Line", ScoreLineSound, 0.25f, -3, 0.1f, 1.5f},
    {"Counter End", CounterEndSound, 0.45f, -5, 0.2f},
    {"Ready", ReadySound, 0.4f, -8, 0.1f},
    {"Go", GoSound, 0.9f, -3, 0.1f},
    {"Warning", WarningSound, 0.5f, -3, 0.15f},
    {"Positive Flag", PositiveFlagSound, 0.35f, -3, 0.15f},
    {"Negative Flag", NegativeFlagSound, 0.35f, -4},
    {"Cone Hit", ConeHitSound, 0.3f, -4, 0.1f, 0.8f},
    {"Come", ComeSound, 0.35f, -3, 0.1f, 1.2f},
    {"Whoosh", WhooshSound, 0.7f, -3, 0.3f, 1.2f},
    {"Star 1",
     [] {
         // Captures nothing, as it must to convert to the plain function pointer in the recipe.
         return Star({"D5", "G5"});
     },
     0.9f, -3, 0.3f},
    {"Star 2",
     [] {
         return Star({"G5", "B5"});
     },
     0.9f, -2.5f, 0.3f},
    {"Star 3",
     [] {
         return Star({"B5", "D6", "G6"});
     },
     1.0f, -2, 0.3f},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const EffectRecipe> InterfaceEffects() {
    return kInterfaceEffects;
}

Signal CounterLoop() {
    constexpr int kTicks = 8;
    Signal sound;
    for (int i = 0; i < kTicks; ++i) {
        // The ticks are 0.05 seconds apart. Their even number keeps the two notes alternating
        // across the loop's seam, and the index as seed varies the clicks.
        const Signal tick = Chime(i % 2 == 0 ? "E6" : "G6", 0.05f) + Tick(5000, 0.01f, std::uint64_t(i)) * 0.5f;
        Mix(sound, tick, kCounterSeconds * float(i) / kTicks);
    }
    return Wrapped(sound, kCounterSeconds);
}

}  // namespace polvera::art
