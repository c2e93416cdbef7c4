#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The countdown of the daily-reward calendar, on its panel. So far the calendar only leads back.
class DailyRewardTimer : public Component {
public:
    /// Home, through the menu on the timer's root object. The panel's back button and its back key run it.
    void BackButtonAction();
};

}  // namespace polvera
