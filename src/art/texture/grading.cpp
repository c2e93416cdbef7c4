#include "art/texture/grading.h"

namespace polvera::art {
namespace {

float Luma(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

/// Towards the tint's hue, by its alpha and the weight; a shadow tint also lifts the blacks a little.
Color Toned(Color color, Color tint, float weight, float lift) {
    const auto tone = [&](float channel, float tinted) {
        return Lerp(channel, channel * (0.5f + tinted) + lift * tinted, Clamp01(tint.a * weight));
    };
    return {tone(color.r, tint.r), tone(color.g, tint.g), tone(color.b, tint.b), color.a};
}

}  // namespace

Color GradingLook::Grade(Color color) const {
    Color graded{color.r * exposure, color.g * exposure, color.b * exposure, color.a};
    // Warmth moves red and blue apart, keeping the brightness.
    graded.r *= 1 + 0.12f * warmth;
    graded.b *= 1 - 0.12f * warmth;
    graded.g *= 1 + 0.02f * warmth;
    for (float* channel : {&graded.r, &graded.g, &graded.b}) {
        const float value = Clamp01(*channel);
        const float curve = value * value * (3 - 2 * value);
        *channel = Clamp01(Lerp(value, curve, contrast - 1));
    }
    const float luma = Luma(graded);
    for (float* channel : {&graded.r, &graded.g, &graded.b}) *channel = Clamp01(luma + (*channel - luma) * saturation);
    // Split toning: each tint is strongest at its end of the tones.
    const float dark = (1 - luma) * (1 - luma), bright = luma * luma;
    graded = Toned(graded, shadows, dark, 0.08f);
    graded = Toned(graded, highlights, bright, 0);
    return {Clamp01(graded.r), Clamp01(graded.g), Clamp01(graded.b), color.a};
}

GradingLook GradingLook::Read(const DataNode& data) {
    data.AllowOnly({"contrast", "saturation", "warmth", "shadows", "highlights", "exposure"});
    GradingLook look;
    data.Read("contrast", look.contrast);
    data.Read("saturation", look.saturation);
    data.Read("warmth", look.warmth);
    data.Read("shadows", look.shadows);
    data.Read("highlights", look.highlights);
    data.Read("exposure", look.exposure);
    return look;
}

std::shared_ptr<const ColorTable> GradingTable(const GradingLook& look) {
    return ColorTable::From([look](Color color) { return look.Grade(color); });
}

}  // namespace polvera::art
