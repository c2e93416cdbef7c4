/*
 * Registers the `scene` condition, which holds when the named scene is active and no loading panel
 * covers it.
 */
#include "engine/scene/scenes.h"
#include "game/foundation/game_manager.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Predicate SceneIsActive(Arguments& arguments) {
    const std::string name = arguments.Text("NAME");
    return [=](Session&) {
        // Without a GameManager the scene counts as uncovered.
        const bool isCovered = GameManager::Instance && GameManager::Instance->IsLoadingPanelShown();
        return Scenes::ActiveName() == name && !isCovered;
    };
}

const Condition kScene("scene", SceneIsActive);

}  // namespace
}  // namespace polvera::playtest
