/*
 * Plays generated tones through the real mixer into memory and measures what comes out. The
 * fixture switches the output, frames are run to move time on, and Take collects the mix made
 * since the last Take, split into two sides. Most checks compare levels in decibels, or the level
 * at one frequency, which tells the part of a clip being heard. Frames last 0.02 s unless a test
 * gives another length, and several expected values depend on that.
 */
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/sound_measures.h"
#include "support/temp_dir.h"

namespace polvera {
namespace {

constexpr double kSilent = -90;
/// The steepest that a tone of 100 Hz gets is under a third of this, and a click is ten times more.
constexpr float kSmoothStep = 0.02f;

// The amplitude of 0.5 is what makes the level -6 dB, as 20 * log10(0.5) = -6.02.
float SineAt(std::size_t sample, double frequency) {
    return float(0.5 * std::sin(2 * std::numbers::pi * frequency * double(sample) / kSampleRate));
}

/// Half a second of each frequency, at -6 dB.
AudioClipPtr Tones(std::initializer_list<double> frequencies) {
    Waveform sound;
    for (const double frequency : frequencies) {
        // Each tone starts again at phase zero. Half a second holds whole cycles of the
        // frequencies used here, 50 of them at 100 Hz, so a looped clip joins its own start
        // smoothly.
        for (std::size_t i = 0; i < SampleCount(0.5); ++i) sound.samples.push_back(SineAt(i, frequency));
    }
    return std::make_shared<AudioClip>(std::move(sound));
}

// A stream of 100 Hz. The running count keeps the wave unbroken from block to block, and also
// tells a test how many samples have been asked for.
class Hum : public Component {
public:
    std::size_t made = 0;

    void Fill(std::span<float> block) {
        for (float& sample : block) sample = SineAt(made++, 100);
    }
};

class AudioTest : public EngineTest {
protected:
    struct Heard {
        std::vector<float> left, right;
    };

    AudioTest() { EXPECT_TRUE(audio.SetOutput(AudioOutput::Memory)); }

    // The mix is interleaved: even samples belong to the left side and odd ones to the right.
    Heard Take() {
        const Waveform mix = audio.TakeMix();
        Heard heard;
        for (std::size_t i = 0; i < mix.samples.size(); ++i)
            (i % 2 ? heard.right : heard.left).push_back(mix.samples[i]);
        return heard;
    }
    /// Lets changes settle for two frames, and listens for five.
    Heard Hear() {
        RunFrames(2);
        // Throws away what was mixed while settling, so that the result holds the five later
        // frames alone, 0.1 s.
        Take();
        RunFrames(5);
        return Take();
    }
    /// Plays a loop, and answers with its level.
    double PlayLoop(double frequency = 1000) {
        source.SetClip(Tones({frequency}));
        source.loop = true;
        source.Play();
        return Level(Hear().left);
    }

