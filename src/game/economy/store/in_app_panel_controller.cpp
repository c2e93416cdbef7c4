#include "game/economy/store/in_app_panel_controller.h"

namespace polvera {

void InAppPanelController::InitInAppPanel(int focusItemIndex) {
    object.SetActive(true);
    if (focusItemIndex == -1 && hasBeenShown) return;
    hasBeenShown = true;
    StopAllRoutines();
    StartRoutine(FocusOn(std::max(focusItemIndex, 0)));
}

Routine InAppPanelController::FocusOn(int itemIndex) {
    co_yield EndOfFrame;  // the items have their size once they have been laid out
    if (scrollView) scrollView->SetNormalizedPosition({0, scrollView->NormalizedPosition().y});
    // An item's width apart, or as far as the row puts them apart, from the first, which starts at the left edge.
    const SceneObject& list = content->object;
    const float itemWidth = RectTransform::Of(list.Child(0)).Size().x;
    const float step = list.ChildCount() > 1
                           ? list.Child(1).transform.LocalPosition().x - list.Child(0).transform.LocalPosition().x
                           : itemWidth;
    const Vec2 start = content->AnchoredPosition();
    content->SetAnchoredPosition({start.x - std::max(step, itemWidth) * float(itemIndex), start.y});
}

}  // namespace polvera
