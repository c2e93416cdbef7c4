/*
 * Registers the `visible`, `hidden` and `text` conditions. Each check searches again, so things
 * that appear or go during a wait are noticed.
 */
#include "playtest/elements.h"
#include "playtest/target.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Predicate TargetIsVisible(Arguments& arguments) {
    const std::string target = arguments.Text("TARGET");
    return [=](Session&) {
        SceneObject* object = FindTarget(target);
        // A target that is not found counts as not visible, which is why `hidden` holds for it.
        return object && IsVisible(*object);
    };
}

/// Gone, or never there: as when a step's pointer leaves with the step.
Predicate TargetIsHidden(Arguments& arguments) {
    // Built on the other condition, so the two read TARGET alike and stay exact opposites.
    const Predicate isVisible = TargetIsVisible(arguments);
    return [=](Session& session) { return !isVisible(session); };
}

Predicate TextIsVisible(Arguments& arguments) {
    const std::string text = arguments.Text("TEXT");
    return [=](Session&) { return !VisibleLabelsWith(text).empty(); };
}

const Condition kVisible("visible", TargetIsVisible);
const Condition kHidden("hidden", TargetIsHidden);
const Condition kText("text", TextIsVisible);

}  // namespace
}  // namespace polvera::playtest
