#include "engine/scene/scenes.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Predicate SceneIsActive(Arguments& arguments) {
    const std::string name = arguments.Text("NAME");
    return [=](Session&) { return Scenes::ActiveName() == name; };
}

const Condition kScene("scene", SceneIsActive);

}  // namespace
}  // namespace polvera::playtest
