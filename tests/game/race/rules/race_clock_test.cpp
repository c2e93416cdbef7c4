/*
 * Runs the race clock that the race type has chosen and checks what it shows, when it starts and
 * ends the race, and what its time is worth. The tests write currentTime directly to get near a
 * limit, let the scene run on, and then read the labels, the slider's animator and the events
 * gathered in starts and overs. Gates and start times are put in place after Start, which loads a
 * new scene, and before StartTheClock, which runs the countdown to just past "Go!".
 */
#include "game/car/audio/audio_manager.h"
#include "game/race/rules/race_rules_test.h"

namespace polvera {
namespace {

class RaceClockTest : public RaceRulesTest {
protected:
    // Needs a race type that has a clock: the manager's Timer() is null for a type without rules.
    // The slalom and capture flag tests cast the result to the class which that type gets.
    Timer_Base& Clock() const { return *Manager().Timer(); }
    static SceneObject& ClockPanel() { return GetObject("Canvas 2D/Main Panel/UI Interface").Child("Timer Panel"); }
    static std::string TextAt(std::string_view path) {
        return GetObject("Canvas 2D/Main Panel/UI Interface").Child(path).Get<Label>().text;
    }
    // Either of the two animator states counts, so a check does not depend on which of them the
    // look has reached.
    bool IsInLowTimeLook() const {
        const Animator& look = *Clock().TimerSliderAnimator();
        return look.IsIn("sliderFadeOut") || look.IsIn("leftFadeIn");
    }

    /// A slalom gate or a flag that the test can touch, under the container.
    SceneObject& AddGate(std::string_view container, float seconds) {
        SceneObject& gate = GetObject(container).AddChild("Gate");
        if (container == "Slalom Flags") {
            auto& flag = gate.Add<SlalomFlag>();
            flag.timeDiff = seconds;
            // Goes over the addresses of the flag's two fields, so that each new collider is
            // stored in the flag itself.
            for (auto* side : {&flag.rightCollider, &flag.wrongCollider}) {
                SceneObject& collider = gate.AddChild(side == &flag.rightCollider ? "Right" : "Wrong");
                // Both sides carry the same tag, so only the collider that was met tells a right
                // pass from a wrong one.
                collider.tag = "SlalomFlagTrue";
                *side = &collider.Add<BoxCollider>(BoxColliderDef{.isTrigger = true});
            }
        } else {
            gate.tag = "CaptureFlag";
            gate.Add<BoxCollider>(BoxColliderDef{.isTrigger = true});
            gate.Add<CaptureFlag>().timeDiff = seconds;
        }
        return gate;
    }
};

TEST_F(RaceClockTest, CountsDownFromReadyToGoAndStartsTheRaceOnce) {
    Start({});
    Manager().StartTimer();
    EXPECT_EQ(Countdown(), "Ready");
    EXPECT_TRUE(ClockPanel().IsActive());
    const auto sounds = [] {
        const AudioManager& audio = *AudioManager::Instance;
        return std::pair{audio.raceSaretBeep1->object.Get<AudioSource>().IsPlaying(),
                         audio.raceSaretBeep2->object.Get<AudioSource>().IsPlaying()};
    };
    // The checks bracket each change: the first beep comes between 0.95 and 1.05 s, "Go!" between
    // 2.35 and 2.45 s, and the panel goes between 3.3 and 3.45 s.
    RunFor(0.95);
    EXPECT_EQ(sounds(), std::pair(false, false));
    RunFor(0.1);
    EXPECT_EQ(sounds(), std::pair(true, false));
    RunFor(1.3);
    EXPECT_EQ(Countdown(), "Ready");
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Clock().isTimerEnabled());
    RunFor(0.1);
    EXPECT_EQ(Countdown(), "Go!");
    EXPECT_TRUE(sounds().second);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Clock().isTimerEnabled());
    RunFor(0.85);
    EXPECT_EQ(Countdown(), "Go!");
    RunFor(0.15);
    EXPECT_EQ(Countdown(), std::nullopt);
    EXPECT_EQ(starts, 1);
}

