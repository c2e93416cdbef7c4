#include "playtest/driving/test_driver.h"

namespace polvera::playtest {
namespace {

/// Seconds over which the trend of the yaw rate and the slide is read.
constexpr float kTrendWindow = 0.1f;
/// How far ahead it aims, never nearer than the metres.
constexpr float kNearestAim = 8;
/// Metres along the line within which a prop ahead is gone for. The driver then follows the line moved across to the
/// prop, all the way once the prop is within this share of the aiming distance, so as to go through it on a smooth path
/// rather than turn at it.
constexpr float kTargetReach = 70;
constexpr float kTargetLead = 1.5f;
/// m/s that it keeps to within the metres of a prop, to meet it where it means to.
constexpr float kCarefulPace = 12;
constexpr float kCloseToTarget = 12;
constexpr float kCarefulReach = 40;
/// How fast the game's steering follows a button, per second.
constexpr float kSteerPace = 5;
/// A bend taken on grip (a slide under the degrees) above the speed in m/s may get a pull of the handbrake.
constexpr float kGripSlide = 8.94f;
constexpr float kHandbrakeSpeed = 11;
constexpr float kHandbrakePull = 0.244f;

/// How the driver drives: a flowing drift round the lap, or carefully from prop to prop.
struct Style {
    /// Shares of the reaction time and of the trend seen then that it allows for, in working out where the car is by
    /// now.
    float foresight, trendShare;
    /// s ahead at the present speed that it aims.
    float lookAhead;
    /// Shares of the slide angle and of the yaw rate's degrees a second taken off the heading error, and the degrees
    /// a metre off the line adds to it.
    float slideWeight, yawRateWeight, crossTrack;
    /// Degrees of heading error that ask for full lock, and by how much of full lock the wheel may miss before it is
    /// moved.
    float fullLockError, steerBand;
    /// The share of the line's speed that it goes for, and m/s over that at which it lifts and brakes.
    float paceShare, gasMargin, brakeMargin;
    /// A bend this sharp, in degrees, taken on grip gets a pull of the handbrake.
    float handbrakeBend;
};

/// Round the lap, a flowing drift.
constexpr Style kDrifting{.foresight = 1.1547f,
                          .trendShare = 0.1582f,
                          .lookAhead = 1.6616f,
                          .slideWeight = 0.4862f,
                          .yawRateWeight = 0.0419f,
                          .crossTrack = 1.8854f,
                          .fullLockError = 32.3096f,
                          .steerBand = 0.0589f,
                          .paceShare = 1.2f,
                          .gasMargin = 0.017f,
                          .brakeMargin = 5.4191f,
                          .handbrakeBend = 58.6773f};
/// From prop to prop: nearer aims, a firmer wheel and a lighter foot.
constexpr Style kCareful{.foresight = 1.068f,
                         .trendShare = 0.381f,
                         .lookAhead = 1.013f,
                         .slideWeight = 0.508f,
                         .yawRateWeight = 0.029f,
                         .crossTrack = 0,
                         .fullLockError = 19.316f,
                         .steerBand = 0.083f,
                         .paceShare = 1.121f,
                         .gasMargin = 0,
                         .brakeMargin = 2.094f,
                         .handbrakeBend = 21.654f};

/// Nearly still and facing this many degrees away from the line, it backs out for the seconds.
constexpr float kStuckSpeed = 2;
constexpr float kStuckBend = 60;
constexpr float kBackingOut = 1;
/// m/s that backing out must reach for the way back to count as open.
constexpr float kBlocked = 0.5f;

/// Into -180..180 degrees.
float WrapAngle(float degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

/// `v` turned about the vertical by the radians, to the right.
Vec3 Turned(Vec3 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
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

Vec3 TestDriver::TowardsTarget(std::size_t nearest, float aimDistance, Vec3 aim) const {
    const std::size_t count = line.points.size();
    // The line's point beside the prop, searched ahead of the car.
    std::size_t beside = nearest;
    float along = 0, best = std::numeric_limits<float>::max();
    float walked = 0;
    for (std::size_t i = nearest; walked < kTargetReach; i = (i + 1) % count) {
        const float apart = LengthSquared(line.points[i] - propTarget->point);
        if (apart < best) best = apart, beside = i, along = walked;
        walked += lengthFrom[i];
        if (lengthFrom[i] <= 0) break;
    }
    // Not by this stretch of the line: a gate or a cone waits for the next lap, but a flag is worth turning round for.
    if (std::sqrt(best) > 30) return propTarget->isWorthTurningFor ? propTarget->point : aim;
    const Vec3 tangent = line.points[(beside + 1) % count] - line.points[beside];
    const Vec3 right = Normalized(Vec3(tangent.z, 0, -tangent.x));
    const float across = Dot(propTarget->point - line.points[beside], right);
    // Across by the whole offset once the prop is nearer than the aim, and by the share of the way before.
    return aim + right * (across * std::min(1.0f, kTargetLead * aimDistance / std::max(along, 1.0f)));
}

void TestDriver::Steer(float error, float fullLockError, float band, double time, Buttons& buttons) {
    // The buttons only say left, right or straight, and the wheel follows them at a known pace: pressing and letting
    // go in turn holds it part way, where the error asks for it.
    const float wanted = Clamp(error / fullLockError, -1.0f, 1.0f);
    const float dt = lastTime ? float(time - *lastTime) : 0;
    lastTime = time;
    const float towards = held.right ? 1.0f : held.left ? -1.0f : 0.0f;
    steering = MoveTowards(steering, towards, kSteerPace * dt);
    if (wanted > steering + band) {
        buttons.right = true;
    } else if (wanted < steering - band) {
        buttons.left = true;
    } else {
        buttons.right = held.right && wanted > steering;
        buttons.left = held.left && wanted < steering;
    }
}

TestDriver::Sight TestDriver::Foresee(double now, float foresight, float trendShare) const {
    // The newest sight that is a reaction time old, and the one a trend's window before it.
    std::size_t last = 0;
    while (last + 1 < seen.size() && now - seen[last + 1].time >= kReactionTime) ++last;
    const Sight& sight = seen[last];
    const Sight* earlier = nullptr;
    for (std::size_t i = last; i-- > 0;) {
        if (sight.time - seen[i].time >= kTrendWindow) {
            earlier = &seen[i];
            break;
        }
    }
    // What the car has done since: it goes on turning and sliding as it was, and the trend of both goes on too.
    const float ahead = float(now - sight.time) * foresight;
    float yawTrend = 0, slideTrend = 0;
    if (earlier) {
        const float window = float(sight.time - earlier->time);
        yawTrend = (sight.yawRate - earlier->yawRate) / window * trendShare;
        slideTrend = (sight.slideAngle - earlier->slideAngle) / window * trendShare;
    }
    Sight foreseen = sight;
    foreseen.time = now;
    foreseen.yawRate = sight.yawRate + yawTrend * ahead;
    foreseen.slideAngle = sight.slideAngle + slideTrend * ahead;
    const float turn = Radians((sight.yawRate + 0.5f * yawTrend * ahead) * ahead);
    foreseen.forward = Turned(sight.forward, turn);
    foreseen.velocity = Turned(sight.velocity, turn);
    // Along its path, which has turned half as far meanwhile.
    foreseen.position = sight.position + Turned(sight.velocity, 0.5f * turn) * ahead;
    return foreseen;
}

TestDriver::Buttons TestDriver::Drive(const Sight& now) {
    seen.push_back(now);
    while (seen.size() > 1 && now.time - seen[1].time >= 2 * (kReactionTime + kTrendWindow)) seen.pop_front();
    if (line.points.size() < 2) return held = {};
    const Style& style = propTarget ? kCareful : kDrifting;
    const Sight sight = Foresee(now.time, style.foresight, style.trendShare);

    const std::size_t nearest = Nearest(sight.position);
    const float speed = Length(Vec3(sight.velocity.x, 0, sight.velocity.z));
    const float aimDistance = std::max(kNearestAim, speed * style.lookAhead);
    Vec3 aim = PointAhead(nearest, aimDistance);
    if (propTarget) aim = TowardsTarget(nearest, aimDistance, aim);
    // Close by, straight for it, and through it square.
    if (propTarget && Distance(propTarget->point, sight.position) < kCloseToTarget)
        aim = propTarget->point + propTarget->along * kCloseToTarget;
    float bend = HeadingError(sight.forward, aim - sight.position);
    // Off to one side of the line, it aims back towards it.
    const Vec3 tangent = line.points[(nearest + 1) % line.points.size()] - line.points[nearest];
    const float across = Dot(sight.position - line.points[nearest], Normalized(Vec3(tangent.z, 0, -tangent.x)));
    bend -= style.crossTrack * across;

    Buttons buttons;
    Steer(WrapAngle(bend - style.slideWeight * sight.slideAngle - style.yawRateWeight * sight.yawRate),
          style.fullLockError, style.steerBand, now.time, buttons);

    // Brakes for what comes within the next second, not for what is under the car.
    float pace = (line.speeds.empty() ? 19 : line.speeds[IndexAhead(nearest, speed)]) * style.paceShare;
    // Slower by a cone or a flag, to meet it where it stands.
    if (propTarget && propTarget->isSmall && Distance(propTarget->point, sight.position) < kCarefulReach)
        pace = std::min(pace, kCarefulPace);
    buttons.gas = speed < pace + style.gasMargin;
    buttons.brake = speed > pace + style.brakeMargin;
    // Into a bend on grip, a pull of the handbrake swings the tail out; the gas then holds the slide.
    if (handbrakeUntil <= now.time && std::abs(bend) > style.handbrakeBend && std::abs(sight.slideAngle) < kGripSlide &&
        speed > kHandbrakeSpeed) {
        handbrakeUntil = now.time + kHandbrakePull;
    }
    buttons.handbrake = now.time < handbrakeUntil;
    // Against a wall or turned round, it backs out with the wheel turned away from where it wants to go. When backing
    // out has not moved it, the way back is blocked too: it pulls forward with the wheel turned towards the line.
    if (now.time >= reverseUntil && speed < kStuckSpeed && std::abs(bend) > kStuckBend) {
        isPullingForward = isBackingOut && fastestBackingOut < kBlocked;
        isBackingOut = !isPullingForward;
        fastestBackingOut = 0;
        reverseUntil = now.time + kBackingOut;
    } else if (isBackingOut && fastestBackingOut >= kBlocked && speed < kStuckSpeed && std::abs(bend) > kStuckBend) {
        reverseUntil = now.time + kBackingOut;
    }
    if (now.time < reverseUntil) {
        fastestBackingOut = std::max(fastestBackingOut, speed);
        buttons.gas = isPullingForward;
        buttons.brake = !isPullingForward;
        buttons.handbrake = false;
        buttons.left = isPullingForward ? bend < 0 : bend > 0;
        buttons.right = isPullingForward ? bend > 0 : bend < 0;
    } else {
        isBackingOut = isPullingForward = false;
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
