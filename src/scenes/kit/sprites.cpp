/*
 * Draws the theme's white ornaments as vector pictures, each through Ornament, which shares a
 * sprite under its name. The glow and the edge fade take their colour stops from SoftFade.
 */
#include "scenes/kit/sprites.h"

#include "art/picture/picture.h"
#include "engine/core/resources.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {
namespace {

using art::Brush;
using art::Path;
using art::Picture;

constexpr Vec2 kSquare{128, 128};
constexpr Vec2 kMiddle{64, 64};

// The name is the sharing key, so each drawing needs its own; this is why FadeSprite puts the
// edge's number in it.
SpritePtr Ornament(std::string_view name, Vec2 size, std::function<void(Picture&)> draw) {
    return Resources::Shared<const Sprite>(fmt::format("Theme/{}", name),
                                           [&] { return art::VectorSprite(size, draw); });
}

/// From white to clear, eased so that no edge shows where it ends.
std::vector<Brush::Stop> SoftFade() {
    std::vector<Brush::Stop> stops;
    // Steps of 1/8 are exact in binary, so the ninth stop lands on 1 and is fully clear. Adding up
    // 0.1f would overshoot 1 and lose the last stop.
    for (float at = 0; at <= 1; at += 0.125f) stops.push_back({at, kWhite.WithAlpha(1 - SmoothStep(0, 1, at))});
    return stops;
}

}  // namespace

SpritePtr DiscSprite() {
    return Ornament("Disc", kSquare, [](Picture& picture) { picture.Fill(Path::Circle(kMiddle, 63), kWhite); });
}

SpritePtr DialSprite() {
    return Ornament("Dial", kSquare, [](Picture& picture) {
        for (float angle = 0; angle < 360; angle += 9) {
            picture.Stroke(Path::Arc(kMiddle, 54, angle + 1, angle + 8), kWhite, 9);
        }
    });
}

SpritePtr SpinnerSprite() {
    return Ornament("Spinner", kSquare, [](Picture& picture) {
        for (float angle = 0; angle < 270; angle += 30) {
            picture.Stroke(Path::Arc(kMiddle, 52, angle, angle + 24), kWhite.WithAlpha((angle + 30) / 270), 18);
        }
    });
}

SpritePtr GlowSprite() {
    return Ornament("Glow", kSquare, [](Picture& picture) { picture.Fill(Brush::Radial(kMiddle, 64, SoftFade())); });
}

SpritePtr StripesSprite() {
    return Ornament("Stripes", {64, 48}, [](Picture& picture) {
        const float lean = picture.size.y * Metrics().slant;
        for (float bar = 0; bar < 3; ++bar) {
            // The third bar spans 43 to 52 plus the lean, so it fits the width of 64 up to a slant
            // of 0.25.
            const float left = 1 + bar * 21, width = 15 - 3 * bar;
            picture.Fill(Path::Slanted({{left, 1}, {left + width + lean, 47}}, lean), kWhite.WithAlpha(1 - 0.3f * bar));
        }
    });
}

SpritePtr FadeSprite(Edge solidEdge) {
    // The minus turns y over for the picture. An outward direction of (-1, 0) gives (0, 64), and
    // the fade ends at the mirrored point (128, 64).
    const Vec2 from = kMiddle + Outwards(solidEdge) * Vec2(64, -64);
    return Ornament(fmt::format("Fade {}", int(solidEdge)), kSquare,
                    [from](Picture& picture) { picture.Fill(Brush::Linear(from, kSquare - from, SoftFade())); });
}

}  // namespace polvera::kit
