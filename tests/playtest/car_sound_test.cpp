#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "game/car/audio/audio_manager.h"
#include "game/car/audio/car_engine_sound_driver.h"
#include "game/car/audio/vehicle_audio.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "support/sound_measures.h"

namespace polvera::playtest {
namespace {

constexpr int kFramesPerSecond = 45;

/// What the car did in one frame, and where its sound lies in the mix.
struct Moment {
    double seconds;
    int gear;
    float rpm;
    float speedAngle;  // degrees
    float skidVolume;
};

struct Recording {
    std::vector<Moment> moments;
    std::vector<float> sound;    // the two channels' mean
    std::vector<float> loudest;  // of either channel, a sample at a time
};

/// A standing start in the Kestrel on the sprint's long first straight, with the gas held through the gears and the
/// test driver steering, and then driving on. Music and ambiance are turned down, so that what is heard is the car.
Recording RecordARace(double launchSeconds, double drivingSeconds) {
    std::ostringstream output;
    Session session({.framesPerSecond = kFramesPerSecond}, output);
    Script("start",
           "set TutorialFinished 1\nuntil 20 scene MainMenu\nrace 9 0 Stock\n"
           "until 20 scene \"Sponsored Straight\"\nuntil 30 event RaceStarted\n")
        .RunLines(session);
    AudioManager::Instance->SetMusicVolume(kSilentDecibels);
    AudioManager::Instance->effectMixer->Group("Ambiance")->FadeTo(kSilentDecibels, 0);
    Audio& audio = Audio::Get();
    EXPECT_TRUE(audio.SetOutput(AudioOutput::Memory));

    const SceneObject& car = GetWithTag("Player");
    const auto& vehicle = car.Get<VehicleController>();
    const auto& vehicleAudio = car.Get<VehicleAudio>();
    const AudioSource& skid = car.Child("Sounds/Skid").Get<AudioSource>();
    Recording recording;
    const auto note = [&] {
        const double seconds = double(recording.moments.size()) / kFramesPerSecond;
        recording.moments.push_back({seconds, vehicleAudio.simulatedGear(), vehicleAudio.simulatedEngineRpm(),
                                     vehicle.speedAngle(), skid.IsPlaying() ? skid.volume : 0});
    };
    // The settings panel's save: the car's volume changes at once.
    const auto& engine = car.Get<CarEngineSoundDriver>();
    const float saved = SaveManager::GetCarVolume();
    EXPECT_NEAR(engine.volume, DecibelsToGain(saved), 0.001f);
    SaveManager::SaveCarVolume(saved - 6.0206f);
    EventManager::SettingsChanged();
    EXPECT_NEAR(engine.volume, DecibelsToGain(saved) / 2, 0.001f);
    SaveManager::SaveCarVolume(saved);
    EventManager::SettingsChanged();

    // The gas stays down through the gears while the driver only steers, so that no wall cuts the launch short.
    TestDriver driver(DrivingLineOfTheActiveScene());
    TestDriver::Buttons held;
    for (int frame = 0; frame < int(launchSeconds * kFramesPerSecond); ++frame) {
        const TestDriver::Buttons steering = driver.Drive(SightOf(vehicle));
        PressButtons({.gas = true, .left = steering.left, .right = steering.right}, held);
        session.RunFrame();
        note();
    }
    for (int frame = 0; frame < int(drivingSeconds * kFramesPerSecond); ++frame) {
        PressButtons(driver.Drive(SightOf(vehicle)), held);
        session.RunFrame();
        note();
    }
    PressButtons({}, held);

    const Waveform mix = audio.TakeMix();
    audio.SetOutput(AudioOutput::None);
    for (std::size_t i = 0; i + 1 < mix.samples.size(); i += 2) {
        recording.sound.push_back((mix.samples[i] + mix.samples[i + 1]) / 2);
        recording.loudest.push_back(std::max(std::abs(mix.samples[i]), std::abs(mix.samples[i + 1])));
    }
    session.Finish();
    return recording;
}

const Recording& TheRace() {
    static const Recording recording = RecordARace(12, 30);
    return recording;
}

double MedianFiringFrequency(std::span<const float> sound, double from, double to) {
    // The Kestrel's four cylinders fire twice a turn, from 950 to 7000 rpm.
    std::vector<double> found;
    for (double at = from; at + 0.1 <= to; at += 0.05)
        found.push_back(RepeatFrequency(Excerpt(sound, at, at + 0.14), 25, 260));
    std::ranges::sort(found);
    return found.empty() ? 0 : found[found.size() / 2];
}

TEST(CarSoundTest, TheEnginesPitchFollowsItsRevsAndDropsAtEachShift) {
    const Recording& race = TheRace();
    // The Kestrel's four cylinders fire twice a turn of the crank.
    const auto firing = [](float rpm) { return rpm / 30; };
    int windows = 0, near = 0;
    for (const Moment& moment : race.moments) {
        if (moment.seconds < 1 || moment.seconds > 11.8) continue;
        const double heard = MedianFiringFrequency(race.sound, moment.seconds, moment.seconds + 0.15);
        ++windows;
        near += std::abs(heard / firing(moment.rpm) - 1) < 0.08;
    }
    EXPECT_GT(near, windows * 9 / 10) << "the pitch should be the firing frequency of the simulated revs";

    // Clean shifts up under power: the gear before and after each held for most of a second, the revs rising.
    const auto at = [&](double seconds) -> const Moment& {
        return race.moments.at(std::size_t(seconds * kFramesPerSecond));
    };
    int shifts = 0;
    for (std::size_t i = 1; i < race.moments.size(); ++i) {
        const double shift = race.moments[i].seconds;
        const int gear = race.moments[i].gear, last = race.moments[i - 1].gear;
        if (shift > 11 || gear <= last || last <= 0 || at(shift - 0.8).gear != last || at(shift + 0.8).gear != gear ||
            at(shift - 0.1).rpm < 1.1f * at(shift - 0.7).rpm)
            continue;
        SCOPED_TRACE(fmt::format("the shift at {:.2f} s", shift));
        ++shifts;
        const double rising = MedianFiringFrequency(race.sound, shift - 0.8, shift - 0.5);
        const double before = MedianFiringFrequency(race.sound, shift - 0.3, shift);
        const double after = MedianFiringFrequency(race.sound, shift + 0.4, shift + 0.7);
        EXPECT_GT(before, 1.1 * rising) << "the pitch should rise through the gear";
        EXPECT_LT(after, 0.8 * before) << "the pitch should drop at the shift";
    }
    EXPECT_GE(shifts, 3) << "the launch should shift up through the gears";
}

/// The samples at which the sound jumps further than its own slope there allows: its steps, a millisecond either
/// side, are measured by their root mean square.
std::vector<std::size_t> Clicks(std::span<const float> sound) {
    constexpr std::size_t kAround = kSampleRate / 1000;
    constexpr float kLeeway = 8, kFloor = 0.01f;
    std::vector<std::size_t> clicks;
    double sum = 0;  // of the squared steps in the window round i
    const auto step = [&](std::size_t i) { return double(sound[i] - sound[i - 1]); };
    for (std::size_t i = 1; i < std::min(sound.size(), 2 * kAround + 1); ++i) sum += step(i) * step(i);
    for (std::size_t i = kAround + 1; i + kAround < sound.size(); ++i) {
        const double others = std::max(sum - step(i) * step(i), 0.0) / (2 * kAround - 1);
        if (std::abs(step(i)) > std::max(kLeeway * std::sqrt(others), double(kFloor))) clicks.push_back(i);
        sum += step(i + kAround) * step(i + kAround) - step(i - kAround) * step(i - kAround);
    }
    return clicks;
}

TEST(CarSoundTest, TheCarIsHeardWithoutClicksOrClipping) {
    const Recording& race = TheRace();
    ASSERT_GT(race.sound.size(), SampleCount(40));
    EXPECT_GT(Level(race.sound), -30) << "the car should be heard";
    EXPECT_LT(*std::ranges::max_element(race.loudest), 0.99f);
    const std::vector<std::size_t> clicks = Clicks(race.sound);
    EXPECT_THAT(clicks, testing::IsEmpty())
        << fmt::format("the first at {:.3f} s", clicks.empty() ? 0 : double(clicks[0]) / kSampleRate);

    // The measure itself: a step of a tenth of full scale in the same sound is found.
    std::vector<float> broken(race.sound.begin() + SampleCount(3), race.sound.begin() + SampleCount(3.2));
    for (std::size_t i = broken.size() / 2; i < broken.size(); ++i) broken[i] += 0.1f;
    EXPECT_THAT(Clicks(broken), testing::ElementsAre(broken.size() / 2));
}

TEST(CarSoundTest, TheTyresSqueakOnlyInASlide) {
    const Recording& race = TheRace();
    std::vector<float> straight, sliding;
    int slides = 0;
    for (const Moment& moment : race.moments) {
        const std::size_t from = SampleCount(moment.seconds), to = SampleCount(moment.seconds + 1.0 / kFramesPerSecond);
        if (to > race.sound.size()) break;
        const bool isSliding = std::abs(moment.speedAngle) > 15;
        if (std::abs(moment.speedAngle) < 2) {
            EXPECT_LT(moment.skidVolume, 0.02f) << fmt::format("at {:.2f} s, going straight", moment.seconds);
            straight.insert(straight.end(), race.sound.begin() + long(from), race.sound.begin() + long(to));
        } else if (isSliding) {
            slides += moment.skidVolume > 0.1f;
            sliding.insert(sliding.end(), race.sound.begin() + long(from), race.sound.begin() + long(to));
        }
    }
    ASSERT_GT(sliding.size(), SampleCount(2)) << "the driver should have drifted";
    EXPECT_GT(slides, kFramesPerSecond) << "a second of drifting should squeal";
    // The squeal lies round 900 Hz, above the engine's strongest harmonics.
    const auto squeal = [](std::span<const float> sound) {
        double sum = 0;
        for (double frequency = 820; frequency <= 1000; frequency += 15)
            sum += std::pow(10, LevelAt(sound, frequency) / 10);
        return ToDecibels(std::sqrt(sum));
    };
    EXPECT_GT(squeal(sliding) - Level(sliding), squeal(straight) - Level(straight) + 6);
}

}  // namespace
}  // namespace polvera::playtest
