#pragma once

#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/elements.h"

// What the player sets. Give each the height of a touch target: the slim ones are drawn in the middle of it.
namespace polvera::kit {

/// A text with an on-off switch at its right, all of which can be tapped. Children: "Text", "Track".
Toggle& AddSwitch(SceneObject& parent, std::string name, const Placement& place, std::string text, bool isOn = false);

struct Tab {
    std::string name;
    std::string text;
};
struct Tabs {
    ToggleGroup& group;
    /// Each is a child by the tab's name, with the children "Selected" and "Text".
    std::vector<Toggle*> toggles;
};
/// Segments of equal width, of which the first is on.
Tabs AddTabs(SceneObject& parent, std::string name, const Placement& place, const std::vector<Tab>& tabs);

/// From 0 to 1. Children: "Track/Fill", "Track/Handle".
Slider& AddSlider(SceneObject& parent, std::string name, const Placement& place, float value = 0);

InputField& AddInputField(SceneObject& parent, std::string name, const Placement& place, std::string placeholder);

}  // namespace polvera::kit
