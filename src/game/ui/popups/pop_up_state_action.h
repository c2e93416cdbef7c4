#pragma once

#include "game/foundation/state/state_action_manager.h"

namespace polvera {

/// A popup request that waits its turn in the post-menu queue.
class PopUpStateAction : public StateActionBase {
public:
    PopUpStateAction(PopUpType popUpType, PopUpArguments arguments)
        : popUpType(popUpType), arguments(std::move(arguments)) {}

    /// Queues the request if the queue is running in the menu, and otherwise delivers it.
    static void ControlPopUpState(PopUpType popUpType, const PopUpArguments& arguments);

    PopUpType GetPopUpType() const { return popUpType; }

private:
    void ReturnToMainMenuAction() override;

    PopUpType popUpType;
    PopUpArguments arguments;
};

}  // namespace polvera