    Audio& audio = Audio::Get();
    AudioSource& source = CreateObject("Source").Add<AudioSource>();
};

TEST_F(AudioTest, VolumeGroupsMasterAndListenerAddUpInDecibels) {
    const double full = PlayLoop();
    EXPECT_NEAR(full, -9, 1.6);  // shared between two speakers
    AudioMixer mixer;
    // The inner call runs first and gives the parent group, so the child ends up at 7 - 4 = +3 dB.
    mixer.AddGroup("Child", -4, mixer.AddGroup("Parent", 7));
    source.output = mixer.Group("Child");
    EXPECT_NEAR(Level(Hear().left), full + 3, 0.1);
    mixer.SetParameter("master", -10);
    source.volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    // Halving a volume takes off 6 dB, and here both the source and the listener are halved.
    EXPECT_NEAR(Level(Hear().left), full + 3 - 10 - 6 - 6, 0.1);
    mixer.SetParameter("master", -144);
    EXPECT_LT(Level(Hear().left), kSilent);
}

TEST_F(AudioTest, ASnapshotFadesItsGroupsFromWhereTheyAreInRealTime) {
    const double full = PlayLoop();
    AudioMixer mixer;
    source.output = mixer.AddGroup("Music");
    const MixerSnapshot quiet{{{source.output, kSilentDecibels}}}, loud{{{source.output, 0}}};
    // With game time standing still, only a fade that runs on real time can get anywhere.
    Time::SetScale(0);
    quiet.TransitionTo(1);
    RunFor(0.42);
    // Hear listens from 0.46 s to 0.56 s into the fade. The gain falls evenly from 1 to 0 in a
    // second, so it is near a half there, or -6 dB.
    EXPECT_NEAR(Level(Hear().left), full - 6, 0.3);
    loud.TransitionTo(2);
    // The second fade sets out from the 0.44 reached by now and climbs 0.56 in 2 s. In the middle
    // of the listening, 0.09 s on, that gives about 0.46; a fade from silence or from full level
    // would miss it.
    EXPECT_NEAR(Level(Hear().left), full + ToDecibels(0.46), 0.3);
    RunFor(2);
    EXPECT_NEAR(Level(Hear().left), full, 0.1);
}

TEST_F(AudioTest, ASpatialSoundIsHeardOnItsSideAndFadesWithDistance) {
    SceneObject& ears = CreateObject("Camera").Add<AudioListener>().object;
    // Moved and turned, so that a mix which took world positions for positions relative to the
    // listener would fail.
    ears.transform.SetPose({100, 0, 0}, Euler(0, 90, 0));
    source.isSpatial = true;
    source.minDistance = 5;
    source.maxDistance = 100;
    PlayLoop();
    const auto hearFrom = [&](Vec3 place) {
        source.transform.SetPosition(ears.transform.PointToWorld(place));
        return Hear();
    };
    const Heard right = hearFrom(kRight), left = hearFrom(-kRight);
    EXPECT_GT(Level(right.right), Level(right.left) + 10);
    EXPECT_GT(Level(left.left), Level(left.right) + 10);

    const double near = Level(hearFrom({0, 0, 2}).left);
    EXPECT_GT(near, Level(hearFrom({0, 0, -2}).left));
    // Up to minDistance the level stays the same. Beyond it each doubling costs 6 dB, so 20 m,
    // four times the 5 m, is 12 dB down, and at maxDistance nothing is left.
    EXPECT_NEAR(Level(hearFrom({0, 0, 5}).left), near, 0.1);
    EXPECT_NEAR(Level(hearFrom({0, 0, 20}).left), near - 12, 0.1);
    EXPECT_LT(Level(hearFrom({0, 0, 100}).left), kSilent);
}

TEST_F(AudioTest, AStereoClipKeepsItsSidesAndItsLevel) {
    Waveform sound{.channels = 2};
    for (std::size_t i = 0; i < SampleCount(1); ++i) sound.samples.insert(sound.samples.end(), {SineAt(i, 500), 0});
    source.SetClip(std::make_shared<AudioClip>(sound));
    source.Play();
    const Heard heard = Hear();
    // The full -6 dB of the sine, not the -9 dB of a mono clip, which is shared between both
    // speakers.
    EXPECT_NEAR(Level(heard.left), -6, 0.1);
    EXPECT_LT(Level(heard.right), kSilent);
}

TEST_F(AudioTest, PitchChangesFrequencyAndLengthAlikeWithAndWithoutADevice) {
    source.SetClip(Tones({1000, 1000}));
    source.pitch = 2;
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Memory}) {
        audio.SetOutput(output);
        source.Play();
        // One second of sound at double pitch lasts 0.5 s, which is 25 frames: still playing after
        // 24, finished after one more.
        RunFrames(24);
        EXPECT_TRUE(source.IsPlaying());
        RunFrames(1);
        EXPECT_FALSE(source.IsPlaying());
    }
    // Memory was the last output of the loop, so the mix holds the 0.5 s of sound and now 0.1 s of
    // silence after it.
    RunFor(0.1);
    const Heard heard = Take();
    EXPECT_GT(LevelAt(Excerpt(heard.left, 0, 0.01), 2000), -12);
    EXPECT_GT(LevelAt(Excerpt(heard.left, 0.49, 0.5), 2000), -12);
    EXPECT_LT(Level(Excerpt(heard.left, 0.51, 0.6)), kSilent);
}

TEST_F(AudioTest, ALateDevicePicksUpALoopWhereItIsAndOnlyThenAreItsSamplesMade) {
    audio.SetOutput(AudioOutput::None);
    int made = 0;
    // The length of 1 s is given up front, so the place in the loop can be followed without
    // calling the maker.
    source.SetClip(std::make_shared<AudioClip>(1, [&] { return ++made, Tones({500, 2000})->Render(); }));
    source.loop = true;
    source.Play();
    RunFor(2.8);
    EXPECT_EQ(made, 0);

    audio.SetOutput(AudioOutput::Memory);
    RunFor(0.4);
    const Heard heard = Take();
    // After 2.8 s the loop of 1 s stands at 0.8, in its second tone. The device therefore hears
    // 2000 Hz for 0.2 s, and 500 Hz once the loop starts over.
    EXPECT_GT(LevelAt(Excerpt(heard.left, 0.19, 0.2), 2000), -12);
    EXPECT_GT(LevelAt(Excerpt(heard.left, 0.202, 0.212), 500), -12);
    source.Play();
    RunFrames(1);
    // Playing again uses the samples already made.
    EXPECT_EQ(made, 1);
}

