/*
 * Drives an Animator frame by frame and reads what its clips write, mostly to a Dial that serves
 * as a probe. The fixture builds the dial and an animator on a separate panel, so the panel can be
 * switched off or on while the dial keeps its value. Tests add states and clips, set triggers or
 * flags, and run frames; a change of state takes place during a frame, and the new state then
 * starts at its time zero. Easing and keyframes are tested on their own first, without a scene.
 */
#include "engine/animation/animator.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Dial : public Component {
public:
    // The -1 shows that nothing has been written yet, as the ramps here start at 0 or more.
    float value = -1;
    float seenLate = -1;
    int rings = 0;

    void Ring() { ++rings; }
    // Keeps what the dial shows late in the frame, which proves that the animator has written by
    // then.
    void OnLateFrame() override { seenLate = value; }
};

class AnimatorTest : public EngineTest {
protected:
    /// The dial goes up by one a second.
    Clip Ramp(float from, float seconds) {
        // Ramp(10, 1) runs from 10 to 11 in one second, so the value tells both the clip and the
        // time within it.
        return Clip().Set(dial, &Dial::value, {{0, from}, {seconds, from + seconds}});
    }

    Dial& dial = CreateObject("Dial").Add<Dial>();
    SceneObject& panel = CreateObject("Panel");
    // Members are built in the order they are declared, so the panel must stay above its animator.
    Animator& animator = panel.Add<Animator>();
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is the one curve that is meant to jump.
        if (ease == Ease::Step) continue;
        // Inputs run from -0.001 to 1.001, so a jump where the curve meets either end would show
        // as well.
        for (int i = -1; i <= 1000; ++i) {
            ASSERT_NEAR(Eased(ease, float(i) / 1000), Eased(ease, float(i + 1) / 1000), 0.02f) << EnumName(ease) << i;
        }
    }
}

TEST(Keyframes, HoldAtTheEndsJumpAtEqualTimesAndOvershoot) {
    // An ease shapes the way to its own key, so OutBack acts from 2 to 3 and swings past 100. Of
    // the two keys at time 2 the later one wins, which makes the value drop from 20 to 0 there.
    const Keys<float> keys{{1, 10}, {2, 20}, {2, 0}, {3, 100, Ease::OutBack}};
    EXPECT_EQ(ValueAt(keys, 0), 10);
    EXPECT_EQ(ValueAt(keys, 1.5f), 15);
    EXPECT_EQ(ValueAt(keys, 2), 0);
    EXPECT_NEAR(ValueAt(keys, 2.58f), 110, 0.1f);
    EXPECT_EQ(ValueAt(keys, 9), 100);
}

