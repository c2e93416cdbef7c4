#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "playtest/driving/prop_targets.h"

namespace polvera::playtest {

/// Where a car should go round a layout, and how fast.
struct DrivingLine {
    std::vector<Vec3> points;
    /// m/s at each point.
    std::vector<float> speeds;
};

/// Stands in for a player: it sees the car as a player does, a moment late, and works only the buttons that a player
/// has, each on or off.
class TestDriver {
public:
    /// What a player sees of the car.
    struct Sight {
        double time = 0;
        Vec3 position;
        Vec3 forward;
        Vec3 velocity;
        float yawRate = 0;     ///< degrees per second, positive to the right
        float slideAngle = 0;  ///< degrees, positive when sliding to the right
        /// The recover button is on the screen.
        bool isRecoverOffered = false;
    };

    struct Buttons {
        bool gas = false, brake = false, left = false, right = false, handbrake = false;
        /// A finger on the recover button; lifted, it taps.
        bool recover = false;
        bool operator==(const Buttons&) const = default;
    };

    explicit TestDriver(DrivingLine line);

    /// A gate, cone or flag to go for: the driver keeps to the line moved across to it.
    void SetTarget(std::optional<PropTargets::Target> target) { propTarget = target; }

    /// Takes in this frame's sight and answers with the buttons to hold, decided on what was seen kReactionTime ago.
    Buttons Drive(const Sight& now);

    static constexpr double kReactionTime = 0.16;
    /// s that the car stays stuck with the recover button offered before the driver gives up backing out and taps it.
    static constexpr double kPatienceWhenStuck = 1.5;

private:
    /// Where the car is by now, worked out from what was seen a reaction time ago and how it was moving then.
    Sight Foresee(double now, float foresight, float trendShare) const;
    /// The point of the line nearest to `position`, searched near the last one.
    std::size_t Nearest(Vec3 position);
    Vec3 PointAhead(std::size_t from, float metres) const;
    std::size_t IndexAhead(std::size_t from, float metres) const;
    /// The aim moved to go through the prop.
    Vec3 TowardsTarget(std::size_t nearest, float aimDistance, Vec3 aim) const;
    /// Presses towards the steering that the error asks for: full lock at `fullLockError` degrees, held to within the
    /// band.
    void Steer(float error, float fullLockError, float band, double time, Buttons& buttons);

    DrivingLine line;
    std::optional<PropTargets::Target> propTarget;
    std::vector<float> lengthFrom;  // metres from each point to the next
    std::deque<Sight> seen;
    std::size_t lastNearest = 0;
    bool hasFoundLine = false;
    Buttons held;
    /// Where the driver knows the steering to be, -1..1.
    float steering = 0;
    std::optional<double> lastTime;
    double handbrakeUntil = 0;
    /// The end of a way out of being stuck: backing out, or pulling forward when that is blocked.
    double reverseUntil = 0;
    bool isBackingOut = false, isPullingForward = false;
    float fastestBackingOut = 0;
    /// When the car was last seen moving or without the recover button.
    double lastFreeTime = 0;
};

}  // namespace polvera::playtest
