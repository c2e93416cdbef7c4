#pragma once

#include <string_view>

#include "engine/scene/singleton.h"
#include "game/foundation/data/save_records.h"

namespace polvera {

/// The player's progress: built from the tables at start, with the save merged into it.
/// An operation saves only where it says so; otherwise its caller does.
class GameProgress : public Singleton<GameProgress> {
public:
    AllData allData;
    AllCareerData allCareer_Data;

    static bool FirstRunOnDevice();
    void SaveAllData() const;
    void SaveAllCareerData() const;
    /// Both at once: for a change, such as a prize for the career, that must not be kept in one and lost in the other.
    void SaveAllDataAndCareerData() const;

    // Balances

    int Balance(CurrencyInGame currency) const { return allData.currencyAndValuesDict.at(currency); }
    /// Stops at 0 and at the largest int. Tickets are the backend's: their balance follows when it has answered.
    void MoneyChange(int changeValue, CurrencyInGame currency, CurrencySource source, std::string_view sourceID = {});
    /// Up to the cap for free tyres with `isMaxValue10`, else that for paid ones. False when refused. Raises no event.
    bool ChangeTireHealth(int value, CurrencySource source, std::string_view sourceID, bool isMaxValue10);
    bool IsMoneySufficient(int purchaseValue, CurrencyInGame currency, bool showPopUpIfInsufficient) const;
    /// The answer comes through ChangeTicketAmountLocal.
    static void GetTicketAmountCloud();
    /// Saves.
    void ChangeTicketAmountLocal(int value);

    // Ownership. The first three save.

    void BuyCar(int id);
    void BuyTrack(int id);
    void SelectTrack(int id);
    void SetAds(int isRemoved) { allData.isAdsRemoved = isRemoved; }
    void SetMechanic(int isOwned) { allData.isMechanic = isOwned; }

    // Between ids and places in the Database's lists. An unknown id gives place 0.

    static int GetCarIndex(int id);
    static int GetCarID(int index);
    static const std::string& GetCarNameWithIndex(int index);
    static int GetModIndex(int carIndex, Mods mod, int id);
    static int GetTrackIndex(int id);
    static int GetTrackID(int index);
    static int GetMultiplayerTrackIndex(int id);
    static int GetMultiplayerTrackID(int index);
    /// -1 for an unknown id.
    static int GetCareerTrackIndex(int id, int seasonIndex);
    static int GetCareerTrackID(int index, int seasonIndex);

    // The career

    int TotalStarsEarned() const;
    int TotalMaximumAvailableStars() const { return totalMaximumAvailableStars; }
    /// Notes the selected track, if it is one of the career, as the last one played.
    void SetCareerGeneralInfo();

private:
    void OnCreate() override;
    void CreateAllData();
    void GrantFirstStart();
    void MergeSavedCarsWithNewMods(const AllData& saved);
    void MergeSavedTracksWithNewTracks(const AllData& saved);
    void MergeSavedCareerDataWithNewData(const AllCareerData& saved);
    void SetMoney(const AllData& saved);
    void SetDailyGoal(const AllData& saved);
    void CalculateSeasonStars();

    int totalMaximumAvailableStars = 0;
};

}  // namespace polvera
