#pragma once

#include "engine/render/environment.h"

namespace polvera {

/// The garage's fog on a special day.
struct SpecialDayFog_SO {
    bool useThisFog = false;
    Fog fog{.isOn = true};

    void Apply() const {
        if (Environment* environment = Environment::Active()) environment->fog = fog;
    }
};

}  // namespace polvera
