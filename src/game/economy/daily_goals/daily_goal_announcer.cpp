/*
 * Shows goal popups one at a time on the canvas of the current scene. An announcement is shown at
 * once or kept in waitingGoal, and that list advances only when PopUpGone is called.
 */
#include "game/economy/daily_goals/daily_goal_announcer.h"

#include "engine/core/resources.h"
#include "engine/ui/label.h"
#include "game/economy/daily_goals/daily_goals_pop_up.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

SceneObject* PopUpParent() {
    return GameManager::IsMenuScene() ? FindWithTag("MenuCanvas2D") : FindObject("Canvas 2D/Main Panel");
}

}  // namespace

void DailyGoalAnnouncer::CrateDailyGoalPopupAndInitialize(Announcement announcement) {
    if (finishedGoal.contains(announcement.goalIndex)) return;
    // A popup that went with its scene is showing no longer.
    if (isPopupActive && shown) {
        ++counter;
        waitingGoal.push_back(std::move(announcement));
        return;
    }
    Show(announcement);
}

void DailyGoalAnnouncer::Show(const Announcement& announcement) {
    SceneObject* parent = PopUpParent();
    // Without a parent neither the active flag nor finishedGoal is touched, so the goal does not
    // count as shown and can be announced again.
    if (!parent) return;
    isPopupActive = true;
    SceneObject& popUp = Instantiate(*Resources::Load<const ObjectTemplate>(Strings::resource_DailyGoalPopup), parent);
    popUp.SetSiblingIndex(parent->ChildCount() - 1);
    shown = popUp;
    DailyGoalsPopUp& texts = popUp.GetInChildren<DailyGoalsPopUp>();
    texts.subHeader->text = announcement.subHeader;
    texts.header->text = announcement.header;
    finishedGoal.insert(announcement.goalIndex);
}

void DailyGoalAnnouncer::PopUpGone() {
    // Cleared before the queue is checked, so that after an empty queue the next announcement
    // shows at once.
    isPopupActive = false;
    if (waitingGoal.empty()) return;
    // Moved out before the pop, which destroys the element, because Show takes its argument by
    // reference.
    const Announcement next = std::move(waitingGoal.back());
    waitingGoal.pop_back();
    --counter;
    Show(next);
}

void DailyGoalAnnouncer::ClearTempArrays() {
    waitingGoal.clear();
    finishedGoal.clear();
    counter = 0;
    isPopupActive = false;
}

}  // namespace polvera
