#pragma once

#include <span>
#include <string_view>

namespace polvera {

/// The developer's test scenes, which only a debug build opens: `polvera --scene NAME` boots the game as usual and
/// goes on to the scene once the menu is up, so that the game's managers are there.
std::span<const std::string_view> TestSceneNames();
bool IsTestScene(std::string_view name);
void RegisterTestScenes();

}  // namespace polvera
