#include "playtest/driving/test_driver.h"

namespace polvera::playtest {
namespace {

/// How far ahead it aims, in seconds at the present speed, and never nearer than the metres.
constexpr float kLookAhead = 1.7f;
constexpr float kNearestAim = 8;
/// Shares of the slide angle and of the yaw rate's degrees a second taken off the heading error.
constexpr float kSlideWeight = 0.6f;
constexpr float kYawRateWeight = 0.13f;
/// Degrees of heading error that ask for full lock, and by how much of full lock the wheel may miss before it is moved.
constexpr float kFullLockError = 25;
constexpr float kSteerBand = 0.08f;
/// How fast the game's steering follows a button, per second.
constexpr float kSteerPace = 5;
/// The share of the line's speed that it goes for, and m/s over that at which it lifts and brakes.
constexpr float kPaceShare = 1.209f;
constexpr float kGasMargin = 0.924f;
constexpr float kBrakeMargin = 5.083f;
/// A bend this sharp, in degrees, taken on grip (a slide under kGripSlide) above the speed in m/s, gets a pull of the
/// handbrake for kHandbrakePull seconds.
constexpr float kHandbrakeBend = 15.264f;
constexpr float kGripSlide = 8.94f;
constexpr float kHandbrakeSpeed = 11;
constexpr float kHandbrakePull = 0.244f;
/// Nearly still and facing this many degrees away from the line, it backs out for the seconds.
constexpr float kStuckSpeed = 2;
constexpr float kStuckBend = 60;
constexpr float kBackingOut = 1;

/// Into -180..180 degrees.
float WrapAngle(float degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

/// Degrees from `from` to `to` about the vertical, positive to the right, on the ground plane.
float HeadingError(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(Vec3(from.x, 0, from.z)), b = Normalized(Vec3(to.x, 0, to.z));
    return SignedAngle(a, b, kUp);
}

}  // namespace

TestDriver::TestDriver(DrivingLine drivingLine) : line(std::move(drivingLine)) {
    const std::size_t count = line.points.size();
    lengthFrom.resize(count);
    for (std::size_t i = 0; i < count; ++i) lengthFrom[i] = Distance(line.points[i], line.points[(i + 1) % count]);
}

std::size_t TestDriver::Nearest(Vec3 position) {
    const std::size_t count = line.points.size();
    auto distance = [&](std::size_t i) { return LengthSquared(line.points[i % count] - position); };
    // Put back on the road, the car may be far from where it was.
    constexpr float kJump = 30;
    if (hasFoundLine && distance(lastNearest) > kJump * kJump) hasFoundLine = false;
    if (!hasFoundLine) {
        hasFoundLine = true;
        lastNearest = 0;
        for (std::size_t i = 1; i < count; ++i) {
            if (distance(i) < distance(lastNearest)) lastNearest = i;
        }
        return lastNearest;
    }
    // A car moves a few points a frame at most; looking a little back too forgives a spin.
    constexpr std::size_t kBack = 10, kForward = 40;
    std::size_t best = lastNearest;
    for (std::size_t step = 0; step <= kBack + kForward; ++step) {
        const std::size_t i = (lastNearest + count + step - kBack) % count;
        if (distance(i) < distance(best)) best = i;
    }
    return lastNearest = best;
}

std::size_t TestDriver::IndexAhead(std::size_t from, float metres) const {
    const std::size_t count = line.points.size();
    std::size_t i = from;
    for (float left = metres; left > 0 && lengthFrom[i] > 0; i = (i + 1) % count) left -= lengthFrom[i];
    return i;
}

Vec3 TestDriver::PointAhead(std::size_t from, float metres) const {
    const std::size_t count = line.points.size();
    std::size_t i = from;
    for (float left = metres; left > 0 && lengthFrom[i] > 0; i = (i + 1) % count) {
        if (left <= lengthFrom[i]) return Lerp(line.points[i], line.points[(i + 1) % count], left / lengthFrom[i]);
        left -= lengthFrom[i];
    }
    return line.points[i];
}

void TestDriver::Steer(float error, double time, Buttons& buttons) {
    // The buttons only say left, right or straight, and the wheel follows them at a known pace: pressing and letting
    // go in turn holds it part way, where the error asks for it.
    const float wanted = Clamp(error / kFullLockError, -1.0f, 1.0f);
    const float dt = lastTime ? float(time - *lastTime) : 0;
    lastTime = time;
    const float towards = held.right ? 1.0f : held.left ? -1.0f : 0.0f;
    steering = MoveTowards(steering, towards, kSteerPace * dt);
    if (wanted > steering + kSteerBand) {
        buttons.right = true;
    } else if (wanted < steering - kSteerBand) {
        buttons.left = true;
    } else {
        buttons.right = held.right && wanted > steering;
        buttons.left = held.left && wanted < steering;
    }
}

TestDriver::Buttons TestDriver::Drive(const Sight& now) {
    seen.push_back(now);
    while (seen.size() > 1 && now.time - seen[1].time >= kReactionTime) seen.pop_front();
    const Sight& sight = seen.front();
    if (line.points.size() < 2) return held = {};

    const std::size_t nearest = Nearest(sight.position);
    const float speed = Length(Vec3(sight.velocity.x, 0, sight.velocity.z));
    const Vec3 aim = PointAhead(nearest, std::max(kNearestAim, speed * kLookAhead));
    const float bend = HeadingError(sight.forward, aim - sight.position);

    Buttons buttons;
    Steer(WrapAngle(bend - kSlideWeight * sight.slideAngle - kYawRateWeight * sight.yawRate), now.time, buttons);

    // Brakes for what comes within the next second, not for what is under the car.
    const float pace = (line.speeds.empty() ? 19 : line.speeds[IndexAhead(nearest, speed)]) * kPaceShare;
    buttons.gas = speed < pace + kGasMargin;
    buttons.brake = speed > pace + kBrakeMargin;
    // Into a bend on grip, a pull of the handbrake swings the tail out; the gas then holds the slide.
    if (handbrakeUntil <= now.time && std::abs(bend) > kHandbrakeBend && std::abs(sight.slideAngle) < kGripSlide &&
        speed > kHandbrakeSpeed) {
        handbrakeUntil = now.time + kHandbrakePull;
    }
    buttons.handbrake = now.time < handbrakeUntil;
    // Against a wall or turned round, it backs out with the wheel turned away from where it wants to go.
    if (speed < kStuckSpeed && std::abs(bend) > kStuckBend) reverseUntil = now.time + kBackingOut;
    if (now.time < reverseUntil) {
        buttons.gas = buttons.handbrake = false;
        buttons.brake = true;
        buttons.left = bend > 0;
        buttons.right = bend < 0;
    }
    // Stuck for a while with the way back on the road offered, it takes it: a finger down, and up at the next look.
    if (!sight.isRecoverOffered || speed >= kStuckSpeed || held.recover) lastFreeTime = now.time;
    if (now.time - lastFreeTime > kPatienceWhenStuck) {
        buttons = {.recover = true};
        lastFreeTime = now.time;
    }
    return held = buttons;
}

}  // namespace polvera::playtest
