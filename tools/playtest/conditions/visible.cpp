#include "playtest/target.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Predicate TargetIsVisible(Arguments& arguments) {
    const std::string target = arguments.Text("TARGET");
    return [=](Session&) { return FindTarget(target) != nullptr; };
}

const Condition kVisible("visible", TargetIsVisible);

}  // namespace
}  // namespace polvera::playtest
