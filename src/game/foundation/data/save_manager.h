#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "game/foundation/data/save_records.h"
#include "platform/stores.h"

namespace polvera {

enum class EUState { Unknown, EU, NotEU };
enum class ConsentState { Unknown, Approved, NotApproved };

/// Everything that the game keeps in the two stores, under its key. The component only writes the first start's
/// defaults; the operations work without it.
class SaveManager : public Singleton<SaveManager> {
public:
    static void SaveAll();

    // The documents. Saving one flushes, and keeps the one before it. Reading one that is damaged keeps the damage
    // aside, logs it, and answers with that earlier copy; with nothing when there is no good one.
    static void SaveAllJson(const AllData& allData);
    static std::optional<AllData> GetAllJson();
    static bool DeviceHasJson();
    static void SaveAllCareerDataJson(const AllCareerData& careerData);
    static std::optional<AllCareerData> GetAllCareerDataJson();
    /// Both documents in one flush, so that a change that spans them is kept whole or not at all.
    static void SaveAllJsonAndCareerDataJson(const AllData& allData, const AllCareerData& careerData);
    static void SaveEventRewardData(const EventRewardData& eventRewardData);
    static std::optional<EventRewardData> GetEventRewardData();
    /// In one flush, for a reward of that record that is paid into the main one.
    static void SaveAllJsonAndEventRewardData(const AllData& allData, const EventRewardData& eventRewardData);

    // Settings. Volumes are decibels.
    static void SaveMusicVolume(float volume) { DeviceStore().SetFloat("MusicVolume", volume); }
    static float GetMusicVolume() { return DeviceStore().GetFloat("MusicVolume"); }
    static void SaveEffectVolume(float volume) { DeviceStore().SetFloat("EffectVolume", volume); }
    static float GetEffectVolume() { return DeviceStore().GetFloat("EffectVolume"); }
    static void SaveCarVolume(float volume) { DeviceStore().SetFloat("CarVolume", volume); }
    static float GetCarVolume() { return DeviceStore().GetFloat("CarVolume"); }
    static void SaveCarControlSetting(int type) { DeviceStore().SetInt("CarControlType", type); }
    static int GetCarControlSetting() { return DeviceStore().GetInt("CarControlType"); }
    static void SaveQualitySetting(int tier) { DeviceStore().SetInt("Quality", tier); }
    static int GetQualitySettingSetting() { return DeviceStore().GetInt("Quality"); }
    static void UserChangedQualitySettings() { DeviceStore().SetInt("UserChangedQualitySettings", 1); }
    static int HasUserChangedQualitySettings() { return DeviceStore().GetInt("UserChangedQualitySettings"); }
    /// 1 for kilometres; anything else is miles.
    static void SaveIsKm(int isKm) { ObscuredStore().SetInt("KmOrMPH", isKm); }
    static int GetIsKm() { return ObscuredStore().GetInt("KmOrMPH"); }

    // Totals
    static void SaveTotalPlayTime(float seconds) { ObscuredStore().SetFloat("TotalPlayTime", seconds); }
    static float GetTotalPlayTime() { return ObscuredStore().GetFloat("TotalPlayTime"); }
    static void SaveLastSentSourceSinkDataMinute(int minute) {
        ObscuredStore().SetInt("LastSentSourceSinkDataMinute", minute);
    }
    static int GetLastSentSourceSinkDataMinute() { return ObscuredStore().GetInt("LastSentSourceSinkDataMinute"); }
    /// Adds to the currency's earned total, or for a negative amount to its spent total.
    static void SaveTotalSpentAndEarnedAmount(CurrencyInGame currency, int amount);
    static int GetTotalCurrencyChangeAmount(CurrencyInGame currency, std::string_view postfix);
    static void SaveTotalRacesCompleted(int count) { ObscuredStore().SetInt("TotalRacesCompleted", count); }
    static int GetTotalRacesCompleted() { return ObscuredStore().GetInt("TotalRacesCompleted"); }

    // Daily limits and offers
    static void SaveCurrentDay();
    /// Whether the day of the month differs from the one last saved. Saves today's.
    static bool IsCurrentDayChanged();
    static void SaveNumberOfRewardedWatchedTodayForTicket(int count) { SetAndFlush("RewardedCount", count); }
    static int GetNumberOfRewardedWatchedTodayForTicket() { return ObscuredStore().GetInt("RewardedCount"); }
    static void SaveNumberOfRewardedWatchedTodayForTire(int count) { SetAndFlush("RewardedCountTire", count); }
    static int GetNumberOfRewardedWatchedTodayForTire() { return ObscuredStore().GetInt("RewardedCountTire"); }
    static void SaveBoughtBundle(std::string_view bundleName, bool isBought);
    static bool LoadBoughtBundle(std::string_view bundleName) { return ObscuredStore().GetBool(bundleName); }
    static void SaveBundlePopupShownStatus(const std::string& bundleId, const std::string& year) {
        ObscuredStore().SetBool(bundleId + year, true);
    }
    /// Takes the id with the year behind it.
    static bool IsBundlePopupShown(std::string_view bundleId) { return ObscuredStore().GetBool(bundleId); }

    // Consent and online play
    static void SaveUserEUState(EUState state) { SetAndFlush("EUState", int(state)); }
    static EUState GetUserEUState() { return EUState(ObscuredStore().GetInt("EUState")); }
    static void SaveConsentApprovalState(ConsentState state) { SetAndFlush("ConsentApprovalState", int(state)); }
    static ConsentState GetConsentApprovalState() {
        return ConsentState(ObscuredStore().GetInt("ConsentApprovalState"));
    }
    static void SaveTermOfUseState(int state) { SetAndFlush("TermsOfUse", state); }
    static int GetTermOfUseState() { return ObscuredStore().GetInt("TermsOfUse"); }
    static void SaveWrittenOnConsentServer(int isWritten) { SetAndFlush("ConsentRecorded", isWritten); }
    static int GetWrittenOnConsentServer() { return ObscuredStore().GetInt("ConsentRecorded"); }
    static void SaveLastRemoteConfigFetchDay(int day) { SetAndFlush("LastRemoteConfigFetchDay", day); }
    static int GetLastRemoteConfigFetchDay() { return ObscuredStore().GetInt("LastRemoteConfigFetchDay"); }
    static void SaveIsUserLeftTheMultiplayerRace(bool hasLeft) {
        ObscuredStore().SetBool("IsUserLeftTheMultiplayerRace", hasLeft);
    }
    static bool LoadIsUserLeftTheMultiplayerRace() { return ObscuredStore().GetBool("IsUserLeftTheMultiplayerRace"); }

private:
    void OnCreate() override;
    static void SetAndFlush(std::string_view key, int value);
};

}  // namespace polvera
