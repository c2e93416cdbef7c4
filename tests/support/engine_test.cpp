/*
 * Steps a test's engine by hand, frame by frame, and fails the test at its end if logged errors
 * were left unclaimed.
 */
#include "support/engine_test.h"

namespace polvera {

EngineTest::EngineTest()
    : capture([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error) errors.emplace_back(message);
      }),
      engine(std::in_place) {}

EngineTest::~EngineTest() {
    // Shutdown comes before the check, so that errors logged by it count too.
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors in the engine's log";
}

void EngineTest::RunFrames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) engine->Frame(secondsEach);
}

void EngineTest::RunFor(double seconds, double secondsEach) {
    // Rounded, since 0.3 / 0.1 falls just below 3 and would be cut to 2.
    RunFrames(int(std::lround(seconds / secondsEach)), secondsEach);
}

void EngineTest::Restart(const EngineSettings& settings) {
    engine.emplace(settings);
}

}  // namespace polvera
