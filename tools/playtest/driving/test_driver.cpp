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

    // A little hysteresis keeps the fingers from fluttering on the buttons.
    constexpr float kDeadBand = 2, kRelease = 0.5f;
    Buttons buttons;
    buttons.right = error > (held.right ? kRelease : kDeadBand);
    buttons.left = error < -(held.left ? kRelease : kDeadBand);

    // Brakes for what comes within the next second, not for what is under the car.
    const float wanted = line.speeds.empty() ? 19 : line.speeds[IndexAhead(nearest, speed)];
    buttons.gas = speed < wanted + 1;
    buttons.brake = speed > wanted + 6;
    return held = buttons;
}

}  // namespace polvera::playtest