TEST_F(AnimatorTest, TracksWriteTheirProperties) {
    Image& image = panel.AddChild("Image").Add<Image>();
    SceneObject& prop = panel.AddChild("Prop");
    animator.State("All", Clip()
                              .Move(image, {{0, {0, 0}}, {1, {100, 40}}})
                              .Turn(image, {{0, 0}, {1, 360}})
                              .Scale(image, {{0, 1}, {1, 5}})
                              .Fade(image, {{0, 0}, {1, 1}})
                              .Tint(image, {{0, kBlack}, {1, kWhite}})
                              .Alpha(image, {{0, 1}, {1, 0}})
                              .Fill(image, {{0, 0}, {0.5f, 1}})
                              .Position(prop, {{0, {0, 0, 0}}, {1, {0, 0, 8}}})
                              .Rotate(prop, {{0, {0, 0, 0}}, {1, {0, 360, 0}}})
                              .Active(prop, {{0, false}, {0.3f, true}})
                              .With(Ramp(0, 1), 0.2f));
    // Five frames reach 0.25 s, a quarter of most tracks: the turn is at 90 degrees, so right
    // points up, and the scale at 1 + 4 / 4 = 2. The fill is half done, the switch at 0.3 s is
    // still to come, and the ramp, 0.2 s late, is at 0.05.
    RunFrames(5, 0.05);
    EXPECT_THAT(image.rect.AnchoredPosition(), IsNear(Vec2(25, 10), 1e-3f));
    EXPECT_THAT(image.transform.Right(), IsNear(kUp, 1e-4f));
    EXPECT_THAT(image.transform.LocalScale(), IsNear(Vec3(2), 1e-4f));
    EXPECT_FLOAT_EQ(image.object.Get<CanvasGroup>().alpha, 0.25f);
    EXPECT_FLOAT_EQ(image.color.g, 0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 0.75f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
    EXPECT_THAT(prop.transform.PointToWorld(kForward), IsNear(Vec3(1, 0, 2), 1e-4f));
    EXPECT_FALSE(prop.IsActive());
    EXPECT_NEAR(dial.seenLate, 0.05f, 1e-5f);

    // A target that is gone must not stop the clip's other tracks, which run on to their ends.
    image.object.DestroyNow();
    RunFor(1);
    EXPECT_TRUE(prop.IsActive());
    EXPECT_EQ(dial.value, 1);
}

TEST_F(AnimatorTest, ASlideIsAddedToWhereverTheRectangleIsPut) {
    RectTransform& rect = panel.Add<RectTransform>(Placement{.position = {10, 10}});
    animator.State("In", Clip().Slide(panel, {{0, {-100, 0}}, {1, {0, 0}}}));
    RunFor(0.5);
    // Half way through, the slide adds -50: moved to 500, the panel shows at 450, and at 500 once
    // the slide is over.
    rect.Place({.position = {500, 20}});
    EXPECT_THAT(panel.transform.Position(), IsNear(Vec3(450, 20, 0), 1e-3f));
    RunFor(0.5);
    EXPECT_THAT(panel.transform.Position(), IsNear(Vec3(500, 20, 0), 1e-3f));
}

TEST_F(AnimatorTest, AStateThatHasEndedWritesNoMore) {
    animator.State("Once", Ramp(0, 0.1f));
    RunFor(0.2);
    // Reads the final value and puts a 7 in its place, which a later write by the animator would
    // replace.
    EXPECT_EQ(std::exchange(dial.value, 7), 0.1f);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    RunFor(0.2);
    EXPECT_EQ(dial.value, 7);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsConsumedOrReset) {
    animator.State("Hidden").On("Come", "Shown");
    animator.State("Shown").On("Go", "Hidden");
    // "Go" leads nowhere from Hidden, so it stays set until Shown is entered and then leads
    // straight back. The round without a reset must come first, because it ends in Hidden, where
    // the next one starts.
    for (const bool resets : {false, true}) {
        animator.SetTrigger("Go");
        RunFrames(3);
        if (resets) animator.ResetTrigger("Go");
        animator.SetTrigger("Come");
        RunFrames(1);
        EXPECT_TRUE(animator.IsIn("Shown"));
        RunFrames(3);
        EXPECT_TRUE(animator.IsIn(resets ? "Shown" : "Hidden"));
    }
}

TEST_F(AnimatorTest, TriggersFromAnyStateRestartItAndTheLastSetHasTheLastWord) {
    animator.Triggered("A", Ramp(10, 1));
    animator.Triggered("B", Ramp(20, 1));
    RunFrames(2);
    EXPECT_EQ(dial.value, -1);
    animator.SetTrigger("B");
    animator.SetTrigger("A");
    // Triggers are taken one a frame, in the order they were set: the first frame enters B, the
    // second enters A at 10, and five more of 0.02 s bring it to 10.1.
    RunFrames(7);
    EXPECT_FLOAT_EQ(dial.value, 10.1f);
    animator.SetTrigger("A");
    RunFrames(1);
    EXPECT_EQ(dial.value, 10);
}

TEST_F(AnimatorTest, AFlagHoldsItsStateWithoutRestartingIt) {
    animator.State("Still");
    animator.State("Pulse", Ramp(0, 1)).Loop().Unless("indicate", "Still");
    animator.AnyState().If("indicate", "Pulse");
    animator.SetFlag("indicate", true);
    // The first frame enters Pulse and 60 more make 1.2 s, which is 0.2 s into the second pass. If
    // the flag restarted its state on each frame, the dial would stay at 0.
    RunFrames(61);
    EXPECT_NEAR(dial.value, 0.2f, 1e-4f);
    animator.SetFlag("indicate", false);
    RunFrames(1);
    EXPECT_TRUE(animator.IsIn("Still"));
}

TEST_F(AnimatorTest, ALongFrameMakesEveryCallOfEveryPassOnceAndInOrder) {
    std::string calls;
    const auto note = [&](char letter) { return [&calls, letter] { calls += letter; }; };
    animator.State("Intro", Clip().At(0.04f, dial, note('i'))).Speed(2).Then("Spin");
    animator.State("Spin", Ramp(0, 0.03f).At(0.03f, dial, note('b')).At(0, dial, note('a'))).Loop();
    // At double speed Intro is over after 0.02 s, which leaves 0.08 s for Spin: two passes of 0.03
    // s and 0.02 s of a third. The calls go by time and not by the order they were added, so "a"
    // at 0 comes before "b" at 0.03.
    RunFrames(1, 0.1);
    EXPECT_EQ(calls, "iababa");
    EXPECT_NEAR(dial.value, 0.02f, 1e-5f);
    RunFrames(2, 0.005);
    EXPECT_EQ(calls, "iabababa");
}

TEST_F(AnimatorTest, ACallMayStopDestroyOrRestartItsAnimator) {
    const struct {
        std::function<void(Animator&)> act;
        int rings;
    } cases[] = {
        {[](Animator& each) { each.object.DestroyNow(); }, 0},
        {[](Animator& each) { each.DestroyNow(); }, 0},
        {[](Animator& each) { each.object.SetActive(false); }, 0},
        {[](Animator& each) { each.SetEnabled(false); }, 0},
        {[](Animator& each) { each.Play("Run"); }, 0},
        {[](Animator& each) { each.SetTrigger("Run"); }, 2},
    };
    for (const auto& [act, rings] : cases) {
        Dial& bell = CreateObject("Bell").Add<Dial>();
        Animator& each = CreateObject("Actor").Add<Animator>();
        // A frame of 0.1 s covers both calls, so the bell rings in the same frame unless the first
        // call has cut the clip short.
        each.Triggered("Run", Clip().At(0.01f, each, act).At(0.02f, bell, &Dial::Ring));
        each.Play("Run");
        // Play starts the clip over at once, before the bell is reached. A trigger waits for the
        // next frame: the bell rings in the first frame, the second re-enters the state at 0, and
        // the third rings it again.
        RunFrames(3, 0.1);
        EXPECT_EQ(bell.rings, rings);
    }
}

TEST_F(AnimatorTest, DisablingHoldsItAndDeactivationRewindsIt) {
    animator.State("First", Ramp(0, 1));
    animator.Triggered("Second", Ramp(10, 1));
    RunFor(0.2);
    animator.SetEnabled(false);
    RunFor(0.2);
    animator.SetEnabled(true);
    RunFor(0.2);
    // Two runs of 0.2 s count and the 0.2 s spent disabled do not.
    EXPECT_NEAR(dial.value, 0.4f, 1e-5f);

    // Deactivation goes back to the first state and drops the waiting trigger, whether or not the
    // animator was enabled at the time. The dial reads 0 before a frame has run, so the start of
    // the first state is written on activation.
    for (const bool isEnabled : {true, false}) {
        animator.Play("Second");
        animator.SetTrigger("Second");
        animator.SetEnabled(isEnabled);
        panel.SetActive(false);
        panel.SetActive(true);
        animator.SetEnabled(true);
        EXPECT_EQ(dial.value, 0);
        RunFor(0.2);
        EXPECT_TRUE(animator.IsIn("First"));
    }

    // As a neighbour's OnEnable does, ahead of the animator's own.
    panel.SetActive(false);
    // Set while the panel is inactive, this trigger has to outlast the activation, unlike one set
    // before a deactivation.
    animator.SetTrigger("Second");
    panel.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(dial.value, 10);
}

TEST_F(AnimatorTest, OnlyRealTimeGoesOnInAPause) {
    animator.State("Run", Ramp(0, 1));
    Time::SetScale(0);
    RunFor(0.2);
    // It is 0 and not -1: with time standing still, the clip's first values are written all the
    // same.
    EXPECT_EQ(dial.value, 0);
    animator.clock = AnimationClock::Real;
    animator.speed = 2;
    RunFor(0.2);
    // 0.2 s of real time at double speed.
    EXPECT_NEAR(dial.value, 0.4f, 1e-5f);
}

TEST_F(AnimatorTest, MistakesOfAuthoringAreReportedAndHangNothing) {
    // A loop of no length must not keep the frame turning over it for ever.
    animator.State("Empty").Loop().On("Lose", "Nowhere");
    animator.SetTrigger("Typo");
    RunFrames(1);
    animator.SetTrigger("Lose");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Typo"), HasSubstr("Nowhere")));
    // Keys out of time order are refused while the clip is being built, before an animator is
    // given it.
    EXPECT_THROW(Clip().Scale(panel, {{1, 0}, {0, 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace polvera
