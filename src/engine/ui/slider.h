#pragma once

#include "engine/ui/control.h"
#include "engine/ui/widget_event.h"

namespace polvera {

/// Shows a value within a range, from left to right. With a SliderInput beside it, the player can set it.
class Slider : public Component {
public:
    explicit Slider(float minValue = 0, float maxValue = 1, float value = 0);

    /// Stretches over the value's share of its parent. An image with a fill method is given that amount instead.
    Ref<RectTransform> fill;
    /// Is anchored at the value's share of its parent's width.
    Ref<RectTransform> handle;
    bool wholeNumbers = false;
    WidgetEvent<float> onValueChanged;

    float Value() const { return value; }
    /// Keeps it within the range, and notifies if it has changed.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// 0..1 across the range.
    float NormalizedValue() const;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float newMin, float newMax);

private:
    void OnCreate() override { Show(); }
    void Show();

    float minValue, maxValue, value;
};

/// Lets a finger set the slider on the same object, along the handle's parent or else along the object itself.
class SliderInput : public Control {
public:
    SliderInput();

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace polvera
