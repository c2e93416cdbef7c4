/*
 * Feeds raw key, touch, mouse, tilt and text events into the input object and checks what the
 * static queries report once a frame has run. Pushes wait until the next frame, so a test pushes,
 * calls NextFrame and compares the returned text. Describe turns touches and key states into
 * strings, so one comparison covers id, phase, x position and movement.
 */
#include "engine/input/input.h"

#include "engine/input/axes.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using enum TouchPhase;

std::string Describe(std::span<const Touch> touches) {
    std::string text;
    for (const Touch& touch : touches) {
        text += fmt::format("[{} {} at {} by {}]", touch.id, EnumName(touch.phase), touch.position.x, touch.delta.x);
    }
    return text;
}

std::string Describe(Key key) {
    return fmt::format("{}{}{}", Input::WentDown(key) ? "down " : "", Input::IsHeld(key) ? "held" : "free",
                       Input::WentUp(key) ? " up" : "");
}

class InputTest : public EngineTest {
protected:
    std::string NextFrame() {
        RunFrames(1);
        return Describe(Input::Touches());
    }
    std::string NextFrame(Key key) {
        RunFrames(1);
        return Describe(key);
    }

    Input& input = Input::Get();
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndNoneIsLost) {
    input.PushKey(Key::F12, true);
    // A pushed key is not visible until a frame has taken it in.
    EXPECT_EQ(Describe(Key::F12), "free");
    EXPECT_EQ(NextFrame(Key::F12), "down held");
    input.PushKey(Key::F12, true);
    EXPECT_EQ(NextFrame(Key::F12), "held");
    input.PushKey(Key::F12, false);
    EXPECT_EQ(NextFrame(Key::F12), "free up");

    // Press and release fall between the same two frames: both edges must show although the key
    // reads free.
    input.PushKey(Key::F12, true);
    input.PushKey(Key::F12, false);
    EXPECT_EQ(NextFrame(Key::F12), "down free up");
    EXPECT_EQ(NextFrame(Key::F12), "free");
}

TEST_F(InputTest, FingersAreFollowedApart) {
    input.PushTouch(0, Began, {10, 0});
    input.PushTouch(1, Began, {50, 0});
    EXPECT_EQ(NextFrame(), "[0 Began at 10 by 0][1 Began at 50 by 0]");

    input.PushTouch(1, Moved, {53, 0});
    input.PushTouch(1, Moved, {57, 0});
    // Finger 7 never began, so its end leaves no trace.
    input.PushTouch(7, Ended, {0, 0});
    // The frame's touch sums both moves, 53 - 50 = 3 and 57 - 53 = 4, while TouchEvents keeps them
    // apart.
    EXPECT_EQ(NextFrame(), "[0 Stationary at 10 by 0][1 Moved at 57 by 7]");
    EXPECT_EQ(Describe(Input::TouchEvents()), "[1 Moved at 53 by 3][1 Moved at 57 by 4]");

    input.PushTouch(0, Ended, {12, 0});
    EXPECT_EQ(NextFrame(), "[0 Ended at 12 by 2][1 Stationary at 57 by 0]");
    RunFrames(1);
    EXPECT_EQ(Input::FindTouch(0), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->position.x, 57);
}

TEST_F(InputTest, TapsBetweenTwoFramesAreSeenWholeAndInOrder) {
    for (const float x : {10.0f, 20.0f}) {
        input.PushTouch(0, Began, {x, 0});
        input.PushTouch(0, Ended, {x, 0});
    }
    // One finger shows a single phase per frame here, so four events pushed together take four
    // frames, and the fifth is empty.
    for (const char* expected :
         {"[0 Began at 10 by 0]", "[0 Ended at 10 by 0]", "[0 Began at 20 by 0]", "[0 Ended at 20 by 0]", ""}) {
        EXPECT_EQ(NextFrame(), expected);
        EXPECT_EQ(Describe(Input::TouchEvents()), expected);
    }
}

TEST_F(InputTest, TheMouseIsATouchOnlyWhilePressed) {
    input.PushMouseMove({100, 100});
    // The first move only sets the position. The second gives 20 and -10 pixels, which the axes
    // scale by 0.1 to 2 and -1.
    input.PushMouseMove({120, 90});
    input.PushWheel(2);
    EXPECT_EQ(NextFrame(), "");
    EXPECT_FLOAT_EQ(Axes::Get("Mouse X"), 2);
    EXPECT_FLOAT_EQ(Axes::Get("Mouse Y"), -1);
    EXPECT_FLOAT_EQ(Axes::Get("Mouse ScrollWheel"), 0.2f);

    input.PushMouseButton(true, {120, 90});
    EXPECT_EQ(NextFrame(), "[-1 Began at 120 by 0]");
    EXPECT_EQ(Axes::Get("Mouse X") + Axes::Get("Mouse ScrollWheel"), 0);
    input.PushMouseMove({125, 90});
    input.PushMouseButton(false, {125, 90});
    EXPECT_EQ(NextFrame(), "[-1 Ended at 125 by 5]");

    // A finger drives the mouse axis too: 470 - 500 = -30 pixels gives -3.
    input.PushTouch(0, Began, {500, 0});
    input.PushTouch(0, Moved, {470, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Axes::Get("Mouse X"), -3);
}

TEST_F(InputTest, PausingLetsGoOfEverythingButTheTilt) {
    input.PushKey(Key::Up, true);
    input.PushTouch(0, Began, {10, 0});
    input.PushTilt(3);
    input.PushText("ğ");
    RunFrames(1);
    EXPECT_EQ(Input::TypedText(), "ğ");

    engine->SetPaused(true);
    engine->SetPaused(false);
    // Pausing has already cancelled this finger, so its late end must not add a second event.
    input.PushTouch(0, Ended, {10, 0});
    EXPECT_EQ(NextFrame(), "[0 Cancelled at 10 by 0]");
    EXPECT_EQ(Describe(Key::Up), "free up");
    // Pushed as 3, the tilt reads 1, and it is still there after the pause.
    EXPECT_EQ(Input::Tilt(), 1);
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, AnAxisKeepsItsValueUntilItIsRemovedOrTheRunEnds) {
    Axes::Set("Vertical", 0.5f);
    // Registering a name that already has a value must not reset it.
    Axes::Register("Vertical");
    RunFrames(1);
    EXPECT_EQ(Axes::Get("Vertical"), 0.5f);
    Axes::Remove("Vertical");
    EXPECT_FALSE(Axes::Exists("Vertical"));
    EXPECT_EQ(Axes::Get("Vertical"), 0);

    Axes::Register("Jump");
    EXPECT_TRUE(Axes::Exists("Jump"));
    Restart();
    EXPECT_FALSE(Axes::Exists("Jump"));
}

}  // namespace
}  // namespace polvera
