/*
 * Gives the vehicle code stateless helpers for colour parsing, angle wrapping, logarithmic
 * scaling, interpolation and bias curves, plus a debug cross. The interpolation functions build on
 * CubicLerp, and both BiasedLerp forms fold their input into 0..1 before raising it to a power.
 * The one state kept between calls is the BiasLerpContext that a caller passes in.
 */
#include "game/car/vehicle/common_tools.h"

#include <cmath>
#include <optional>

#include "engine/render/debug_lines.h"

namespace polvera {
inline namespace Torvane {

// The transparent std::less<> lets ParseColor search with a string_view without building a string.
// Names match by exact case.
const std::map<std::string, Color, std::less<>> CommonTools::m_colors = {
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", kWhite},
    {"black", kBlack},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"clear", kClear},
};

void CommonTools::DrawCrossMark(Vec3 position, Quat frame, Color color, float length) {
    for (const Vec3& axis : {kForward, kUp, kRight}) {
        const Vec3 half = frame * axis * (length / 2);
        DebugLines::Add(position - half, position + half, color);
    }
}

int CommonTools::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 0;
}

Color CommonTools::ParseColor(std::string_view text) {
    if (const auto named = m_colors.find(text); named != m_colors.end()) return named->second;
    if (text.empty() || text[0] != '#') return kBlack;
    const std::string_view digits = text.substr(1);
    float channels[4] = {0, 0, 0, 1};
    if (digits.size() == 3 || digits.size() == 4) {
        // One digit over 15 equals the doubled digit over 255: "#F80" gives 1, 0.533, 0, the same
        // as "#FF8800". Alpha stays 1 unless a fourth channel is given.
        for (std::size_t i = 0; i < digits.size(); ++i) channels[i] = float(HexToDecimal(digits[i])) / 15;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (std::size_t i = 0; i < digits.size() / 2; ++i)
            channels[i] = float(HexToDecimal(digits[2 * i]) * 16 + HexToDecimal(digits[2 * i + 1])) / 255;
    } else {
        return kBlack;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

float CommonTools::ClampAngle(float angle) {
    // fmod keeps the sign of its input: 270 becomes -90, and 540 becomes 180.
    angle = std::fmod(angle, 360.0f);
    return angle > 180 ? angle - 360 : angle;
}

float CommonTools::ClampAngle360(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

float CommonTools::Lin2Log(float x) {
    // Adding 1 maps 0 to 0 and keeps the logarithm from going negative.
    return std::log(std::abs(x) + 1) * Sign(x);
}

Vec3 CommonTools::Lin2Log(Vec3 v) {
    const float length = Length(v);
    // Only the length changes, not the direction; a zero vector is returned as it is to avoid
    // dividing by 0.
    return length > 0 ? v * (std::log(length + 1) / length) : v;
}

float CommonTools::LinearLerp(float x0, float y0, float x1, float y1, float x) {
    // Nothing is clamped, so x outside x0..x1 extrapolates; x0 and x1 must differ.
    return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

float CommonTools::CubicLerp(float x0, float y0, float x1, float y1, float x) {
    const float t = (x - x0) / (x1 - x0);
    const float t2 = t * t, t3 = t2 * t;
    // The curve is flat at both ends: a quarter of the way along, it has covered 0.156 of the
    // rise.
    return y0 * (2 * t3 - 3 * t2 + 1) + y1 * (3 * t2 - 2 * t3);
}

float CommonTools::TangentLerp(float x0, float y0, float x1, float y1, float a, float b, float x) {
    const float t = (x - x0) / (x1 - x0);
    const float t2 = t * t, t3 = t2 * t;
    // The end slopes scale with the rise, and a = b = 1/3 gives a straight line.
    return CubicLerp(x0, y0, x1, y1, x) + 3 * (y1 - y0) * a * (t3 - 2 * t2 + t) + 3 * (y1 - y0) * b * (t3 - t2);
}

float CommonTools::HermiteLerp(float x0, float y0, float x1, float y1, float outTangent, float inTangent, float x) {
    const float t = (x - x0) / (x1 - x0);
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are per unit of t, so a slope per unit of x must be multiplied by x1 - x0 first.
    return CubicLerp(x0, y0, x1, y1, x) + outTangent * (t3 - 2 * t2 + t) + inTangent * (t3 - t2);
}

namespace {

constexpr float kBiasExponentScale = -1.4427f;  // -1/ln 2: puts the curve through (0.5, b)

/// The cases that need no exponent, if x or b is one of them.
std::optional<float> TrivialBias(float x, float b) {
    // Past these tests x and b lie strictly between 0 and 1, where the logarithm is finite and the
    // exponent positive.
    if (x <= 0) return 0.0f;
    if (x >= 1) return 1.0f;
    if (b <= 0) return 0.0f;
    if (b >= 1) return 1.0f;
    if (b == 0.5f) return x;
    return std::nullopt;
}

}  // namespace

float CommonTools::BiasRaw(float x, float b) {
    if (const auto trivial = TrivialBias(x, b)) return *trivial;
    // A bias of 0.25 gives an exponent of about 2, so x = 0.5 yields 0.25.
    return std::pow(x, std::log(b) * kBiasExponentScale);
}

float CommonTools::BiasWithContext(float x, float b, BiasLerpContext& context) {
    if (const auto trivial = TrivialBias(x, b)) return *trivial;
    // The initial lastBias of -1 cannot equal a b that gets this far, so the first such call
    // computes the exponent.
    if (b != context.lastBias) {
        context.lastBias = b;
        context.lastExponent = std::log(b) * kBiasExponentScale;
    }
    return std::pow(x, context.lastExponent);
}

float CommonTools::BiasedLerp(float x, float b) {
    const float ax = std::abs(x);
    // Above 0.5 the curve is the lower one turned end for end: x = 0.5 with b = 0.75 gives 1 -
    // 0.25 = 0.75. Beyond ±1 the result stays at ±1.
    const float result = b <= 0.5f ? BiasRaw(ax, b) : 1 - BiasRaw(1 - ax, 1 - b);
    return result * Sign(x);
}

float CommonTools::BiasedLerp(float x, float b, BiasLerpContext& context) {
    const float ax = std::abs(x);
    // The context stores 1 - b for the upper half, so 0.25 and 0.75 share one cached exponent.
    const float result = b <= 0.5f ? BiasWithContext(ax, b, context) : 1 - BiasWithContext(1 - ax, 1 - b, context);
    return result * Sign(x);
}

}  // namespace Torvane
}  // namespace polvera
