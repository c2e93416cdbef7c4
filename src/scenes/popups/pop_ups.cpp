#include "scenes/popups/pop_ups.h"

namespace polvera {

void AddPopUps(SceneObject&, Ref<StateMachine_MainMenu>) {}

}  // namespace polvera
