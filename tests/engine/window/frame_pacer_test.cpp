/*
 * Drives the pacer with a hand-moved clock, so that each Wait returns an exact frame time.
 */
#include "engine/window/frame_pacer.h"

#include "support/engine_test.h"

namespace polvera {
namespace {

using namespace std::chrono_literals;

class FramePacerTest : public EngineTest {
protected:
    PacerClock::Instant now;
    /// Every sleep overshoots by a millisecond.
    FramePacer pacer{{[this] { return now; }, [this](auto until) { now = until > now ? until + 1ms : now; }}};
};

TEST_F(FramePacerTest, HoldsTheTargetRateAndDoesNotRaceAfterAHitch) {
    Time::SetTargetFrameRate(50);
    // 20 ms and the overshoot.
    EXPECT_DOUBLE_EQ(pacer.Wait(), 0.021);
    for (const auto work : {0ms, 15ms, 3ms}) {
        // Deadlines follow the schedule, not the late wake-up, so overshoots do not add up.
        now += work;
        EXPECT_DOUBLE_EQ(pacer.Wait(), 0.020);
    }

    now += 500ms;
    // Already late, so no sleep; the next frame gets its full length again.
    EXPECT_DOUBLE_EQ(pacer.Wait(), 0.5);
    EXPECT_DOUBLE_EQ(pacer.Wait(), 0.021);

    now += 1h;
    pacer.Restart();
    Time::SetTargetFrameRate(25);
    EXPECT_DOUBLE_EQ(pacer.Wait(), 0.041);
}

}  // namespace
}  // namespace polvera
