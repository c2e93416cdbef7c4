#pragma once

#include <set>
#include <vector>

#include "engine/scene/scene_object.h"

namespace polvera {

/// Shows a popup for each completed daily goal, and for the whole list, one at a time: the newest waiting one comes
/// next. Each is shown once until the next scene load clears the record. It holds no object that a scene owns but the
/// popup it shows, so it goes on working across scene loads.
class DailyGoalAnnouncer {
public:
    /// What the popup says.
    struct Announcement {
        /// kListIndex for the whole list.
        int goalIndex = 0;
        std::string header, subHeader;
    };
    static constexpr int kListIndex = -1;

    /// Shows it, or queues it while another shows.
    void CrateDailyGoalPopupAndInitialize(Announcement announcement);
    /// The popup has gone: the next, if any.
    void PopUpGone();
    /// At every scene load.
    void ClearTempArrays();

    bool isPopupActive = false;
    std::vector<Announcement> waitingGoal;
    /// Goal indices, kListIndex among them.
    std::set<int> finishedGoal;
    int counter = 0;

private:
    Ref<SceneObject> shown;

    void Show(const Announcement& announcement);
};

}  // namespace polvera
