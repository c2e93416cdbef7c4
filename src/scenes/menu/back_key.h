#pragma once

#include "engine/ui/button.h"
#include "game/ui/back_buttons.h"

namespace polvera {

/// Lets the back key press its object's button, while that is shown.
class PressedByBackKey : public BackButton_Base {
    void BackButtonAction() override { object.Get<Button>().onClick.Invoke(); }
};

}  // namespace polvera
