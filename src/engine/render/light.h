#pragma once

#include "engine/core/color.h"
#include "engine/render/roster.h"

namespace polvera {

struct LightDef {
    Color color = Color::Hex(0xFFF3DF);
    /// At 1, a surface that faces the light shows about its own colour.
    float intensity = 1.25f;
    bool castsShadows = true;
    bool hasHighlights = true;
    /// Things farther from the camera than this, in metres, cast no shadow.
    float shadowDistance = 40;
};

/// The sun or the moon, shining along its object's z. Cameras use the Active one.
/// Turning it makes the sky be painted again, so it is not for animating.
class Light : public Rostered<Light>, public LightDef {
public:
    explicit Light(const LightDef& definition = {}) : LightDef(definition) {}
};

struct SpotLightDef {
    Color color = Color::Hex(0xFFF1D6);
    float intensity = 6;
    /// In metres.
    float range = 50;
    /// The cone's full width, in degrees.
    float angle = 70;
};

/// Headlights, shining along their object's z, without shadows. Only the Active one shines.
class SpotLight : public Rostered<SpotLight>, public SpotLightDef {
public:
    explicit SpotLight(const SpotLightDef& definition = {}) : SpotLightDef(definition) {}
};

}  // namespace polvera
