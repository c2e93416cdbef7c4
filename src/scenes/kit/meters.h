#pragma once

#include "engine/ui/slider.h"
#include "scenes/kit/elements.h"

// What shows an amount. None of these stops a touch.
namespace polvera::kit {

// These two are sliders from 0 to 1 that only code moves, in the accent colour unless given another. Child: "Fill".
Slider& AddProgressBar(SceneObject& parent, std::string name, const Placement& place, float value = 0,
                       std::optional<Color> color = {});
Slider& AddRadialMeter(SceneObject& parent, std::string name, const Placement& place, float value = 0,
                       std::optional<Color> color = {});

/// A small bright tag, such as "NEW" or a count, in the accent colour unless given another. Child: "Text".
Plate& AddBadge(SceneObject& parent, std::string name, const Placement& place, std::string text,
                std::optional<Color> color = {});

/// A counter: an icon and a number on dark glass. Children: "Icon", "Text".
Plate& AddChip(SceneObject& parent, std::string name, const Placement& place, SpritePtr icon, Color iconTint,
               std::string text = {});

}  // namespace polvera::kit
