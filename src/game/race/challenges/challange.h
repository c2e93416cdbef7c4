#pragma once

#include <string>
#include <vector>

#include "game/economy/rewards/reward.h"

namespace polvera {

enum class ChallangeType {
    DriftPointsContinuous,
    EdgeDriftPointsContinuous,
    FinishTime,
    SuccessfulDriftScore,
    SuccessfulEdgeDriftScore,
    NoBrakes_NOT_READY,
    MaxCrashAllowed,
    DriftFinishAngle,
    ReverseFinish,
    MissAtLeastSlalomFlags,
    DontMissSlalomFlags,
    CollideAtLeastCones,
    DontCollideAnyCones,
    SpendSecondsInCockpit,
    ReachDriftAngle,
    SpeedOnFinishLine,
    CrossTheFinishLine
};

class ChallangeRequirement {
public:
    /// From a kind's name, which leaves the target to the Database, or from {"FinishTime": 12}, which fixes it.
    static ChallangeRequirement FromData(const DataNode& node);

    ChallangeType challangeType = ChallangeType::CrossTheFinishLine;
    bool dontOverrideAmountOnDatabaseStart = false;

    /// In the kind's own unit: points, seconds, degrees, m/s or a count.
    float AmountToAchieve() const { return amountToAchieve; }
    /// Ignored for a fixed target.
    void SetAmountToAchieve(float amount);

    /// Still has "XX" for the target, except for a speed, which is filled in in the player's unit.
    std::string GetLocalizedName(float amount) const;
    std::string GetLocalizedNameWithAmountsApplied() const;

private:
    float amountToAchieve = 0;
};

/// One star of a career track: won when all its requirements hold at the same moment.
struct TrackChallange {
    /// From one requirement, a list of them, or {"needs": [...], "reward": {"Gold": 5}}. The default reward is money.
    static TrackChallange FromData(const DataNode& node);

    /// Its place on its track.
    int challangeIndex = 0;
    std::vector<ChallangeRequirement> requirements;
    ChallangeReward reward;

    LockStatus GetStatusOfChallange(int seasonIndex, int trackIndex) const;
    void SetStatus(int seasonIndex, int trackIndex, LockStatus status) const;
    std::string GetNamesOfAllRequirements() const;
};

class Track_Career_SO;

/// The chosen track when it is a career track, else null: also when no track is chosen, as in a scene opened alone.
const Track_Career_SO* SelectedCareerTrack();

}  // namespace polvera
