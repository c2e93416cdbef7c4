#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace polvera {
inline namespace Torvane {

/// The last bias of a curve and its exponent, so that the logarithm is taken only when the bias changes.
struct BiasLerpContext {
    float lastBias = -1;
    float lastExponent = 0;
};

/// Math and colour helpers of the vehicle code.
class CommonTools {
public:
    static const std::map<std::string, Color, std::less<>> m_colors;

    /// 0..15 for a hex digit, else 0.
    static int HexToDecimal(char ch);
    /// A colour name, or "#" with 3, 4, 6 or 8 hex digits; anything else is black.
    static Color ParseColor(std::string_view text);

    /// Degrees, to -180..180 when the remainder is above 180; a negative angle keeps its sign.
    static float ClampAngle(float angle);
    /// Degrees, to 0..360.
    static float ClampAngle360(float angle);

    static float Lin2Log(float x);
    /// Shortened to ln(|v| + 1).
    static Vec3 Lin2Log(Vec3 v);

    /// Three debug lines of `length` through `position`, along the frame's forward, up and right axes.
    static void DrawCrossMark(Vec3 position, Quat frame, Color color, float length);

    static float FastLerp(float from, float to, float t) { return from + (to - from) * t; }
    static float LinearLerp(float x0, float y0, float x1, float y1, float x);
    static float LinearLerp(Vec2 from, Vec2 to, float x) { return LinearLerp(from.x, from.y, to.x, to.y, x); }
    static float CubicLerp(float x0, float y0, float x1, float y1, float x);
    static float TangentLerp(float x0, float y0, float x1, float y1, float a, float b, float x);
    static float HermiteLerp(float x0, float y0, float x1, float y1, float outTangent, float inTangent, float x);

    /// 0 at x ≤ 0, 1 at x ≥ 1; between, x to a power that puts 0.5 at b.
    static float BiasRaw(float x, float b);
    static float BiasWithContext(float x, float b, BiasLerpContext& context);
    /// A bias below 0.5 falls early, above it holds late; the result has the sign of x.
    static float BiasedLerp(float x, float b);
    static float BiasedLerp(float x, float b, BiasLerpContext& context);
};

}  // namespace Torvane
}  // namespace polvera