TEST_F(RaceClockTest, ShowsMinutesSecondsAndHundredthsWithALowTimeLookBelowTenSeconds) {
    Start({});
    StartTheClock();
    Clock().StopTimer(true, RaceFinishDetail::NONE);  // the test sets the time
    struct Case {
        float time;
        const char *minutes, *seconds, *hundredths;
        bool isLow;
    };
    // 65.4 s splits into 1 minute, 5 seconds and 40 hundredths. The step from 8.25 to 12 checks
    // that the low look is left again, and -0.5 must read as zero, not as a negative time.
    for (const Case& c : {Case{65.4f, "01", "05", "40", false}, Case{10.5f, "00", "10", "50", false},
                          Case{9.75f, "00", "09", "75", true}, Case{8.25f, "00", "08", "25", true},
                          Case{12, "00", "12", "00", false}, Case{-0.5f, "00", "00", "00", true}}) {
        SCOPED_TRACE(c.time);
        Clock().currentTime = c.time;
        Clock().SetTimerText();
        RunFrames(3);  // the panel's look changes in the next frames
        EXPECT_EQ(TextAt("Timer Panel/Timer Min Text"), c.minutes);
        // In the low look the seconds are written to a label of their own, so the test has to read
        // the one in use.
        EXPECT_EQ(TextAt(c.isLow ? "Timer Panel/Left Timer Sec Text" : "Timer Panel/Timer Sec Text"), c.seconds);
        EXPECT_EQ(TextAt("Timer Panel/Timer Mili Text"), c.hundredths);
        EXPECT_EQ(IsInLowTimeLook(), c.isLow);
    }
}

TEST_F(RaceClockTest, EndsTheRaceOnceWhenTheTimeIsUp) {
    Start({});
    StartTheClock();
    EXPECT_TRUE(overs.empty());
    const float before = Clock().currentTime;
    RunFor(1);
    EXPECT_NEAR(Clock().currentTime, before - 1, 0.03f);
    EXPECT_NEAR(Clock().GetFinishTime(), Clock().TimeSinceStart(), 0.001f);
    // 50 points for each second left.
    EXPECT_NEAR(Clock().GetTimeScore(0), Clock().currentTime * 50, 1);

    // With 0.3 s left, the next second takes the clock past zero.
    Clock().currentTime = 0.3f;
    RunFor(1);
    EXPECT_THAT(overs, testing::ElementsAre(std::pair{false, RaceFinishDetail::TimeIsUp}));
    const float stopped = Clock().currentTime;
    // Once the race is over, a further second must neither move the clock nor raise a second
    // event.
    RunFor(1);
    EXPECT_EQ(Clock().currentTime, stopped);
    EXPECT_EQ(overs.size(), 1u);
}

TEST_F(RaceClockTest, AFreeRideGoesButNeverCountsAndEarnsTheWholeTrackTime) {
    Start({.type = RaceType::FREE, .laps = 2});
    StartTheClock();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(ClockPanel().IsActive());
    const float full = Clock().currentTime;
    // The track's time holds for one lap, so two laps give twice as much.
    EXPECT_FLOAT_EQ(full, track.StartTimer() * 2);
    // Five seconds more than the full time would have ended the race on a clock that counts down.
    RunFor(full + 5);
    EXPECT_EQ(Clock().currentTime, full);
    EXPECT_TRUE(overs.empty());
    EXPECT_EQ(Clock().GetTimeScore(0), int(full * 50));
}

