#include "scenes/race/race_rules.h"

#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "game/race/ui/in_game_ui_manager.h"

namespace polvera {

void AddRaceRules(const RaceDisplay& display) {
    SceneObject& panel = display.manager.object;
    panel.Add<RaceTypeManager>();
    panel.Add<Timer_Base>();
}

}  // namespace polvera
