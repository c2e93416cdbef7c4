#pragma once

#include "engine/ui/rect_transform.h"

namespace polvera {

/// Base of what the player operates. It shows a press and being out of use on everything at and below its object, but
/// only as that is painted: scales and colours remain free for animators and rules.
class Control : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);
    bool interactable = true;
    /// How much of its size and of its brightness it loses under a finger.
    float pressSquash = 0.05f;
    float pressShade = 0.18f;
    /// Whether it turns grey while its own `interactable` is off.
    bool greysOut = true;

    /// Also asks the canvas groups above.
    bool IsInteractable() const;
    /// 0 at rest, 1 fully pressed. It moves in real time, as the game may be paused.
    float PressDepth() const;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::optional<int> finger;
    std::optional<double> releaseTime;
};

}  // namespace polvera
