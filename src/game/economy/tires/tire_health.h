#pragma once

#include "engine/ui/label.h"

namespace polvera {

/// The menu's tyre counter, which counts up to the stock: "7/10".
class TireHealth : public Component {
public:
    Ref<Label> tireHealthText;
    /// Takes the place of the number once the player has the mechanic.
    Ref<SceneObject> glareMask;

    void UpdateTireSliders();

private:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateTireSliders(); }
    Routine CountUpTo(int stock);

    int counter = 0;
};

}  // namespace polvera
