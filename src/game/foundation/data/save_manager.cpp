/*
 * Keeps each document under two keys, its own and one ending in ".previous". Stage moves the
 * current text to the second key before replacing it, and Load turns to that copy when the first
 * yields nothing. Stage does not check the text it moves, so a document has to be loaded before it
 * is first saved. The remaining functions keep counters, flags and defaults under keys of their
 * own.
 */
#include "game/foundation/data/save_manager.h"

#include <limits>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/foundation/data/save_json.h"
#include "game/foundation/game_constants.h"
#include "platform/clocks.h"

namespace polvera {
namespace {

constexpr char kMainKey[] = "JsonSaveData";
constexpr char kCareerKey[] = "JsonCareerSaveData";
constexpr char kEventRewardKey[] = "JsonEventRewardData";

std::string PreviousKey(std::string_view key) {
    return fmt::format("{}.previous", key);
}

/// Moves a text that is no document to a key of its own. What the store cannot decipher it keeps aside by itself.
void KeepAside(const std::string& key, std::string_view problem) {
    KeyValueStore& store = ObscuredStore();
    // A text that could not be deciphered is not reported by Has, so for that only the deletion
    // and the warning remain.
    if (store.Has(key)) {
        std::string aside;
        // Looks for the first free number, so earlier damage is not overwritten: with .damaged1
        // and .damaged2 taken, the text goes to .damaged3. The empty check makes the first pass
        // run.
        for (int n = 1; aside.empty() || store.Has(aside); ++n) aside = fmt::format("{}.damaged{}", key, n);
        store.SetText(aside, store.GetText(key));
    }
    store.Delete(key);
    Log::Warning("the saved \"{}\" is damaged and has been kept aside: {}", key, problem);
}

template <typename Document>
std::optional<Document> ReadOrKeepAside(const std::string& key) {
    const std::string text = ObscuredStore().GetText(key);
    try {
        if (ObscuredStore().Has(key)) return ReadDocument<Document>(text);
        if (ObscuredStore().IsDamaged(key)) KeepAside(key, "it cannot be deciphered");
    } catch (const std::exception& error) {
        KeepAside(key, error.what());
    }
    // Reached both for a key that was never written and for one just kept aside; the caller cannot
    // tell them apart except by the log.
    return std::nullopt;
}

template <typename Document>
std::optional<Document> Load(const std::string& key) {
    if (auto document = ReadOrKeepAside<Document>(key)) return document;
    // The earlier copy is returned but not put back under the main key; that key is filled by the
    // next save.
    auto previous = ReadOrKeepAside<Document>(PreviousKey(key));
    if (previous) Log::Warning("going on from the previous copy of \"{}\"", key);
    return previous;
}

/// Loading has removed anything damaged, so what the key holds now is a good copy. Written at the next flush.
void Stage(std::string_view key, const std::string& text) {
    KeyValueStore& store = ObscuredStore();
    const std::string before = store.GetText(key);
    // Saving an unchanged text must not touch the earlier copy. With A stored, saving B leaves A
    // as previous; a second save of B would otherwise make both copies B.
    if (before != text) {
        // With nothing under the key, the new text goes to both, so there is a copy to fall back
        // on from the first save.
        store.SetText(PreviousKey(key), before.empty() ? text : before);
        store.SetText(key, text);
    }
}

void Save(std::string_view key, const std::string& text) {
    Stage(key, text);
    ObscuredStore().Flush();
}

}  // namespace

// Writes the whole record, so the other member must already hold its loaded value; on a newly made
// record, its default would replace what was saved.
void EventRewardData::SetMultiplayerRewardNumber(int number) {
    multiplayerRewardNumber = number;
    SaveManager::SaveEventRewardData(*this);
}

void EventRewardData::SetLockStatusMultiplayerWinReward(LockStatus status) {
    lockStatusMultiplayerWinReward = status;
    SaveManager::SaveEventRewardData(*this);
}

void SaveManager::OnCreate() {
    BecomeInstance();
    // The music volume doubles as the mark that the defaults were written. Were it left out of
    // them, each start would reset the player's settings.
    if (DeviceStore().Has("MusicVolume")) return;
    SaveMusicVolume(-2);
    SaveEffectVolume(-2);
    SaveCarVolume(-2);
    SaveCarControlSetting(0);
    SaveIsKm(0);
    SaveQualitySetting(2);
    ObscuredStore().SetInt("adsRemoved", 0);
}

void SaveManager::SaveAll() {
    DeviceStore().Flush();
    ObscuredStore().Flush();
}

void SaveManager::SaveAllJson(const AllData& allData) {
    Save(kMainKey, WriteDocument(allData));
}

std::optional<AllData> SaveManager::GetAllJson() {
    return Load<AllData>(kMainKey);
}

bool SaveManager::DeviceHasJson() {
    return ObscuredStore().Has(kMainKey);
}

void SaveManager::SaveAllCareerDataJson(const AllCareerData& careerData) {
    Save(kCareerKey, WriteDocument(careerData));
}

void SaveManager::SaveAllJsonAndCareerDataJson(const AllData& allData, const AllCareerData& careerData) {
    // Both texts are staged before the single flush; a flush between them could leave one document
    // ahead of the other.
    Stage(kMainKey, WriteDocument(allData));
    Stage(kCareerKey, WriteDocument(careerData));
    ObscuredStore().Flush();
}

std::optional<AllCareerData> SaveManager::GetAllCareerDataJson() {
    return Load<AllCareerData>(kCareerKey);
}

void SaveManager::SaveEventRewardData(const EventRewardData& eventRewardData) {
    Save(kEventRewardKey, WriteDocument(eventRewardData));
}

void SaveManager::SaveAllJsonAndEventRewardData(const AllData& allData, const EventRewardData& eventRewardData) {
    Stage(kMainKey, WriteDocument(allData));
    Stage(kEventRewardKey, WriteDocument(eventRewardData));
    ObscuredStore().Flush();
}

std::optional<EventRewardData> SaveManager::GetEventRewardData() {
    return Load<EventRewardData>(kEventRewardKey);
}

void SaveManager::SaveTotalSpentAndEarnedAmount(CurrencyInGame currency, int amount) {
    if (amount == 0) return;
    const char* postfix = amount > 0 ? GameConstants::EarnedPostfix : GameConstants::SpentPostfix;
    // Widened to 64 bits before std::abs, since the lowest int has no positive counterpart. The
    // sum then stops at the top of int: 2147483600 plus 100 is stored as 2147483647.
    const std::int64_t total = GetTotalCurrencyChangeAmount(currency, postfix) + std::abs(std::int64_t(amount));
    ObscuredStore().SetInt(fmt::format("{}{}", EnumName(currency), postfix),
                           int(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

int SaveManager::GetTotalCurrencyChangeAmount(CurrencyInGame currency, std::string_view postfix) {
    return ObscuredStore().GetInt(fmt::format("{}{}", EnumName(currency), postfix));
}

void SaveManager::SaveCurrentDay() {
    ObscuredStore().SetInt("CurrentDay", Clocks::DeviceNow().Day());
}

bool SaveManager::IsCurrentDayChanged() {
    // Read before SaveCurrentDay overwrites it. A change is therefore reported once, and the next
    // call on the same day answers false.
    const int savedDay = ObscuredStore().GetInt("CurrentDay");
    SaveCurrentDay();
    return savedDay != Clocks::DeviceNow().Day();
}

void SaveManager::SaveBoughtBundle(std::string_view bundleName, bool isBought) {
    ObscuredStore().SetBool(bundleName, isBought);
    ObscuredStore().Flush();
}

// For values that must not wait for a later flush; anything else pending in that store is written
// along with them.
void SaveManager::SetAndFlush(std::string_view key, int value) {
    ObscuredStore().SetInt(key, value);
    ObscuredStore().Flush();
}

}  // namespace polvera
