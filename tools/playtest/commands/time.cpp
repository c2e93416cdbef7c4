/*
 * Registers the commands that pass time or shift the clock: `wait`, `until`, `background` and
 * `device-clock`. Arguments are read when the step is made, so the step itself only acts on the
 * session or platform.
 */
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Wait(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    return [=](Session& session) { session.RunFor(seconds); };
}

Step Until(Arguments& arguments) {
    const double limit = arguments.Seconds();
    // Taken before Condition::Read uses up these words, so that the failure can quote the
    // condition as it was written.
    const std::string wanted = arguments.Rest();
    const Predicate holds = Condition::Read(arguments, "condition")(arguments);
    return [=](Session& session) {
        const bool hasCome = session.RunUntil(limit, [&] { return holds(session); });
        // Done whether or not the condition came true, so a following `until event` needs an event
        // raised after this wait.
        session.Bus().Forget();
        if (hasCome) return;
        throw Failure("waited {} s in vain for {} (the active scene is \"{}\")", limit, wanted, Scenes::ActiveName());
    };
}

Step Background(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    return [=](Session& session) { session.SpendInBackground(seconds); };
}

/// The player sets the device's clock; no time passes, and the trusted clock does not follow.
Step DeviceClock(Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS", -1e9, 1e9);
    return [=](Session&) { Platform::Get().ShiftDeviceClock(seconds); };
}

const Command kWait("wait", Wait);
const Command kUntil("until", Until);
const Command kBackground("background", Background);
const Command kDeviceClock("device-clock", DeviceClock);

}  // namespace
}  // namespace polvera::playtest
