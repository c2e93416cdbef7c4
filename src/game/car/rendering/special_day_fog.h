#pragma once

#include "engine/render/environment.h"

namespace polvera {

/// The garage's fog on a special day.
struct SpecialDayFog_SO {
    bool useThisFog = false;
    Color fogColor = Color::Hex(0x9AA4B4);
    /// Per metre, for the exponential modes.
    float fogDensity = 0.003f;
    /// Metres, for the linear mode.
    float fogEndDistance = 300;
    float fogStartDistance = 0;
    FogMode fogMode = FogMode::Exponential;

    /// Onto the active scene's fog, which it shows.
    void Apply() const {
        Environment* environment = Environment::Active();
        if (!environment) return;
        Fog& fog = environment->fog;
        fog.isOn = true;
        fog.color = fogColor;
        fog.density = fogDensity;
        fog.endDistance = fogEndDistance;
        fog.startDistance = fogStartDistance;
        fog.mode = fogMode;
    }
};

}  // namespace polvera
