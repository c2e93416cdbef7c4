/*
 * Reads a track's challenges and their requirements from data, reads and writes their lock status
 * in the player's progress, and builds their display texts. Each requirement is a kind with a
 * target that is either fixed by the data or set later through SetAmountToAchieve. The status is
 * not kept in the challenge: it is looked up by season, track and challangeIndex, so that index
 * must match the challenge's place in the saved list.
 */
#include "game/race/challenges/challange.h"

#include <fmt/core.h>

#include "engine/core/data_node.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

std::string_view TextKeyOf(ChallangeType type) {
    using enum ChallangeType;
    switch (type) {
        case DriftPointsContinuous: return "CONT_DRIFT_SCORE";
        case EdgeDriftPointsContinuous: return "CONT_EDGE_DRIFT_SCORE";
        case FinishTime: return "TIME_REMAINING";
        case SuccessfulDriftScore: return "SUCCESSFUL_DRIFT_SCORE";
        case SuccessfulEdgeDriftScore: return "SUCCESSFUL_EDGE_DRIFT_SCORE";
        case NoBrakes_NOT_READY: return "NO_BRAKES";
        case MaxCrashAllowed: return "MAX_CRASH_ALLOWED";
        case DriftFinishAngle: return "FINISH_WITH_DRIFT_ANGLE";
        case ReverseFinish: return "REVERSE_FINISH";
        case MissAtLeastSlalomFlags: return "MISS_SLALOM_FLAGS";
        case DontMissSlalomFlags: return "DONT_MISS_SLALOM_FLAGS";
        case CollideAtLeastCones: return "COLLIDE_X_CONES";
        case DontCollideAnyCones: return "DONT_COLLIDE_CONES";
        case SpendSecondsInCockpit: return "SPEND_SECONDS_COCKPIT";
        case ReachDriftAngle: return "REACH_DRIFT_ANGLE";
        case SpeedOnFinishLine: return "FINISH_SPEED";
        case CrossTheFinishLine: return "CROSS_THE_FINISH_LINE";
    }
    return {};
}

// Returns a reference into the saved career data, so assigning to it changes the progress in
// place. GameProgress::Instance must exist, and the three indexes must lie within their lists.
LockStatus& SavedStatus(int seasonIndex, int trackIndex, int challangeIndex) {
    SeasonJson& season = GameProgress::Instance->allCareer_Data.seasonList.at(seasonIndex);
    return season.trackList.at(trackIndex).challanges.at(challangeIndex);
}

}  // namespace

ChallangeRequirement ChallangeRequirement::FromData(const DataNode& node) {
    ChallangeRequirement requirement;
    // A bare name leaves the target at 0 and open to SetAmountToAchieve.
    if (node.IsText()) {
        requirement.challangeType = node.As<ChallangeType>();
        return requirement;
    }
    const auto fixed = node.As<std::map<ChallangeType, float>>();
    if (fixed.size() != 1) node.Fail("expected one kind of requirement with its target");
    // The one entry gives both parts: {"FinishTime": 12} becomes the kind FinishTime with a target
    // of 12. The flag below then keeps SetAmountToAchieve from replacing it.
    std::tie(requirement.challangeType, requirement.amountToAchieve) = *fixed.begin();
    requirement.dontOverrideAmountOnDatabaseStart = true;
    return requirement;
}

void ChallangeRequirement::SetAmountToAchieve(float amount) {
    if (!dontOverrideAmountOnDatabaseStart) amountToAchieve = amount;
}

std::string ChallangeRequirement::GetLocalizedName(float amount) const {
    if (challangeType != ChallangeType::SpeedOnFinishLine) return Localized(TextKeyOf(challangeType));
    const bool isKm = SaveManager::GetIsKm() == 1;
    // The amount is in m/s and the product is cut to a whole number: 20 gives 72 KPH, or 44 MPH
    // from 44.74.
    return Localized(TextKeyOf(challangeType),
                     std::to_string(int(amount * (isKm ? 3.6f : 2.237f))) + (isKm ? " KPH" : " MPH"));
}

std::string ChallangeRequirement::GetLocalizedNameWithAmountsApplied() const {
    return Strings::ReplaceAll(GetLocalizedName(amountToAchieve), "XX", fmt::format("{}", amountToAchieve));
}

TrackChallange TrackChallange::FromData(const DataNode& node) {
    // A single fixed requirement such as {"FinishTime": 12} is a map too, so the key "needs" is
    // what tells the long form apart.
    const bool isLongForm = !node.IsText() && !node.IsList() && node.Has("needs");
    const DataNode needs = isLongForm ? node["needs"] : node;
    TrackChallange challange;
    for (const DataNode& each : needs.IsList() ? needs.Items() : std::vector{needs}) {
        challange.requirements.push_back(each.As<ChallangeRequirement>());
    }
    if (challange.requirements.empty()) needs.Fail("needs a requirement");
    if (isLongForm) challange.reward.ReadPrize(node["reward"]);
    return challange;
}

LockStatus TrackChallange::GetStatusOfChallange(int seasonIndex, int trackIndex) const {
    return SavedStatus(seasonIndex, trackIndex, challangeIndex);
}

void TrackChallange::SetStatus(int seasonIndex, int trackIndex, LockStatus status) const {
    // The method can be const because the write goes to the saved progress, not to this challenge.
    SavedStatus(seasonIndex, trackIndex, challangeIndex) = status;
}

const Track_Career_SO* SelectedCareerTrack() {
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    // A dynamic_cast of null gives null, so a missing manager, no selection and another kind of
    // track end the same way.
    return dynamic_cast<const Track_Career_SO*>(track);
}

std::string TrackChallange::GetNamesOfAllRequirements() const {
    std::string names;
    for (const ChallangeRequirement& requirement : requirements) {
        // Comparing addresses finds the first requirement, which gets no separator. Two
        // requirements read as the first text, a line break, the localized "AND" and the second
        // text.
        if (&requirement != &requirements.front()) names += "\n" + Localized("AND") + " ";
        names += requirement.GetLocalizedNameWithAmountsApplied();
    }
    return names;
}

}  // namespace polvera
