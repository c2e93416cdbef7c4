#pragma once

#include "game/foundation/data/track_table.h"

namespace polvera {

enum class SeasonNames {
    SEASON_01,
    SEASON_02,
    SEASON_03,
    SEASON_04,
    SEASON_05,
    SEASON_06,
    SEASON_07,
    SEASON_08,
    SEASON_09,
    SEASON_10
};

struct Season {
    SeasonNames seasonName = SeasonNames::SEASON_01;
    CurrencyInGame currency = CurrencyInGame::Money;
    int price = 0;
    /// The record of a new save.
    IDAndStatusJson jsonProperties;
};

/// A season of the career. Its status and stars live in the progress, and the caller saves.
class Career_Season_SO {
public:
    int seasonIndex = 0;
    SeasonCompleteReward seasonCompleteReward;
    Season season;
    std::vector<Track_Career_SO> careerTracks;

    int Id() const { return season.jsonProperties.id; }
    std::string SeasonName() const;
    std::string SeasonInfo() const;

    LockStatus GetStatus() const { return Record().status; }
    void SetStatus(LockStatus status) const { Record().status = status; }
    /// None while the season is locked.
    int GetStarsEarnedOnThisSeason() const;
    void IncreaseStarsEarnedOnThisSeason() const { ++Record().starsEarnedOnThisSeason; }
    int GetStarsToUnlockThisSeason() const { return Record().starsToUnlockThisSeason; }
    int GetTotalStarsMaxAvailableOnThisSeason() const { return Record().totalStarsMaxAvailableOnThisSeason; }
    /// Pays the prize and shows it.
    void GiveSeasonCompleteReward();
    /// Only pays it.
    void PaySeasonCompleteReward();

private:
    SeasonJson& Record() const;
};

}  // namespace polvera
