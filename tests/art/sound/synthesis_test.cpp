/*
 * Makes short signals and measures them against values that follow from theory: harmonic levels,
 * filter slopes, decay rates and note pitches. Levels are in decibels, where a full sine reads 0.
 * Where samples can be followed by hand, in mixing, wrapping and echoes, the tests compare them
 * one by one. The generators feed the later stages, so a wrong tone would also upset the filter
 * and loop tests.
 */
#include <gmock/gmock.h>

#include "art/sound/effects.h"
#include "art/sound/envelopes.h"
#include "art/sound/filter.h"
#include "art/sound/oscillators.h"
#include "support/sound_measures.h"

namespace polvera::art {
namespace {

using testing::ElementsAre;

TEST(Synthesis, WavesHaveTheirHarmonicsAndLittleAliasing) {
    const struct {
        Wave wave;
        double first, second, third, alias;
    } cases[] = {{Wave::Sine, 0, -100, -100, -100},
                 {Wave::Triangle, -1.8, -100, -20.9, -90},
                 {Wave::Saw, -3.9, -9.9, -13.5, -75},
                 {Wave::Square, 2.1, -100, -7.4, -70}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.wave));
        const Signal tone = Tone(each.wave, 1000, 0.5);
        EXPECT_NEAR(LevelAt(tone, 1000), each.first, 0.2);
        // A missing harmonic may read as any very low level, so it is raised to -100 for the
        // comparison.
        EXPECT_NEAR(std::max(LevelAt(tone, 2000), -100.0), each.second, 0.2);
        EXPECT_NEAR(std::max(LevelAt(tone, 3000), -100.0), each.third, 0.2);
        // The 43rd harmonic of 1000 Hz is too high for the sample rate and folds back to this
        // frequency, where no true harmonic would hide it.
        EXPECT_LT(LevelAt(tone, kSampleRate - 43000), each.alias);  // an unrounded saw has -37 here
    }
}

TEST(Synthesis, ASweepGoesEvenlyInPitchAndThenHolds) {
    const Signal sweep = Sweep(100, 1600, 1);
    // Even in pitch means equal ratios: halfway from 100 to 1600 is the root of their product,
    // 400, and not 850.
    EXPECT_NEAR(sweep[SampleCount(0.5)], 400, 0.1);
    // The tone outlasts its sweep by half a second, in which the last frequency of 1600 must go
    // on.
    const Signal tone = Tone(Wave::Sine, sweep, 1.5);
    EXPECT_NEAR(LevelAt(Excerpt(tone, 1, 1.5), 1600), 0, 0.1);
    const Signal closing = Filtered(tone, Response::LowPass, Sweep(10000, 160, 0.5f));
    EXPECT_NEAR(Level(Excerpt(closing, 0, 0.1)), 0, 0.2);
    // By now the cutoff rests at 160, a tenth of the tone's 1600, and the filter falls by 40 dB
    // for each factor of ten.
    EXPECT_NEAR(Level(Excerpt(closing, 1.1, 1.5)), -40, 0.2);
}

TEST(Synthesis, NoiseFallsByItsColourAndRepeatsByItsSeed) {
    for (const auto& [color, slope] :
         {std::pair(NoiseColor::White, 0), {NoiseColor::Pink, -3}, {NoiseColor::Brown, -6}}) {
        const Signal noise = Hiss(color, 4);
        const auto density = [&](float frequency) {
            const Signal once = Filtered(noise, Response::BandPass, frequency, 4);
            // The band widens in step with its centre frequency, so the level is brought back to a
            // density per hertz by taking 10 log10 of the frequency off. The filter is run twice
            // to keep the strong low end of brown noise out of the high band.
            return Level(Filtered(once, Response::BandPass, frequency, 4)) - 10 * std::log10(frequency);
        };
        // From 200 to 3200 is a factor of 16, four octaves, so a quarter of the difference is the
        // slope per octave.
        EXPECT_NEAR((density(3200) - density(200)) / 4, slope, 0.6);
        EXPECT_NEAR(Level(noise), -1.8, 2);
    }
    EXPECT_EQ(Hiss(NoiseColor::Pink, 0.01, 7), Hiss(NoiseColor::Pink, 0.01, 7));
    EXPECT_NE(Hiss(NoiseColor::Pink, 0.01, 7), Hiss(NoiseColor::Pink, 0.01, 8));
}

TEST(Synthesis, FiltersHaveTheirResponses) {
    const struct {
        Response response;
        double below, at, above;
    } cases[] = {{Response::LowPass, 0, -3, -40},
                 {Response::HighPass, -40, -3, 0},
                 {Response::BandPass, -17, 0, -17},
                 {Response::Notch, 0, -60, 0},
                 {Response::Bell, 0.2, 9, 0.2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.response));
        const auto gainAt = [&](float frequency) {
            // The gain of 9 matters to the bell alone, whose row expects it at the centre.
            const Signal passed = Filtered(Tone(Wave::Sine, frequency, 0.3), each.response, 400, kFlatQ, 9);
            // The first 0.1 s is left out while the filter settles. The floor of -60 gives the
            // notch, which lets next to nothing through, a value to compare with.
            return std::max(Level(Excerpt(passed, 0.1, 0.3)), -60.0);
        };
        // The probes lie a factor of ten below and above the centre of 400.
        EXPECT_NEAR(gainAt(40), each.below, 0.6);
        EXPECT_NEAR(gainAt(400), each.at, 0.1);
        EXPECT_NEAR(gainAt(4000), each.above, 0.6);
    }
}

