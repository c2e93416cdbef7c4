#include "scenes/first_scene.h"

#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/online/backend_currency_manager.h"
#include "scenes/audio/audio_setup.h"

namespace polvera {
namespace {

/// For a manager that does not keep itself across scenes.
SceneObject& AddKept(SceneBuilder& scene, std::string name) {
    SceneObject& object = scene.Add(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

}  // namespace

// The managers are created in this order, and each may use those before it.
void BuildFirstScene(SceneBuilder& scene) {
    AddKept(scene, "Debug Mode Control").Add<DebugModeControl>();
    AddKept(scene, "Save Manager").Add<SaveManager>();
    const auto& constants = scene.Add("Game Constants").Add<GameConstants>();
    scene.Add("Database").Add<Database>(Tables::Load(constants));
    scene.Add("Game Progress").Add<GameProgress>();
    scene.Add("State Action Manager").Add<StateActionManager>();
    AddKept(scene, "Backend").Add<BackendCurrencyManager>();
    BuildAudioManager(scene.Add("Audio Manager"));
    scene.Add("Game Manager").Add<GameManager>();
}

}  // namespace polvera
