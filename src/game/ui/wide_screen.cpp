/*
 * Adjusts rectangles once, at creation, when the screen is at least twice as wide as high, and
 * leaves them untouched otherwise.
 */
#include "game/ui/wide_screen.h"

#include "engine/ui/fitters.h"
#include "game/foundation/game_constants.h"

namespace polvera {
namespace {

constexpr float kWideScreenRatio = 2;
constexpr float kWideScreenExtraWidth = 120;

bool IsWideScreen() {
    // The stored ratio is height over width, hence the inverse: 0.5 gives 2 and counts as wide,
    // 0.5625 gives about 1.78 and does not.
    return 1 / GameConstants::Instance->aspectRatio >= kWideScreenRatio;
}

}  // namespace

void WideScreenCamBackG::OnCreate() {
    if (!IsWideScreen()) return;
    RectTransform& rect = object.Get<RectTransform>();
    rect.SetSizeDelta({kWideScreenExtraWidth, rect.SizeDelta().y});
    if (typeToCorrect == TypeToCorrect::Viewport) {
        rect.SetAnchoredPosition({-kWideScreenExtraWidth / 2, rect.AnchoredPosition().y});
    }
}

void WideScreenCamCorrector::OnCreate() {
    if (IsWideScreen()) object.Add<AspectRatioFitter>(kWideScreenRatio);
}

}  // namespace polvera
