/*
 * Joins a season's fixed table data with the player's saved record, found by seasonIndex, and pays
 * the prize for finishing it.
 */
#include "game/foundation/data/season_table.h"

#include "engine/core/enum_names.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/localization/localization_manager.h"

namespace polvera {

std::string Career_Season_SO::SeasonName() const {
    return Localized(EnumName(season.seasonName));
}

std::string Career_Season_SO::SeasonInfo() const {
    return Localized(std::string(EnumName(season.seasonName)) + "_INFO");
}

int Career_Season_SO::GetStarsEarnedOnThisSeason() const {
    // The lock is tested first, so stars already counted in the record stay hidden until the
    // season opens.
    return GetStatus() == LockStatus::Locked ? 0 : Record().starsEarnedOnThisSeason;
}

void Career_Season_SO::GiveSeasonCompleteReward() {
    PaySeasonCompleteReward();
    seasonCompleteReward.DoAnimation();
}

void Career_Season_SO::PaySeasonCompleteReward() {
    // The reward keeps its own copy of the index, refreshed before each payout.
    seasonCompleteReward.seasonIndex = seasonIndex;
    seasonCompleteReward.SaveRewardToInventory();
}

SeasonJson& Career_Season_SO::Record() const {
    return GameProgress::Instance->allCareer_Data.seasonList.at(seasonIndex);
}

}  // namespace polvera
