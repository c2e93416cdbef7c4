/*
 * Renders the named sounds and holds their length, loudness, peak and ends to limits picked by the
 * kind of name, then plays and misreads small songs made from JSON text. ChannelOf splits a
 * rendered waveform so that the checks run channel by channel. SongOf fills one template with a
 * bar and a play entry, which the song tests vary.
 */
#include "art/sounds/sounds.h"

#include <gmock/gmock.h>

#include "art/sounds/sequencer.h"
#include "engine/core/fatal_error.h"
#include "support/sound_measures.h"

namespace polvera::art {
namespace {

// The samples are interleaved: channel 1 of a stereo sound is samples 1, 3, 5 and so on.
Signal ChannelOf(const Waveform& sound, int channel) {
    Signal samples;
    for (auto i = std::size_t(channel); i < sound.samples.size(); i += std::size_t(sound.channels))
        samples.push_back(sound.samples[i]);
    return samples;
}

// Compares the jump from the last sample back to the first with the largest step among the 16
// samples at either end. If that step is 0.01, the jump may be 0.017; the constant 0.002 leaves
// room in a nearly silent loop. The loop must hold at least 16 samples.
void ExpectSeamless(const Signal& loop) {
    const std::span<const float> all(loop);
    const float ordinaryStep = std::max(LargestStep(all.first(16)), LargestStep(all.last(16)));
    EXPECT_LE(std::abs(loop.front() - loop.back()), 1.5f * ordinaryStep + 0.002f);
}

class EverySound : public testing::TestWithParam<std::string_view> {};

TEST_P(EverySound, IsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    const std::string_view name = GetParam();
    const bool isMusic = name.starts_with("Music/"), isAmbiance = name.starts_with("Ambiance/");
    const Waveform sound = MakeSound(name)->Render();
    EXPECT_GE(sound.Seconds(), isMusic ? 30 : isAmbiance ? 8 : 0.05);
    EXPECT_LE(sound.Seconds(), isMusic ? 60 : isAmbiance ? 12 : 2);

    for (int channel = 0; channel < sound.channels; ++channel) {
        const Signal samples = ChannelOf(sound, channel);
        EXPECT_GT(Level(samples), -23);  // fails too if any sample is not a number
        EXPECT_LE(ToDecibels(Peak(samples)), -1);
        const bool isCarLoop = name == "Car/Skid" || name.ends_with(" Drag");
        if (isMusic || isAmbiance || name == "Counter" || isCarLoop) {
            ExpectSeamless(samples);
        } else {
            // A sound that is not looped starts from silence and stops in it, so both ends must be
            // close to zero.
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f);
        }
    }
    if (isMusic || isAmbiance) {
        // Subtracting the right channel from the left cancels whatever they share, so two equal
        // channels would leave silence here.
        EXPECT_GT(Level(ChannelOf(sound, 0) + ChannelOf(sound, 1) * -1), -30) << "it is not in stereo";
        EXPECT_GT(Level(Excerpt(ChannelOf(sound, 0), sound.Seconds() - 0.1, sound.Seconds())), -30) << "it dies away";
    }
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "Car/Skid"
// becomes "CarSkid". Two sounds whose names differ just in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, testing::ValuesIn(SoundNames()), [](const auto& test) {
    std::string name(test.param);
    std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
    return name;
});

/// Two bars of two seconds each, on two chords.
Song SongOf(std::string_view bar, std::string_view play = R"("lead": "tune")") {
    // In fmt's syntax a doubled brace is a literal one, so the only two slots are the bar and the
    // inside of the "play" object.
    constexpr auto kText = R"({{"tempo": 120, "parts": {{"lead": {{"instrument": "SoftLead"}}}},
        "chords": {{"A": "A2 A4 E5", "C": "C3 C5 G5"}}, "patterns": {{"tune": ["{}"], "none": []}},
        "sections": [{{"chords": "A C", "play": {{{}}}}}]}})";
    return DataNode::Parse(fmt::format(kText, bar, play), "song.json").As<Song>();
}

TEST(Songs, NotesFollowTheChordsAndTheLastRingsOnOverTheBeginning) {
    // At tempo 120 a bar of 16 steps lasts 2 s, so four steps are 0.5 s. Under chord A the bar is
    // a rest, the chord's note 2 (E5, 659.3 Hz), note 0 an octave up (A3, 220 Hz) and a fixed D5.
    // The same bar under chord C gives G5 and C4 instead, and D5 again.
    const Signal sound = PlaySong(SongOf(".:4 2:4 0':4 D5:4")).left;
    ASSERT_EQ(sound.size(), SampleCount(4));
    const std::pair<double, double> heard[] = {{0.5, 659.3}, {1, 220}, {1.5, 587.3}, {2.5, 784}, {3, 261.6}};
    for (const auto& [time, frequency] : heard) {
        EXPECT_GT(LevelAt(Excerpt(sound, time + 0.05, time + 0.25), frequency), -12) << time;
        // The pitch must be missing just before its time, or a note that came early would pass the
        // check above.
        EXPECT_LT(LevelAt(Excerpt(sound, time - 0.2, time), frequency), -40) << time;
    }
    // The second D5 starts at 3.5 s and its tail passes the end at 4 s, so it is heard at the
    // start; by 0.3 s it must have died away in the opening rest.
    EXPECT_GT(LevelAt(Excerpt(sound, 0, 0.05), 587.3), -30);
    EXPECT_LT(Level(Excerpt(sound, 0.3, 0.49)), -80);
}

TEST(Songs, AMistakeIsReportedWithItsPlace) {
    // The chords have notes 0 to 2, so "3" is out of range. The last two cases keep the bar sound
    // and put the mistake in the play entry: an unknown part, then a pattern with no bars for a
    // section of two chords.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A4:15", R"("lead": "tune")", "patterns.tune[0]: the bar has 15 steps"},
        {"H4:16", R"("lead": "tune")", "\"H4\" is not a note"},
        {"3:16", R"("lead": "tune")", "\"3\" is not a note"},
        {"A4:0 A4:16", R"("lead": "tune")", "wrong number of steps"},
        {"x:16", R"("lead": "tune")", "SoftLead cannot play \"x\""},
        {"*:16", R"("led": "tune")", "play.led: there is no such part"},
        {"*:16", R"("lead": "none")", "does not fit"},
    };
    for (const auto& [bar, play, problem] : cases) {
        // The matcher calls this itself, so the song must not be read before EXPECT_THAT.
        const auto read = [bar = bar, play = play] { SongOf(bar, play); };
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace polvera::art