TEST(Synthesis, EnvelopesBeginAndEndAtNothingWithoutAJump) {
    const Signal held = Envelope(Adsr{.sustain = 0.5f}, 0.5f);
    // Released halfway up its attack, so the fall has to begin from the level reached so far, or
    // the curve would jump.
    const Signal letGoInTheAttack = Envelope(Adsr{.attack = 0.2f}, 0.1f);
    for (const Signal& curve : {Decay(0.2f, 0.01f), held, letGoInTheAttack}) {
        EXPECT_EQ(curve.front(), 0);
        EXPECT_NEAR(curve.back(), 0, 1e-6);
        EXPECT_LT(LargestStep(curve), 0.01f);
    }
    EXPECT_NEAR(Peak(held), 1, 0.01);
    EXPECT_EQ(held[SampleCount(0.4)], 0.5f);
    // Held for 0.5 s, and the release adds the last 0.1 s.
    EXPECT_NEAR(held.Seconds(), 0.6, 1e-4);
}

TEST(Synthesis, MixingPanningAndNormalisingPutSamplesWhereTheyBelong) {
    Stereo track;
    Mix(track, Panned({1, 1}, -1), 0);
    Mix(track, Panned({-1, 1}, 1), 1.0 / kSampleRate, 4);
    // Left holds 1, 1 and right holds -1, 1, four times as loud and one sample later. The frames
    // are (1, 0), (1, -4) and (0, 4), and dividing by the peak of 4 gives the values below, left
    // and right in turn.
    EXPECT_THAT(ToWaveform(Normalized(track, 1)).samples,
                testing::Pointwise(testing::FloatNear(1e-6f), {0.25f, 0.0f, 0.25f, -1.0f, 0.0f, 1.0f}));
    // Silence has no peak to scale by and must stay 0.
    EXPECT_THAT(Normalized(Signal(2)), ElementsAre(0, 0));
    // Quiet samples are simply doubled, while loud ones stop at 1.
    EXPECT_THAT(SoftClipped(Signal{-50, 0.001f, 50}, 2), ElementsAre(-1, testing::FloatNear(0.002f, 1e-6f), 1));
}

TEST(Synthesis, LoopsHaveNoSeam) {
    // What runs past the loop's length of two samples is added back from its start: 1 + 10 + 100
    // and 2 + 20.
    EXPECT_THAT(Wrapped(Signal{1, 2, 10, 20, 100}, 2.0 / kSampleRate), ElementsAre(111, 22));
    // One second holds 50 and a quarter periods, so a plain cut would jump from the top of the
    // wave to 0. The extra 0.2 s is there to be blended into the join.
    const Signal loop = Crossfaded(Tone(Wave::Sine, 50.25f, 1.2), 1);
    Signal twice = loop;
    Mix(twice, loop, 1);
    // The second copy begins at 1 s, so this length holds only if the loop is exactly one second
    // long.
    EXPECT_EQ(twice.size(), SampleCount(2));
    EXPECT_LT(LargestStep(twice), 0.015f);
}

TEST(Synthesis, EchoesAndRoomsDieAwayInTheirTime) {
    const Signal echoes = Echoed({1}, 0.1, 0.5f, 0.4f);
    EXPECT_FLOAT_EQ(echoes[SampleCount(0.1)], 0.4f);
    // The first echo has 0.4 and each further one half of that: 0.2 at 0.2 s and 0.1 at 0.3 s.
    EXPECT_FLOAT_EQ(echoes[SampleCount(0.3)], 0.1f);
    EXPECT_LT(echoes.back(), 0.002f);

    const Stereo room = Reverberated(Panned({1}, 0), {.decay = 2, .damping = 0});
    // A decay of 2 s means a fall of 60 dB in that time, so windows one second apart differ by 30.
    EXPECT_NEAR(Level(Excerpt(room.left, 0.2, 0.4)) - Level(Excerpt(room.left, 1.2, 1.4)), 30, 2);
    // Left minus right. Equal channels would cancel to silence, so a difference louder than one
    // side shows that they are unrelated.
    const Signal difference = room.left + room.right * -1;
    EXPECT_GT(Level(Excerpt(difference, 0.2, 0.4)), Level(Excerpt(room.left, 0.2, 0.4)));  // it is wide
}

TEST(Synthesis, NotesHaveTheirFrequencies) {
    EXPECT_EQ(NoteFrequency("A4"), 440);
    // Nine semitones below A4: 440 divided by 2 to the power of 9/12.
    EXPECT_NEAR(NoteFrequency("C4"), 261.63, 0.01);
    EXPECT_NEAR(NoteFrequency("F#2"), 92.5, 0.01);
    EXPECT_NEAR(NoteFrequency("Bb5"), 932.33, 0.01);
    // Each lacks a letter from A to G or an octave, or has a character out of place.
    for (const char* bad : {"", "A", "H4", "A#", "Ax4", " 4"})
        EXPECT_THROW(NoteFrequency(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace polvera::art
