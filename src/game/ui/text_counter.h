#pragma once

#include "engine/ui/label.h"

namespace polvera {

/// Rolls the number on its object's label from one value to the next.
class TextCounter : public Component {
public:
    /// The value shown.
    int CurrentValue() const { return currentValue; }

    void SetText(int value);
    void AddValue(int valueToAdd, bool playSound) { SetToValue(targetValue + valueToAdd, playSound); }
    /// Starts afresh from the value shown.
    void SetToValue(int toValue, bool playSound);
    /// Rolls back to 0 if a negative value is showing.
    void CheckIfTotalIsBelowZero();

private:
    void OnCreate() override { text = object.Get<Label>(); }
    void OnFirstFrame() override { SetText(targetValue); }
    void OnDisable() override;
    Routine Roll();

    Ref<Label> text;
    int currentValue = 0;
    int targetValue = 0;
    TaskHandle roll;
};

}  // namespace polvera
