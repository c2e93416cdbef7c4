#pragma once

#include "game/foundation/state/state_action_manager.h"

namespace polvera {

/// Queued by the rematch button of an online race: once the menu has loaded it opens the play panel and runs the
/// multiplayer connection sequence again, internet check included.
class RematchStateAction : public StateActionBase {
protected:
    void ReturnToMainMenuAction() override;
};

}  // namespace polvera
