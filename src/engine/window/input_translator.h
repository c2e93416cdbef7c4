#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/input/touches.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_Window;

namespace polvera {

/// Turns a window's device events into pushes to Input.
class InputTranslator {
public:
    void Translate(const SDL_Event& event, SDL_Window* window);

private:
    void TranslateFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase);
    int LowestFreeId() const;

    /// Our small touch ids, by device and the system's finger id.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingerIds;
};

}  // namespace polvera
