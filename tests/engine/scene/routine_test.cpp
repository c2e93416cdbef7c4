/*
 * These tests drive a Probe component frame by frame and read back what it wrote in a journal, to
 * pin down when routines, delayed calls and physics steps run and what ends them. A test hooks a
 * lambda to a journal entry through probe.on, starts a routine that goes through a list of waits,
 * and lets frames pass. It then compares frame numbers or counts of entries. The order matters:
 * hooks and routines are set up before the frames that should trigger them.
 */
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace polvera {
namespace {

using testing::ElementsAre;

class Routines : public EngineTest {
protected:
    // The engine goes while the journal still exists, because members are destroyed after this
    // body and probes hold a reference to the journal.
    ~Routines() override { engine.reset(); }

    int Count(const std::string& call) const { return int(std::ranges::count(journal, "A " + call)); }

    // Must stay above probe, whose initializer passes it on: members are built in the order of
    // declaration.
    Journal journal;
    Probe& probe = CreateObject("A").Add<Probe>(journal);
};

// At scale 0.3 a frame of 0.02 s brings 0.006 s of game time, so 0.3 s take 50 frames, and the
// first physics step of 0.02 s falls in the fourth frame, at 0.024 s. At scale 0 game time stands
// still, and waits that depend on it keep kNever.
TEST_F(Routines, EveryWaitLastsAsLongAsItShouldAtEveryTimeScale) {
    constexpr int kNever = -1;
    const struct {
        const char* name;
        Wait wait;
        std::array<int, 3> frames;  // of 0.02 s, at the scales below
    } cases[] = {
        {"game time", Seconds(0.3f), {15, 50, kNever}},
        {"real time", RealSeconds(0.3f), {15, 15, 15}},
        {"next frame", NextFrame, {1, 1, 1}},
        {"end of frame", EndOfFrame, {1, 1, 1}},
        {"physics step", NextPhysicsStep, {1, 4, kNever}},
    };
    const float scales[] = {1, 0.3f, 0};

    for (const auto& each : cases) {
        for (int i = 0; i < 3; ++i) {
            Restart();
            Time::SetScale(scales[i]);
            Probe& waiter = CreateObject("A").Add<Probe>(journal);
            int frames = kNever;
            waiter.on["wait 1"] = [&] { frames = int(Time::FrameCount()); };
            waiter.StartRoutine(waiter.Waiting({each.wait}));
            RunFrames(100);
            EXPECT_EQ(frames, each.frames[i]) << each.name << " at scale " << scales[i];
        }
    }
}

// The routine starts in frame 1 and notes "wait 0" there. Seconds(0) still costs a frame, from 2
// to 3. The first EndOfFrame is reached during frame 3 and ends with it, but the second begins at
// that very moment and so lasts until the end of frame 4.
TEST_F(Routines, AWaitNeverEndsAtTheMomentItBegan) {
    std::vector<std::int64_t> frames;
    for (const char* call : {"wait 0", "wait 1", "wait 2", "wait 3", "wait 4"}) {
        probe.on[call] = [&] { frames.push_back(Time::FrameCount()); };
    }
    probe.on["first"] = [&] { probe.StartRoutine(probe.Waiting({NextFrame, Seconds(0), EndOfFrame, EndOfFrame})); };
    RunFrames(5);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 3, 4));
}

TEST_F(Routines, OutliveDisablingButNotDeactivationWhileDelayedCallsOutliveBoth) {
    const TaskHandle routine = probe.StartRoutine(probe.Waiting({NextFrame, NextFrame}));
    probe.CallAfter(0.1f, [&] { probe.Note("call"); });
    probe.SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(routine.IsRunning());

    probe.object.SetActive(false);
    probe.object.SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    probe.object.SetActive(false);
    // Together with the frame above this makes 0.12 s, enough for the call due at 0.1 s to come
    // while the object is inactive.
    RunFrames(5);
    EXPECT_EQ(Count("wait 1"), 1);
    EXPECT_EQ(Count("wait 2"), 0);
    EXPECT_EQ(Count("call"), 1);

    EXPECT_FALSE(probe.StartRoutine(probe.Waiting({NextFrame})).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("inactive object")));
}

TEST_F(Routines, StopOneOrAllEvenFromInside) {
    TaskHandle stopped = probe.StartRoutine(probe.Waiting({NextFrame}));
    probe.StartRoutine(probe.Waiting({NextFrame, NextFrame}));
    stopped.Stop();
    // The second routine stops itself from within its own "wait 1", so it must not go on to "wait
    // 2".
    probe.on["wait 1"] = [&] { probe.StopAllRoutines(); };
    RunFrames(3);
    EXPECT_EQ(Count("wait 1"), 1);
    EXPECT_EQ(Count("wait 2"), 0);
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutine) {
    probe.on["wait 1"] = [] { throw std::runtime_error("flat tyre"); };
    const TaskHandle routine = probe.StartRoutine(probe.Waiting({NextFrame, NextFrame}));
    RunFrames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre("A: Probe: flat tyre"));
    // The probe's own per-frame calls go on in all three frames.
    EXPECT_EQ(Count("late"), 3);
}

TEST_F(Routines, RepeatingCallsKeepTheirRhythmAtAnyFrameRate) {
    probe.CallRepeating(0.5f, 0.1f, [&] { probe.Note("call"); });
    RunFor(10, 1 / 45.0);
    // Calls fall due at 0.5, 0.6 and so on up to 10.0 s, which makes 96. Counting each interval
    // from the frame that ran the last call would stretch it to five frames, or 0.111 s, and give
    // about 86.
    EXPECT_EQ(Count("call"), 96);
    probe.CancelCalls();
    RunFor(1);
    EXPECT_EQ(Count("call"), 96);
}

TEST_F(Routines, PhysicsStepsFollowGameTimeAndALongFrameIsClamped) {
    probe.on["step"] = [] { EXPECT_EQ(Time::Delta(), Time::kPhysicsStep); };
    RunFor(2, 1 / 45.0);
    EXPECT_EQ(Count("step"), 100);
    // One frame of 30 s yields just five steps, or 0.1 s of game time, while real time advances by
    // the full 30 s.
    RunFrames(1, 30);
    EXPECT_EQ(Count("step"), 105);
    EXPECT_NEAR(Time::RealNow(), 32, 1e-4);
}

}  // namespace
}  // namespace polvera
