#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The pre-race cinematic, on "Cinematic Objects". Online, it waits until the rival's car has arrived.
class CinematicController : public Component {
public:
    void RivalLoaded() { isRivalLoaded = true; }
    bool IsRivalLoaded() const { return isRivalLoaded; }

private:
    bool isRivalLoaded = false;
};

}  // namespace polvera
