#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/interface.h"
#include "engine/ui/label.h"

// The interface as a player finds it.
namespace polvera::playtest {

/// What shows on the screen at least in part, back to front. A clear area that takes touches counts as showing.
std::vector<ShownGraphic> VisibleGraphics();
/// For an object of a screen canvas, whether anything at or below it shows; for any other, whether it is active.
bool IsVisible(SceneObject& object);
/// Back to front. A label that is set in capitals matches in any case.
std::vector<Label*> VisibleLabelsWith(std::string_view text);
/// What lies under a mask, such as a list, may run off the screen.
bool IsCutByScreen(Rect rect, const std::optional<Rect>& clip);

/// Whether the object itself answers a finger.
bool TakesPresses(SceneObject& object);
Vec2 CenterOf(const SceneObject& object);
/// Why a finger on the object's centre would not reach it, such as "is off screen".
std::optional<std::string> FindObstacle(SceneObject& object);

}  // namespace polvera::playtest
