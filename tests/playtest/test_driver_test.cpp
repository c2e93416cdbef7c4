#include "playtest/driving/test_driver.h"

#include <gmock/gmock.h>

namespace polvera::playtest {
namespace {

/// A straight line along z, and a car on it that the driver watches for a few seconds; the button, if it is offered,
/// comes after the first.
std::vector<double> RecoverTaps(bool isOffered, float speed) {
    DrivingLine line;
    for (int i = 0; i < 100; ++i) {
        line.points.emplace_back(0, 0, 2 * i);
        line.speeds.push_back(19);
    }
    TestDriver driver(line);
    std::vector<double> taps;
    bool wasDown = false;
    for (int frame = 0; frame < 4 * 45; ++frame) {
        const double time = frame / 45.0;
        const TestDriver::Buttons buttons = driver.Drive({.time = time,
                                                          .position = {0, 0, 20},
                                                          .forward = {0, 0, 1},
                                                          .velocity = {0, 0, speed},
                                                          .isRecoverOffered = isOffered && time >= 1});
        if (buttons.recover && !wasDown) taps.push_back(time);
        EXPECT_FALSE(buttons.recover && wasDown) << "a tap is one look long";
        wasDown = buttons.recover;
    }
    return taps;
}

TEST(TestDriverTest, TapsTheRecoverButtonWhenStuckWithItOfferedAndNeverOtherwise) {
    const std::vector<double> stuck = RecoverTaps(true, 0);
    ASSERT_FALSE(stuck.empty());
    EXPECT_NEAR(stuck.front(), 1 + TestDriver::kReactionTime + TestDriver::kPatienceWhenStuck, 0.05);
    EXPECT_THAT(RecoverTaps(false, 0), testing::IsEmpty()) << "nothing to tap";
    EXPECT_THAT(RecoverTaps(true, 8), testing::IsEmpty()) << "the car is moving";
}

}  // namespace
}  // namespace polvera::playtest
