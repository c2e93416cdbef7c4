/*
 * Renders engine sounds from a small model and measures them, with no player or device involved. A
 * synth keeps its state between calls, so setting controls between two renders gives one
 * continuous sound with a change in it. The tests cover smoothness, peak level, pitch, the limiter
 * and the crackle, and each takes a fresh synth where an earlier sound must not matter. The last
 * two tests send the model through its binary form and check which damaged bytes are refused.
 */
#include "engine/audio/engine_synth.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "support/sound_measures.h"

namespace polvera {
namespace {

/// A four with the limiter well below the top, so that it can be driven into it.
EngineModel FourCylinders() {
    EngineModel model;
    model.idleRpm = 900;
    model.maxRpm = 7000;
    // The rpm control is a share of maxRpm: 1 asks for 7000, past the limiter, while 0.8 means
    // 5600 and stays below it.
    model.limiterRpm = 6000;
    model.harmonics = {0, 0.05f};
    model.exhaust = {{300, 2, 0.6f}, {1400, 3, 0.3f}};
    model.exhaustNoise = 0.3f;
    model.intakeNoise = 0.2f;
    model.turboWhine = 0.1f;
    model.crackle = 0.02f;
    model.gain = 2;
    return model;
}

std::vector<float> Render(EngineSynth& synth, double seconds) {
    std::vector<float> sound(SampleCount(seconds));
    // In the player's blocks, to prove that nothing depends on where a block begins.
    for (std::size_t at = 0; at < sound.size(); at += 256) {
        // The last block is cut to what is left, as a subspan must not reach past the end.
        synth.Render(std::span(sound).subspan(at, std::min<std::size_t>(256, sound.size() - at)));
    }
    return sound;
}

TEST(EngineSynthTest, NoChangeOfAControlClicks) {
    struct Case {
        const char* what;
        EngineSynth::Controls from, to;
    };
    // Controls not named keep their defaults. Designated initialisers have to follow the order of
    // declaration, hence volume and pitch before throttle.
    const EngineSynth::Controls cruise{.throttle = 0.5f, .rpm = 0.4f, .gear = 2};
    const Case cases[] = {
        {"revs up", {.throttle = 1, .rpm = 0.15f, .gear = 1}, {.throttle = 1, .rpm = 0.9f, .gear = 1}},
        {"revs down at a shift", {.throttle = 1, .rpm = 0.8f, .gear = 2}, {.throttle = 1, .rpm = 0.4f, .gear = 3}},
        {"throttle on", {.throttle = 0, .rpm = 0.5f, .gear = 3}, {.throttle = 1, .rpm = 0.5f, .gear = 3}},
        {"throttle off", {.throttle = 1, .rpm = 0.5f, .gear = 3}, {.throttle = 0, .rpm = 0.5f, .gear = 3}},
        {"into neutral", cruise, {.throttle = 0.5f, .rpm = 0.4f, .gear = 0}},
        {"silenced", cruise, {.volume = 0, .throttle = 0.5f, .rpm = 0.4f, .gear = 2}},
        {"pitched up", cruise, {.pitch = 2, .throttle = 0.5f, .rpm = 0.4f, .gear = 2}},
        {"onto the limiter", {.throttle = 1, .rpm = 0.8f, .gear = 5}, {.throttle = 1, .rpm = 1, .gear = 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineSynth synth(FourCylinders());
        synth.controls = c.from;
        // Half a second lets the sound get going; only its part after 0.2 s is measured as steady.
        const std::vector<float> before = Render(synth, 0.5);
        synth.controls = c.to;
        const std::vector<float> change = Render(synth, 0.05);
        const std::vector<float> after = Render(synth, 0.5);
        // The steepest step of either steady sound, and a little over, bounds every step of the change.
        const float steady = std::max(LargestStep(Excerpt(before, 0.2, 0.5)), LargestStep(Excerpt(after, 0.2, 0.5)));
        // LargestStep sees steps inside one excerpt only, so the step across the seam between two
        // renders is checked apart.
        EXPECT_LE(std::abs(change.front() - before.back()), 1.25f * steady);
        EXPECT_LE(LargestStep(change), 1.25f * steady);
    }
}

TEST(EngineSynthTest, StaysWithinFullScaleHoweverHardItIsDriven) {
    EngineModel hot = FourCylinders();
    hot.drive = 10;
    hot.gain = 100;
    hot.exhaustNoise = 5;
    EngineSynth synth(hot);
    synth.controls = {.throttle = 1, .rpm = 1, .gear = 4};
    const std::vector<float> sound = Render(synth, 1);
    float peak = 0;
    for (const float sample : sound) {
        // A sample that is not a number would slip through the maximum below, since comparing with
        // it is false.
        ASSERT_TRUE(std::isfinite(sample));
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_LT(peak, 0.98f);

    // Its controls are left at their defaults, which is how it idles.
    EngineSynth idle(FourCylinders());
    EXPECT_GT(Level(Excerpt(Render(idle, 0.5), 0.2, 0.5)), -30) << "an idling engine is heard";
}

TEST(EngineSynthTest, ItsPitchIsTheFiringFrequencyOfTheRevs) {
    for (const int cylinders : {4, 6, 8}) {
        EngineModel model = FourCylinders();
        model.firingAngles.clear();
        // The angles are spread evenly over two turns of the crank, 720 degrees: four cylinders
        // fire at 0, 180, 360 and 540.
        for (int i = 0; i < cylinders; ++i) model.firingAngles.push_back(720.0f * float(i) / float(cylinders));
        // One level for each cylinder, all alike, so the sound repeats with each firing. Unequal
        // ones would make it repeat only once in two turns.
        model.cylinderLevels.assign(std::size_t(cylinders), 1);
        for (const float rpm : {0.2f, 0.45f, 0.8f}) {
            SCOPED_TRACE(testing::Message() << cylinders << " cylinders at " << rpm);
            EngineSynth synth(model);
            synth.controls = {.throttle = 1, .rpm = rpm, .gear = 3};
            const std::vector<float> sound = Render(synth, 0.6);
            // Each cylinder fires once in two turns, so four of them at 0.2 * 7000 = 1400 rpm give
            // 1400 / 60 * 2 = 46.7 Hz.
            const float expected = EngineSynth::FiringFrequency(model, rpm * model.maxRpm);
            // The search reaches below half the expected frequency, so a sound that really repeats
            // every second firing would be found there and fail. Double the frequency is left out.
            EXPECT_NEAR(RepeatFrequency(Excerpt(sound, 0.3, 0.6), expected / 2.5, expected * 1.6), expected,
                        0.03 * expected);
        }
    }
}

TEST(EngineSynthTest, TheLimiterCutsTheSoundInBursts) {
    EngineSynth synth(FourCylinders());
    synth.controls = {.throttle = 1, .rpm = 1, .gear = 5};
    const std::vector<float> sound = Render(synth, 1.2);
    // Levels of 10 ms slices over half a second: the cuts, 16 a second, each take the pulses out for about 28 ms.
    double quietest = 0, loudest = -200;
    // A cut of 28 ms is longer than two slices, so at least one slice lies wholly inside it
    // wherever the cuts begin.
    for (double at = 0.6; at < 1.1; at += 0.01) {
        const double level = Level(Excerpt(sound, at, at + 0.01));
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_GT(loudest - quietest, 10);

    EngineSynth below(FourCylinders());
    below.controls = {.throttle = 1, .rpm = 0.8f, .gear = 5};
    EXPECT_LT(below.controls.rpm * below.Model().maxRpm, below.Model().limiterRpm);
}

TEST(EngineSynthTest, TheExhaustCracklesOnlyOffTheThrottleHighInTheRevs) {
    struct Case {
        float throttle, rpm;
        bool crackles;
    };
    for (const Case& c : {Case{0, 0.7f, true}, Case{1, 0.7f, false}, Case{0, 0.2f, false}}) {
        SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << " at " << c.rpm);
        EngineModel model = FourCylinders();
        // Each call sets the amount in the shared model and renders it with a new synth, so two
        // calls differ in nothing but the crackle.
        const auto peak = [&](float crackle) {
            model.crackle = crackle;
            EngineSynth synth(model);
            synth.controls = {.throttle = c.throttle, .rpm = c.rpm, .gear = 3};
            const std::vector<float> sound = Render(synth, 1);
            float loudest = 0;
            for (const float sample : Excerpt(sound, 0.3, 1)) loudest = std::max(loudest, std::abs(sample));
            return loudest;
        };
        const float plain = peak(0), crackling = peak(0.3f);
        if (c.crackles) {
            EXPECT_GT(crackling, 1.5f * plain);
        } else {
            // Exact equality asks for more than inaudible crackles: the noise has to come out the
            // same in each new synth, and the crackle setting must not disturb it.
            EXPECT_EQ(crackling, plain);
        }
    }
}

TEST(EngineModelTest, KeepsEveryValueThroughItsBinaryForm) {
    const EngineModel model = FourCylinders();
    const EngineModel back = ParseEngineModel(SerializeEngineModel(model));
    EXPECT_EQ(back.firingAngles, model.firingAngles);
    EXPECT_EQ(back.harmonics, model.harmonics);
    ASSERT_EQ(back.exhaust.size(), 2u);
    EXPECT_EQ(back.exhaust[1].frequency, 1400);
    EXPECT_EQ(back.limiterRpm, 6000);
    EXPECT_EQ(back.turboWhine, model.turboWhine);
    EXPECT_EQ(back.crackle, model.crackle);
    EXPECT_EQ(back.gain, 2);
    // Comparing the bytes also covers the values not compared one by one above.
    EXPECT_EQ(SerializeEngineModel(back), SerializeEngineModel(model));
}

TEST(EngineModelTest, RefusesBytesThatAreNotASoundModel) {
    const std::vector<std::uint8_t> good = SerializeEngineModel(FourCylinders());
    // Gives a copy of the good bytes with the four at one offset replaced, so each case has a
    // single fault.
    const auto changed = [&](std::size_t at, std::uint32_t word) {
        std::vector<std::uint8_t> bytes = good;
        std::memcpy(&bytes[at], &word, 4);
        return bytes;
    };
    // Magic, version, sample rate, then the firing angles' count and first angle.
    const std::uint32_t notANumber = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
    // The length has to fit exactly, as one byte fewer and one byte more are both refused. A count
    // has to be checked as well as the numbers after it: 800 degrees is past the 720 of two turns.
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"nothing", {}},
        {"another file", changed(0, 0x46464952)},
        {"a later version", changed(4, 2)},
        {"cut short", {good.begin(), good.end() - 1}},
        {"too long",
         [&] {
             auto bytes = good;
             bytes.push_back(0);
             return bytes;
         }()},
        {"no cylinders", changed(12, 0)},
        {"a million cylinders", changed(12, 1000000)},
        {"an angle that is not a number", changed(16, notANumber)},
        {"an angle past two turns", changed(16, std::bit_cast<std::uint32_t>(800.0f))},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW(ParseEngineModel(bytes), std::invalid_argument);
    }
    // Shows that the refusals above come from the changes and not from the bytes they started
    // with.
    EXPECT_NO_THROW(ParseEngineModel(good));
}

}  // namespace
}  // namespace polvera
