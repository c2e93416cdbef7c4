#pragma once

#include "game/foundation/data/save_manager.h"

namespace polvera {

/// The player's profile.
class PilotManager : public Singleton<PilotManager> {
public:
    /// Outside the tutorial.
    int TotalRacesCompleted() const { return SaveManager::GetTotalRacesCompleted(); }
    void SetTotalRacesCompleted(int count) { SaveManager::SaveTotalRacesCompleted(count); }

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }
};

}  // namespace polvera
