#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "game/foundation/data/save_manager.h"

namespace polvera {

/// The local copy of the player's online identity and standing. The name and both ranks are kept on the device; the
/// rating and the win and loss counts come from the backend after each login.
class PilotManager : public Singleton<PilotManager> {
public:
    static constexpr char kPilotNameKey[] = "PilotName";
    static constexpr char kMultiplayerRankKey[] = "MultiplayerRank";
    static constexpr char kWorldRankKey[] = "WorldRank";

    const std::string& PilotName() const { return pilotName; }
    /// Stores the name on the device.
    void SetPilotName(std::string name);
    const std::string& PilotName_Short() const { return pilotName_Short; }

    /// The player's picture, from the platform's sign-in; none until something hands one over.
    std::shared_ptr<const Bitmap> PilotImage;

    int WeeklyRating = 0;
    int Win = 0;
    int Lose = 0;
    float WinLoseRatio = 0;

    /// From 1; 0 when never ranked.
    int MultiplayerRank() const { return multiplayerRank; }
    void SetMultiplayerRank(int rank);
    int WorldRank() const { return worldRank; }
    void SetWorldRank(int rank);

    /// Finished races outside the tutorial.
    int TotalRacesCompleted() const { return SaveManager::GetTotalRacesCompleted(); }
    void SetTotalRacesCompleted(int count) { SaveManager::SaveTotalRacesCompleted(count); }

    void SetPilotNameShort();
    void GetSavedPrefs();

private:
    void OnCreate() override;

    std::string pilotName;
    std::string pilotName_Short;
    int multiplayerRank = 0;
    int worldRank = 0;
};

}  // namespace polvera