TEST_F(RaceClockTest, APerfectDriftAsksForADriftUntilGo) {
    Start({.type = RaceType::PERFECT_DRIFT});
    Manager().StartTimer();
    const SceneObject& panel = GetObject("Canvas 2D/Main Panel/UI Interface/Explanation Panel");
    EXPECT_TRUE(panel.IsActive());
    EXPECT_THAT(panel.Child("Game Type Explanation Text").Get<Label>().text, testing::StartsWith("Start drifting"));
    ASSERT_TRUE(RunUntil([&] { return starts == 1; }));
    // The panel may need one more frame after the start event to go.
    RunFrames(1);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(RaceClockTest, ASlalomGateSetsTheTimeToTheNextOrCostsASecond) {
    Start({.type = RaceType::SLALOM});
    SceneObject& first = AddGate("Slalom Flags", 8);
    SceneObject& second = AddGate("Slalom Flags", 5);
    // Has to be set before StartTheClock for the clock to begin at 12 s.
    GetObject("Slalom Flags").Get<SlalomGateTimesCalculator>().startTime = 12;
    StartTheClock();
    auto& clock = static_cast<TimerSlalom&>(Clock());
    EXPECT_EQ(clock.TotalFlagCount(), 2);
    // StartTheClock runs for 2.5 s and "Go!" comes about 2.4 s in, so roughly 0.1 s has already
    // been counted.
    EXPECT_NEAR(clock.currentTime, 12 - 0.1f, 0.05f);

    Touch(first.Child("Right"));
    // The gate's 8 s replace the time left, about 11.9 s, and are not added to it. They also
    // become the new full length of the slider.
    EXPECT_EQ(clock.currentTime, 8);
    RunFrames(1);
    EXPECT_NEAR(clock.timerSlider()->Value(), 1, 0.01f);
    const float beforeWrong = clock.currentTime;
    // The wrong side costs one second and counts as a miss; the 5 s of this gate are not applied.
    Touch(second.Child("Wrong"));
    EXPECT_FLOAT_EQ(clock.currentTime, beforeWrong - 1);
    EXPECT_EQ(clock.FlagsPassedCount(), 1);
    EXPECT_EQ(clock.FlagsMissedCount(), 1);

    // Slower than the track's own time earns nothing; running out of time loses, and the gates go.
    clock.currentTime = 1000;
    // The 1000 s just set keep the race open while it outlasts the track's own time.
    RunFor(track.StartTimer() + 1);
    EXPECT_EQ(clock.GetTimeScore(0), 0);
    clock.currentTime = 0.1f;
    RunFor(0.5);
    EXPECT_THAT(overs, testing::ElementsAre(std::pair{false, RaceFinishDetail::TimeIsUp}));
    EXPECT_FALSE(GetObject("Canvas 2D").FindChild("Main Panel/UI Interface/Timer Panel")->IsActive());
    EXPECT_EQ(FindObject("Slalom Flags"), nullptr);
}

TEST_F(RaceClockTest, ACapturedFlagAddsItsSecondsAndFillsTheSliderAgain) {
    Start({.type = RaceType::CAPTUREFLAG});
    // The fraction matters: the clock gains the full 7.9 s, while the text cuts them to "+7".
    SceneObject& flag = AddGate("Capture Flags", 7.9f);
    AddGate("Capture Flags", 5);
    GetObject("Capture Flags").Get<CaptureFlagTimeCalculator>().startTime = 20;
    StartTheClock();
    auto& clock = static_cast<TimerCaptureFlag&>(Clock());
    // The counter of the cone race serves here too, under another header. Its total of 2 includes
    // the flag that is never touched.
    const SceneObject& counter = Manager().object.Child("UI Interface/Cone Count");
    EXPECT_TRUE(counter.IsActive());
    EXPECT_EQ(counter.Child("Header").Get<Label>().text, "Flags");
    EXPECT_EQ(counter.Child("Total Count Text").Get<Label>().text, "/2");

    const float before = clock.currentTime;
    Touch(flag);
    EXPECT_FLOAT_EQ(clock.currentTime, before + 7.9f);
    EXPECT_EQ(TextAt("Add Time Text"), "+7");
    EXPECT_EQ(counter.Child("Count Text").Get<Label>().text, "1");
    EXPECT_EQ(clock.FlagsPassedCount(), 1);
    RunFrames(1);
    EXPECT_NEAR(clock.timerSlider()->Value(), 1, 0.01f);
    EXPECT_TRUE(clock.TimerSliderAnimator()->IsIn("timerAdd"));

    // Whole seconds of the race, 50 points each.
    clock.currentTime = 1000;
    // 83.7 s are cut to 83, and 83 * 50 = 4150; rounding up would give 4200.
    ASSERT_TRUE(RunUntil([&] { return clock.GetFinishTime() >= 83.7f; }, 100));
    EXPECT_EQ(clock.GetTimeScore(0), 4150);
    // At the end the flags stay in sight.
    EventManager::GameOver(false, RaceFinishDetail::TimeIsUp);
    // In the slalom, by contrast, the container is gone once the race has ended.
    EXPECT_NE(FindObject("Capture Flags"), nullptr);
}

TEST_F(RaceClockTest, WhenTheRivalHasFinishedFiveSecondsAreLeftAtMost) {
    Start({});
    StartTheClock();
    RunFor(1);  // "GO" has gone
    // 3 s is already below the five, so the call must neither lengthen the time nor bring up the
    // countdown panel.
    Clock().currentTime = 3;
    Clock().SetTimerToLast5Seconds();
    EXPECT_EQ(Clock().currentTime, 3);
    EXPECT_EQ(Countdown(), std::nullopt);

    Clock().currentTime = 40;
    Clock().SetTimerToLast5Seconds();
    EXPECT_EQ(Clock().currentTime, 5);
    std::vector<std::string> shown;
    // A text stays up for many frames, so only changes are recorded. The loop ends when the panel
    // hides or once ten texts have been gathered.
    while (Countdown() && shown.size() < 10) {
        if (shown.empty() || shown.back() != *Countdown()) shown.push_back(*Countdown());
        RunFrames(1);
    }
    // Five seconds make six texts, because "0" is shown as well.
    EXPECT_THAT(shown, testing::ElementsAre("5", "4", "3", "2", "1", "0"));
    RunFor(0.2);
    EXPECT_THAT(overs, testing::ElementsAre(std::pair{false, RaceFinishDetail::TimeIsUp}));
}

}  // namespace
}  // namespace polvera
