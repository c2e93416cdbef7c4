#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace polvera {

/// An information button's bubble: a short explanation beside the button, on the side that faces the middle of the
/// screen, which the player's next touch closes.
class ToolTipSystem : public Component {
public:
    /// The bubble's template: a canvas of its own, and a child "Text" with a label.
    static constexpr char kTemplatePath[] = "ToolTipPopUp/ToolTip_PopUp";

    /// The bubble while one is shown.
    Ref<SceneObject> panel;
    /// The key of the explanation.
    std::string text;
    /// Of the last placement: each is 1 or -1, turning the bubble's offsets towards the middle of the screen.
    float multiplier1 = 1, multiplier2 = 1, multiplier3 = 1, multiplier4 = 1;

    /// The button's click: shows a new bubble in place of any that shows.
    void OnClickInfo();
    /// Fills the bubble, puts it beside the button and starts placing it.
    void SetObjectParams();
    void CalculateMultipliersAccordingToScreenPosition();
    /// Closes the bubble.
    void OnTouchScreen();

private:
    void OnDisable() override;

    /// Once the bubble's layout has its size.
    Routine Placing(Ref<SceneObject> bubble);
    /// Waits for the opening finger to leave, then closes at the next touch.
    Routine WatchingTouches();

    TaskHandle touchWatch;
};

}  // namespace polvera
