#include "game/ui/tool_tip_system.h"

#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/tools.h"

namespace polvera {
namespace {

// Reference units: how far the bubble keeps from the button's centre.
constexpr float kSideGap = 25, kHeightGap = -20;

}  // namespace

void ToolTipSystem::OnClickInfo() {
    if (panel) OnTouchScreen();
    // Made where it will stay: a canvas made as a root would first cover the screen.
    panel = Instantiate(*Resources::Load<const ObjectTemplate>(kTemplatePath), object.Parent());
    SetObjectParams();
    touchWatch.Stop();
    touchWatch = StartRoutine(WatchingTouches());
    // Shown once placed. With two fingers down the watch has closed it already.
    if (panel) panel->Get<Canvas>().SetEnabled(false);
}

void ToolTipSystem::SetObjectParams() {
    panel->Child("Text").Get<Label>().text = Localized(text);
    panel->SetParent(object.Parent(), Keep::LocalPose);
    // Anchored like the button, so that the two positions are measured from the same point.
    const Placement button = RectTransform::Of(object).GetPlacement();
    RectTransform& bubble = RectTransform::Of(*panel);
    Placement placement = bubble.GetPlacement();
    placement.anchorMin = button.anchorMin;
    placement.anchorMax = button.anchorMax;
    bubble.Place(placement);
    CalculateMultipliersAccordingToScreenPosition();
    StartRoutine(Placing(panel));
}

void ToolTipSystem::CalculateMultipliersAccordingToScreenPosition() {
    const auto set = [this](float horizontal, float vertical) {
        multiplier1 = multiplier2 = horizontal;
        multiplier3 = multiplier4 = vertical;
    };
    switch (Tools::CalculateScreenPositionOfTheUIObject(transform)) {
        case ScreenSide::BottomLeft: return set(1, 1);
        case ScreenSide::TopLeft: return set(1, -1);
        case ScreenSide::BottomRight: return set(-1, 1);
        case ScreenSide::TopRight: return set(-1, -1);
        case ScreenSide::NA: return;
    }
}

void ToolTipSystem::OnTouchScreen() {
    touchWatch.Stop();
    if (!panel) return;
    panel->SetActive(false);
    panel->Destroy();
    panel = {};
}

void ToolTipSystem::OnDisable() {
    if (panel) OnTouchScreen();
}

Routine ToolTipSystem::Placing(Ref<SceneObject> bubble) {
    co_yield EndOfFrame;
    if (!bubble) co_return;
    bubble->Get<Canvas>().SetEnabled(true);
    RectTransform& rect = RectTransform::Of(*bubble);
    const Vec2 size = rect.Size();
    const Vec2 button = RectTransform::Of(object).AnchoredPosition();
    rect.SetAnchoredPosition({button.x + multiplier1 * kSideGap + multiplier2 * size.x * 0.5f,
                              button.y + multiplier3 * kHeightGap + multiplier4 * size.y * 0.5f});
}

Routine ToolTipSystem::WatchingTouches() {
    while (Input::Touches().size() == 1) co_yield NextFrame;
    while (Input::Touches().empty()) co_yield NextFrame;
    OnTouchScreen();
}

}  // namespace polvera
