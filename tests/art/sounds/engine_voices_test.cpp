/*
 * Renders the engines of ten named cars at 4000 rpm and compares the results, then loads one model
 * through the resource registry by its key. Listen reduces a car to a Voice of pitch, timbre and
 * level, and the first test weighs those Voices pair by pair. The second test registers the models
 * itself before it loads by key.
 */
#include "art/sounds/engine_voices.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/engine_synth.h"
#include "engine/core/resources.h"
#include "support/sound_measures.h"

namespace polvera::art {
namespace {

struct Voice {
    std::string car;
    double firing;  // Hz
    /// dB beside the loudest: the levels at each half order of the firing frequency, up to the sixth order.
    std::vector<double> profile;
    double level;  // dB
};

/// What the car's engine sounds like, by numbers, on full throttle at `rpm`, after it has settled.
Voice Listen(const std::string& car, float rpm) {
    const auto voice = EngineVoiceOf(car);
    EngineSynth synth(voice->model);
    // The control takes the revs as a share of the model's maximum, while FiringFrequency below
    // takes plain rpm.
    synth.controls = {.throttle = 1, .rpm = rpm / voice->model.maxRpm, .gear = 3};
    std::vector<float> sound(SampleCount(0.5));
    synth.Render(sound);
    const std::span<const float> steady = Excerpt(sound, 0.3, 0.5);
    const double firing = EngineSynth::FiringFrequency(voice->model, rpm);
    std::vector<double> profile;
    // With 200 Hz firing this measures 100, 200, 300 and so on up to 1200 Hz.
    for (int half = 1; half <= 12; ++half) profile.push_back(LevelAt(steady, firing * half / 2));
    const double loudest = *std::ranges::max_element(profile);
    // Levels of -50 and -70 dB both become -40, so a difference between two very faint ones adds
    // nothing to the distance between cars.
    for (double& level : profile) level = std::max(level - loudest, -40.0);
    return {car, firing, profile, Level(steady)};
}

TEST(EngineVoicesTest, EveryCarHasAVoiceOfItsOwnAndAllAreAsLoud) {
    std::vector<Voice> voices;
    for (const char* car : {"Kestrel", "Brickyard", "Vesper", "Sparrow", "Bulwark", "Drover", "Ronin", "Meridian",
                            "Stiletto", "Halcyon"}) {
        // Listen uses the pointer without a check, so a missing voice has to end the test here.
        ASSERT_NE(EngineVoiceOf(car), nullptr) << car;
        voices.push_back(Listen(car, 4000));
    }
    for (std::size_t a = 0; a < voices.size(); ++a) {
        for (std::size_t b = a + 1; b < voices.size(); ++b) {
            SCOPED_TRACE(voices[a].car + " and " + voices[b].car);
            const double firing = std::abs(voices[a].firing / voices[b].firing - 1);
            double apart = 0;  // dB, the root mean square of the profiles' difference
            for (std::size_t i = 0; i < voices[a].profile.size(); ++i)
                apart += std::pow(voices[a].profile[i] - voices[b].profile[i], 2) / double(voices[a].profile.size());
            apart = std::sqrt(apart);
            // One difference is enough: 200 against 230 Hz is 13% apart and passes on pitch, while
            // 200 against 210 Hz needs the timbre, for instance 6 dB at six of the twelve levels,
            // whose root mean square is about 4.2 dB.
            EXPECT_TRUE(firing > 0.1 || apart > 4) << fmt::format(
                "{:.0f} and {:.0f} Hz firing, timbres {:.1f} dB apart", voices[a].firing, voices[b].firing, apart);
        }
        EXPECT_NEAR(voices[a].level, voices[0].level, 4) << voices[a].car;
    }
}

TEST(EngineVoicesTest, TheModelIsServedByTheOutputsRateAndTheCarsName) {
    RegisterEngineModels();
    const auto asset = Resources::TryLoad<const BinaryAsset>("44100\\Bulwark");
    ASSERT_NE(asset, nullptr);
    const EngineModel model = ParseEngineModel(asset->bytes);
    EXPECT_EQ(model.firingAngles.size(), 8u);
    EXPECT_EQ(model.sampleRate, 44100);
    EXPECT_EQ(Resources::TryLoad<const BinaryAsset>("44100\\Nobody"), nullptr);
    EXPECT_EQ(EngineVoiceOf("Nobody"), nullptr);
}

}  // namespace
}  // namespace polvera::art