TEST_F(AudioTest, PausingTheSourceOrTheApplicationKeepsThePlace) {
    source.SetClip(Tones({500, 2000}));
    for (const bool pausesApplication : {false, true}) {
        source.Play();
        RunFor(0.6);
        pausesApplication ? engine->SetPaused(true) : source.Pause();
        EXPECT_LT(Level(Hear().left), kSilent);
        // A paused application leaves the source counted as playing, while a paused source is not.
        EXPECT_EQ(source.IsPlaying(), pausesApplication);
        RunFor(1);
        pausesApplication ? engine->SetPaused(false) : source.Play();
        EXPECT_GT(LevelAt(Hear().left, 2000), -12);
        // 0.6 s before the pause, 0.14 s in Hear and 0.26 s here make up the whole second of the
        // clip, so time spent paused must not have counted.
        RunFor(0.26);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, ASourceFollowsItsObjectAndItsClip) {
    PlayLoop();
    source.SetClip(Tones({500}));
    EXPECT_FALSE(source.IsPlaying());
    source.playOnEnable = true;
    source.object.SetActive(false);
    // Playing on an inactive object stays silent; playOnEnable starts the sound once the object is
    // active.
    source.Play();
    EXPECT_LT(Level(Hear().left), kSilent);
    source.object.SetActive(true);
    EXPECT_GT(LevelAt(Hear().left, 500), -12);
    source.SetEnabled(false);
    EXPECT_LT(Level(Hear().left), kSilent);
    source.SetEnabled(true);
    RunFrames(1);
    // The source goes with its object, so the member reference must not be used after this.
    source.object.DestroyNow();
    EXPECT_LT(Level(Hear().left), kSilent);
}

TEST_F(AudioTest, NoChangeClicksInAClipOrAStream) {
    // The order matters: volume and pitch are each put back, so the second pass starts like the
    // first. The second Play in a row restarts a sound that is already running.
    const std::function<void()> changes[] = {
        [&] { source.volume = 0; }, [&] { source.volume = 1; }, [&] { source.pitch = 1.5f; }, [&] { source.pitch = 1; },
        [&] { source.Pause(); },    [&] { source.Play(); },     [&] { source.Play(); },       [&] { source.Stop(); },
    };
    for (const bool isStream : {false, true}) {
        PlayLoop(100);
        if (isStream) source.SetStream(&source.object.Add<Hum>(), &Hum::Fill);
        source.Play();
        for (const auto& change : changes) {
            // 31 frames last 0.6913 s, which is 69.13 cycles of 100 Hz, so at normal pitch each
            // change comes about an eighth of a cycle later in the wave.
            RunFrames(31, 0.0223);  // past the loop's seam, and to another point of the wave each time
            change();
        }
        RunFor(0.2);
        EXPECT_LT(LargestStep(Take().left), kSmoothStep) << isStream;
    }
}

TEST_F(AudioTest, AStreamKeepsJustAheadOfUnevenFramesAndOutlivesAHitch) {
    Hum& hum = CreateObject("Hum").Add<Hum>();
    source.SetStream(&hum, &Hum::Fill);
    source.Play();
    for (int i = 0; i < 20; ++i) RunFrames(1, i % 4 == 3 ? 0.05 : 1.0 / 30);
    const Heard heard = Take();
    // Each slice of 10 ms is one whole cycle of 100 Hz, so a gap anywhere in the 0.75 s played
    // would lower some slice.
    for (double at = 0.01; at < 0.73; at += 0.01) ASSERT_GT(Level(Excerpt(heard.left, at, at + 0.01)), -11) << at;

    RunFrames(200, 1.0 / 60);
    // What was made but not yet mixed must stay under 0.06 s. The counts are unsigned, so hearing
    // more than was made would wrap round to a huge number and fail too.
    EXPECT_LT(hum.made - heard.left.size() - Take().left.size(), SampleCount(0.06));

    RunFrames(1, 1);
    EXPECT_GT(LevelAt(Hear().left, 100), -11);
    hum.DestroyNow();
    RunFor(0.3);
    EXPECT_LT(Level(Hear().left), kSilent);
}

TEST_F(AudioTest, LookingForSpeakersPrintsNothingAndTheGameGoesOnEitherWay) {
    testing::internal::CaptureStderr();
    audio.SetOutput(AudioOutput::Speakers);
    // A frequency of 0 makes half a second of silence, so the test can use real speakers unheard
    // and still be playing after 0.4 s.
    source.SetClip(Tones({0}));
    source.Play();
    RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    // Leaves the speakers before the captured text is read, so that messages printed on closing
    // count as well.
    audio.SetOutput(AudioOutput::None);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Waveform, IsSavedAsAWavFileWithItsPeaksClipped) {
    using namespace std::string_literals;
    const TempDir folder;
    Waveform{{2, -1}, 2}.SaveWav(folder.Path() / "a.wav");
    std::ifstream file(folder.Path() / "a.wav", std::ios::binary);
    // The s suffix keeps the whole length; a plain literal would end at its first zero byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0data\4\0\0\0\xFF\x7F\1\x80"s);
}

}  // namespace
}  // namespace polvera
