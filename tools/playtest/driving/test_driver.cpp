#include "playtest/driving/test_driver.h"

namespace polvera::playtest {
namespace {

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

TestDriver::Buttons TestDriver::Drive(const Sight& now) {
    seen.push_back(now);
    while (seen.size() > 1 && now.time - seen[1].time >= kReactionTime) seen.pop_front();
    const Sight& sight = seen.front();
    if (line.points.size() < 2) return held = {};

    const std::size_t nearest = Nearest(sight.position);
    const float speed = Length(Vec3(sight.velocity.x, 0, sight.velocity.z));
    const Vec3 aim = PointAhead(nearest, std::max(8.0f, speed * kLookAhead));
    const float error = HeadingError(sight.forward, aim - sight.position) - kSlideWeight * sight.slideAngle -
                        kYawRateWeight * sight.yawRate;

    Buttons buttons;
    // The buttons only say left, right or straight, and the wheel follows them at a known pace: pressing and letting
    // go in turn holds it part way, where the error asks for it.
    const float wanted = Clamp(error / kFullLockError, -1.0f, 1.0f);
    const float dt = lastTime ? float(now.time - *lastTime) : 0;
    lastTime = now.time;
    const float towards = held.right ? 1.0f : held.left ? -1.0f : 0.0f;
    steering = MoveTowards(steering, towards, kSteerPace * dt);
    constexpr float kBand = 0.08f;
    if (wanted > steering + kBand) {
        buttons.right = true;
    } else if (wanted < steering - kBand) {
        buttons.left = true;
    } else {
        buttons.right = held.right && wanted > steering;
        buttons.left = held.left && wanted < steering;
    }

    // Brakes for what comes within the next second, not for what is under the car.
    const float pace = line.speeds.empty() ? 19 : line.speeds[IndexAhead(nearest, speed)];
    buttons.gas = speed < pace + 2;
    buttons.brake = speed > pace + 6;
    // Into a bend on grip, a pull of the handbrake swings the tail out; the gas then holds the slide.
    const float bend = HeadingError(sight.forward, aim - sight.position);
    if (handbrakeUntil <= now.time && std::abs(bend) > kHandbrakeBend && std::abs(sight.slideAngle) < kGripSlide &&
        speed > kHandbrakeSpeed) {
        handbrakeUntil = now.time + kHandbrakePull;
    }
    buttons.handbrake = now.time < handbrakeUntil;
    return held = buttons;
}

}  // namespace polvera::playtest
