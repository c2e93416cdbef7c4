#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The buttons of the overlay that lists the player's cards.
class CardsPanel : public Component {
public:
    void GoToCrateRoom();
    void ClosePanel();
};

}  // namespace polvera
