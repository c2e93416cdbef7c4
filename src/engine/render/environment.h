#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/roster.h"

namespace polvera {

/// What is seen behind everything, and mirrored in whatever shines. The colours are those that reach the screen.
struct Sky {
    Color zenith = Color::Hex(0x2C6FD1);
    Color horizon = Color::Hex(0xC4DDF2);
    /// Below the horizon.
    Color ground = Color::Hex(0x4A4A4C);

    /// The disc stands where the Light comes from. Its width is in degrees; 0 hides it.
    float sunSize = 3;
    /// Round the sun and along the horizon below it. Alpha is its strength.
    Color glow = Color::Hex(0xFFF4D8, 0.5f);

    /// 0 is clear, 1 overcast.
    float cloudCover = 0.42f;
    Color cloudLight = kWhite;
    Color cloudShade = Color::Hex(0xA5B8D4);
    /// Another number gives other clouds.
    float cloudSeed = 0;
    /// Their brightness, 0..1.
    float stars = 0;

    /// The height in degrees of the dark buildings or hills that reflections show along the horizon.
    float skyline = 7;
    /// Indoors: rows of lamps on the ceiling, along z, and a band of them round the walls. Alpha is their strength.
    Color lightStrips = kClear;

    bool operator==(const Sky&) const = default;
};

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct Fog {
    bool isOn = false;
    /// The sky fades into it at the horizon. Without one, it is the horizon's own.
    std::optional<Color> color;
    FogMode mode = FogMode::Exponential;
    /// Per metre, for the exponential modes.
    float density = 0.003f;
    /// In metres, for the linear mode.
    float startDistance = 0;
    float endDistance = 300;
};

/// The defaults are a bright noon.
struct EnvironmentDef {
    Sky sky;
    Fog fog;
    /// The light that reaches a surface in the shade, from above and from below.
    Color skyLight = Color::Hex(0x93A8CC);
    Color groundLight = Color::Hex(0x77706A);
    /// Multiplies all light, but not the sky, the fog or what glows.
    float exposure = 1;

    Color FogColor() const { return fog.color.value_or(sky.horizon); }
};

/// A scene's sky, fog and ambient light. Cameras use the Active one, or the defaults when there is none.
/// A change to the sky or to the fog's colour makes the sky be painted again, so those are not for animating.
class Environment : public Rostered<Environment>, public EnvironmentDef {
public:
    explicit Environment(const EnvironmentDef& definition = {}) : EnvironmentDef(definition) {}
};

}  // namespace polvera
