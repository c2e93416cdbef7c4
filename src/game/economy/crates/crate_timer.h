#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/crates/crate.h"
#include "game/foundation/unbiased_timer.h"

namespace polvera {

class BackButton_CrateRoom;

/// A crate of the crate room as assets/tables/crates.json offers it.
struct CrateOffer {
    Crate crate;
    /// In `currency`; kPaidWithAdverts for two rewarded adverts.
    int price = 0;
    CurrencyInGame currency = CurrencyInGame::Gold;
    /// The channel's code of the crate's rewarded advert.
    std::string adsId;
    /// s, from a free opening to the next.
    int period = 0;
    bool instantFirstReward = false;

    static std::vector<CrateOffer> LoadAll();
};

/// A crate's button in the crate room. When its countdown has run out the crate is free, and opening it starts the
/// countdown again; until then it opens at once for its price, or for two rewarded adverts, which leave the
/// countdown as it is.
class CrateTimer : public UnbiasedTimer {
public:
    static constexpr int kPaidWithAdverts = -1;
    static constexpr int kAdvertsForACrate = 2;
    /// In the device store: the adverts watched towards an advert-paid crate, shared by all of them.
    static constexpr char kAdvertCountKey[] = "GoldenBoxCount";

    /// Adverts watched towards the next crate: 0 or 1.
    int count = 0;
    std::string adsId;
    Crate crateHolder;
    int price = 0;
    CurrencyInGame currency = CurrencyInGame::Gold;
    int _secondsToAddToTimerOnReset = 0;

    Ref<SceneObject> counterPanel, freeText, claimText;
    Ref<Label> priceText, counterText;
    Ref<Image> currencyIconImage;
    bool isGiftFree = false;
    Ref<BackButton_CrateRoom> backButton_CrateRoom;

    void Configure(const CrateOffer& offer);

    std::string CountdownTimesSaveName() const override { return std::string(EnumName(crateHolder.rewardType)); }
    int SecondsToAddToTimerOnReset() const override { return _secondsToAddToTimerOnReset; }

    /// The crate's button.
    void BuyCrateAction();
    void HandleCrateProperties();
    void UpdateAdsInfo();
    static void CheckForDailyGoal(const Crate& crate);
    void RestartTimer() { ResetTimer(); }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Opens the crate, books its rewards and saves them with whatever marked it as taken.
    void OpenCrate();
};

/// The home screen's crates button: it lights up when either crate is free.
class CrateMainMenuButton : public UnbiasedTimerGetter {
public:
    Ref<SceneObject> crateAvailableImage;

private:
    void OnEnable() override;
};

}  // namespace polvera
