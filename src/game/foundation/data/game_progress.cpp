/*
 * Holds the player's balances, purchases and career position, and translates between ids and
 * places in the Database's lists. Balance changes are clamped here, then reported through
 * EventManager or, for tyres, left to the caller to report. Tickets take a detour: a change goes
 * to the backend, and the local balance is set by ChangeTicketAmountLocal. The id lookups need the
 * Database instance to be ready.
 */
#include "game/foundation/data/game_progress.h"

#include <limits>

#include "game/foundation/data/database.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/online/backend_currency_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {
namespace {

// Adds in 64 bits, so 2000000000 + 500000000 stops at 2147483647 instead of overflowing.
int SaturatingSum(std::int64_t a, std::int64_t b, int low, int high = std::numeric_limits<int>::max()) {
    return int(std::clamp<std::int64_t>(a + b, low, high));
}

// Gives the first match. With the default fallback an unknown id looks the same as the first row,
// so callers that must tell them apart pass another value.
template <typename List, typename GetId>
int PlaceOf(int id, const List& list, GetId getId, int fallback = 0) {
    const auto found = std::ranges::find(list, id, getId);
    return found == list.end() ? fallback : int(found - list.begin());
}

}  // namespace

bool GameProgress::FirstRunOnDevice() {
    return !SaveManager::DeviceHasJson();
}

void GameProgress::SaveAllData() const {
    SaveManager::SaveAllJson(allData);
}

void GameProgress::SaveAllCareerData() const {
    SaveManager::SaveAllCareerDataJson(allCareer_Data);
}

void GameProgress::SaveAllDataAndCareerData() const {
    SaveManager::SaveAllJsonAndCareerDataJson(allData, allCareer_Data);
}

void GameProgress::MoneyChange(int changeValue, CurrencyInGame currency, CurrencySource source, std::string_view) {
    const int before = Balance(currency);
    const int after = SaturatingSum(before, changeValue, 0);
    // Sends the change after clamping: with 3 tickets, a change of -5 is sent as -3. The local
    // balance, the event and the totals are left alone here.
    if (currency == CurrencyInGame::Ticket) return BackendCurrencyManager::Instance->AddTicket(after - before);

    allData.currencyAndValuesDict[currency] = after;
    EventManager::MoneyChange(after, currency);
    // Totals record what was really applied, not what was asked for, and leave out in-app
    // purchases.
    if (source != CurrencySource::InApp) SaveManager::SaveTotalSpentAndEarnedAmount(currency, after - before);
}

bool GameProgress::ChangeTireHealth(int value, CurrencySource, std::string_view, bool isMaxValue10) {
    // A reference into the map, so the assignment below changes the balance itself.
    int& tires = allData.currencyAndValuesDict.at(CurrencyInGame::Tire);
    const int cap = isMaxValue10 ? GameConstants::MaxFreeTires : GameConstants::MaxPaidTires;
    // At or above the free cap a free tyre is refused, not clamped: with a free cap of 10,
    // clamping would cut a paid stock of 14 down to 10. Spending more than the stock is refused as
    // well.
    if ((isMaxValue10 ? tires >= cap : tires > cap) || value < -tires) return false;
    tires = SaturatingSum(tires, value, 0, cap);
    // True doesn't mean that the full value was added: 9 + 4 under a cap of 10 adds 1. Callers
    // that need the number compare balances.
    return true;
}

bool GameProgress::IsMoneySufficient(int purchaseValue, CurrencyInGame currency, bool showPopUpIfInsufficient) const {
    if (Balance(currency) >= purchaseValue) return true;
    if (!showPopUpIfInsufficient) return false;
    if (currency == CurrencyInGame::Tire) {
        EventManager::ShowPopUp(PopUpType::InsufficientTire);
    } else {
        // The popup gets the shortfall as a negative number: a balance of 300 against a price of
        // 500 gives -200.
        EventManager::ShowPopUp(PopUpType::InsufficientMoney, std::make_shared<PopUpInsufficientArguments>(
                                                                  Balance(currency) - purchaseValue, currency));
    }
    return false;
}

void GameProgress::GetTicketAmountCloud() {
    BackendCurrencyManager::Instance->GetInventory();
}

void GameProgress::ChangeTicketAmountLocal(int value) {
    allData.currencyAndValuesDict[CurrencyInGame::Ticket] = std::max(value, 0);
    // Saved before the event, so listeners run with the new balance already stored.
    SaveAllData();
    EventManager::TicketAmountUpdated(value);
}

// Takes no payment: it marks the car as purchased, selects it and saves, so the price has to be
// charged separately.
void GameProgress::BuyCar(int id) {
    for (CarJson& car : allData.cars) {
        if (car.idAndStatusJson.id == id) car.idAndStatusJson.status = LockStatus::Purchased;
    }
    allData.selectedCarID = id;
    SaveAllData();
}

void GameProgress::BuyTrack(int id) {
    for (TrackJson& track : allData.tracks) {
        if (track.id == id) track.status = LockStatus::Purchased;
    }
    SaveAllData();
}

void GameProgress::SelectTrack(int id) {
    allData.selectedTrackID = id;
    SaveAllData();
}

int GameProgress::GetCarIndex(int id) {
    return PlaceOf(id, Database::Instance->allCars, &Car_SO::Id);
}

int GameProgress::GetCarID(int index) {
    // Unlike the lookups by id, which fall back, at() throws for an index outside the list.
    return Database::Instance->allCars.at(index).Id();
}

const std::string& GameProgress::GetCarNameWithIndex(int index) {
    return Database::Instance->allCars.at(index).carProperties.car;
}

int GameProgress::GetModIndex(int carIndex, Mods mod, int id) {
    // The place is within this car's list for this kind of modification, so it means nothing for
    // another car or kind.
    return PlaceOf(id, Database::Instance->allCars.at(carIndex).GetModificationListForSelectedMod(mod),
                   &Modification::Id);
}

int GameProgress::GetTrackIndex(int id) {
    return PlaceOf(id, Database::Instance->allTracks, &Track_SO::Id);
}

int GameProgress::GetTrackID(int index) {
    return Database::Instance->allTracks.at(index).Id();
}

int GameProgress::GetMultiplayerTrackIndex(int id) {
    return PlaceOf(id, Database::Instance->multiplayerTracks, &Track_SO::Id);
}

int GameProgress::GetMultiplayerTrackID(int index) {
    return Database::Instance->multiplayerTracks.at(index).Id();
}

int GameProgress::GetCareerTrackIndex(int id, int seasonIndex) {
    // Here -1 marks an unknown id, since 0 is a real place in the season. A bad season index
    // throws.
    return PlaceOf(id, Database::Instance->allCareerSeasons.at(seasonIndex).careerTracks, &Track_SO::Id, -1);
}

int GameProgress::GetCareerTrackID(int index, int seasonIndex) {
    return Database::Instance->allCareerSeasons.at(seasonIndex).careerTracks.at(index).Id();
}

int GameProgress::TotalStarsEarned() const {
    int stars = 0;
    for (const SeasonJson& season : allCareer_Data.seasonList) stars += season.starsEarnedOnThisSeason;
    return stars;
}

void GameProgress::SetCareerGeneralInfo() {
    // The cast gives null for a track outside the career or when none is selected, and the last
    // career position is then kept.
    if (const auto* track = dynamic_cast<const Track_Career_SO*>(GameManager::Instance->selectedTrack_SO)) {
        allCareer_Data.generalInfo = {track->seasonIndex, track->trackIndex};
    }
}

}  // namespace polvera
