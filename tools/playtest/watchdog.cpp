/*
 * Turns two kinds of silent trouble into a Failure: errors in the log and transforms that are not
 * finite. Errors are gathered as they arrive and judged later, in Check(), while CheckTransforms()
 * searches the scene when it is called.
 */
#include "playtest/watchdog.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "playtest/failure.h"

namespace polvera::playtest {
namespace {

/// Local values suffice: they need no matrices, and they point at the culprit rather than at all that hangs under it.
bool HasBrokenTransform(const SceneObject& object) {
    const Transform& transform = object.transform;
    const Quat rotation = transform.LocalRotation();
    const Vec3 sum = transform.LocalPosition() + transform.LocalScale() + Vec3(rotation.x, rotation.y, rotation.z);
    // NaN or infinity carries through a sum, and opposite infinities make NaN, so one test covers
    // all ten numbers.
    return !std::isfinite(sum.x + sum.y + sum.z + rotation.w);
}

}  // namespace

// The callback holds this, so the watchdog must stay where it was built. The capture is the last
// member, so the error list exists before a message can arrive.
LogWatchdog::LogWatchdog()
    : capture([this](LogLevel level, std::string_view message) {
          Log::Print(level, message);
          if (level == LogLevel::Error) errors.emplace_back(message);
      }) {}

void LogWatchdog::Check() {
    // The list is emptied first, so a throw drops the errors after it and the next check starts
    // afresh.
    for (const std::string& error : std::exchange(errors, {})) {
        const auto covers = [&](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(allowed, covers)) throw Failure("error in the log: {}", error);
    }
}

void CheckTransforms() {
    if (const SceneObject* broken = AllObjects().Search(HasBrokenTransform)) {
        throw Failure("the transform of \"{}\" is not finite", broken->Path());
    }
}

}  // namespace polvera::playtest
