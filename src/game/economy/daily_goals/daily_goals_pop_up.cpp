/*
 * Keeps a banner up until its time ends or it is tapped, then destroys its root and notifies the
 * event-reward manager.
 */
#include "game/economy/daily_goals/daily_goals_pop_up.h"

#include "game/economy/daily_goals/event_reward_manager.h"

namespace polvera {

void DailyGoalsPopUp::SkipAnimation() {
    Remove();
}

void DailyGoalsPopUp::DestroyParent() {
    Remove();
}

Routine DailyGoalsPopUp::Showing() {
    co_yield RealSeconds(showSeconds);
    DestroyParent();
}

void DailyGoalsPopUp::Remove() {
    // A tap and the timer can both arrive; only the first gets past.
    if (std::exchange(isGone, true)) return;
    if (SceneObject* root = object.Parent()) root->Destroy();
    if (EventRewardManager* manager = EventRewardManager::Instance.Get()) manager->AnimationFinished();
}

}  // namespace polvera
