/*
 * Registers the `event` condition, which holds once the session's bus has seen the named event.
 */
#include <algorithm>

#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Predicate EventWasRaised(Arguments& arguments) {
    const std::string name = arguments.Text("NAME");
    // A misspelt name fails while the condition is read, instead of waiting out the whole limit.
    if (const auto known = BusWatch::EventNames(); std::ranges::count(known, name) == 0) {
        throw Failure("unknown event \"{}\"; there are {}", name, fmt::join(known, ", "));
    }
    return [=](Session& session) { return session.Bus().WasRaised(name); };
}

const Condition kEvent("event", EventWasRaised);

}  // namespace
}  // namespace polvera::playtest
