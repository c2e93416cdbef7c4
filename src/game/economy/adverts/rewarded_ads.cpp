#include "game/economy/adverts/rewarded_ads.h"

#include "game/car/audio/audio_manager.h"
#include "game/economy/tires/tire_change.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/ui/popups/shortage_pop_ups.h"

namespace polvera {

void RewardedAdsForTire::WatchVideoForTire() {
    if (GameProgress::Instance->Balance(CurrencyInGame::Tire) < GameConstants::MaxPaidTires) return ShowRewardedAd();
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>(Localized("TIRE_CAPACITY_FULL"),
                                                                                       Localized("FULL_CAPACITY")));
}

void RewardedAdsForTire::GiveReward() {
    const int amount = anAdIsWatched ? 2 : 1;
    AudioManager::Instance->PlayTireEarnSFX();
    if (popUp_InsufficientTire) {
        anAdIsWatched = true;
        popUp_InsufficientTire->SetAnAdIsWatched(true);
    }
    TireChange::BuyTires(!popUp_InsufficientTire, amount, GameManager::IsMenuScene() ? "Menu" : "InGame");
    SaveManager::SaveNumberOfRewardedWatchedTodayForTire(SaveManager::GetNumberOfRewardedWatchedTodayForTire() + 1);
}

}  // namespace polvera
