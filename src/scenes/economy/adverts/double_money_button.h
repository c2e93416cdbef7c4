#pragma once

#include "scenes/kit/place.h"

namespace polvera {

class GameOver;
class TextCounter;

/// The result's offer to double the race's money for an advert, "Double Money Button", beside the money it doubles.
void AddDoubleMoneyButton(SceneObject& parent, const Placement& place, GameOver& gameOver, TextCounter& total);

}  // namespace polvera
