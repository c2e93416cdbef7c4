#include "game/economy/store/in_app_panel_controller.h"

namespace polvera {

void InAppPanelController::InitInAppPanel(int focusItemIndex) {
    object.SetActive(true);
    if (focusItemIndex == -1) return;
    StopAllRoutines();
    StartRoutine(FocusOn(focusItemIndex));
}

Routine InAppPanelController::FocusOn(int itemIndex) {
    co_yield EndOfFrame;  // the items have their size once they have been laid out
    const float itemWidth = RectTransform::Of(content->object.Child(0)).Size().x;
    content->SetAnchoredPosition({-itemWidth * float(itemIndex), content->AnchoredPosition().y});
}

}  // namespace polvera
