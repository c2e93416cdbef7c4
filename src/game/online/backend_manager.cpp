/*
 * Turns the online service's answers into the pilot's name, counts and ranks, the title settings
 * and the leaderboard displays. A good login starts the reads of tickets, win and loss counts and
 * title data, and reports success without waiting for their answers. Rank and list answers go to
 * leaderboardManager as it is when they arrive, so a later GetWorldRank call redirects answers
 * still on their way. Requests wrapped in WhileAlive may outlast this component, but their
 * handlers do not run after it.
 */
#include "game/online/backend_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/tools.h"
#include "game/online/backend_currency_manager.h"
#include "game/online/leaderboards/leaderboard_manager.h"
#include "game/online/pilot_manager.h"
#include "platform/device.h"

namespace polvera {
namespace {

/// The whole text as a decimal integer.
std::optional<int> ParseWhole(std::string_view text) {
    // std::from_chars skips no leading spaces and stops at the first character that does not fit,
    // so the end has to be compared too: "12" gives 12, while "12a", " 12", an empty text and a
    // number too large for int give nothing.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// For writes whose answer changes nothing in the game; it does nothing with the result.
void LogOnly(const BackendResult<BackendClient::Done>&) {}

}  // namespace

void BackendManager::OnCreate() {
    // A copy that does not become the instance stops here, and Login turns it away as well, so
    // only one component logs in.
    if (!BecomeInstance()) return;
    Leaderboards = {{kMultiplayerRating, &BackendManager::GetMultiplayerLeaderBoardResultCallback},
                    {kBestScoreTotals, &BackendManager::GetLeaderBoardResultCallback}};
}

void BackendManager::Login() {
    if (Instance.Get() != this) return;
    BackendClient::Get().LoginWithDeviceId(Device::Get().id, true,
                                           WhileAlive(this, [this](const BackendResult<BackendLogin>& result) {
                                               if (!result.Ok()) return EventManager::BackendLogin(false);
                                               OnLoginSuccess(*result.value);
                                           }));
}

void BackendManager::OnLoginSuccess(const BackendLogin& login) {
    // Set before the name, because a pilot without one is named after it: the id "A1" gives
    // "Pilot_A1".
    backendID = login.playerId;
    if (PilotManager::Instance && PilotManager::Instance->PilotName().empty())
        UpdateDisplayName(kDisplayNamePrefix + backendID);
    if (BackendCurrencyManager::Instance) BackendCurrencyManager::Instance->GetInventory();
    GetUserDataForWinLose();
    ClientGetTitleData();
    EventManager::BackendLogin(true);
}

void BackendManager::UpdateDisplayName(const std::string& _userName) {
    if (PilotManager::Instance && _userName == PilotManager::Instance->PilotName()) return;
    BackendClient::Get().UpdateDisplayName(
        _userName, WhileAlive(this, [this](const BackendResult<std::string>& result) {
            if (!result.Ok()) return Log::Warning("The display name stays: {}", result.errorMessage);
            // The name kept is the one in the service's answer, not the one sent, and it changes
            // only once the service has accepted it.
            if (PilotManager::Instance) PilotManager::Instance->SetPilotName(*result.value);
            backendUserName = *result.value;
        }));
}

void BackendManager::ValidateStorePurchase(const PayloadAndroid& _receiptPayload) {
    BackendClient::Get().ValidatePurchase(
        _receiptPayload.json, _receiptPayload.signature,
        WhileAlive(this, [](const BackendResult<PurchaseValidation>& result) {
            // A failed request says nothing about the receipt, so it is logged apart from a
            // receipt that was checked and refused.
            if (!result.Ok()) return Log::Warning("The purchase could not be checked: {}", result.errorMessage);
            if (result.value->valid) return Log::Info("The purchase of {} is valid", result.value->productId);
            Log::Warning("The purchase is not valid ({})", result.value->reason);
        }));
}

// A missing key is normal for a player without a stored count, and reads as 0 just like malformed
// text.
int BackendManager::ParseCount(const BackendClient::TextMap& data, const std::string& key) {
    const auto found = data.find(key);
    if (found == data.end()) return 0;
    return ParseWhole(found->second).value_or(0);
}

void BackendManager::SetPilotWinLoseLocally(int win, int lose) {
    if (!PilotManager::Instance) return;
    PilotManager& pilot = *PilotManager::Instance;
    pilot.Lose = lose;
    pilot.Win = win;
    pilot.WinLoseRatio = Tools::GetWinLoseRatio(float(win), float(lose));
}

void BackendManager::GetUserDataForWinLose() {
    BackendClient::Get().GetUserData(WhileAlive(this, [this](const BackendResult<BackendClient::TextMap>& result) {
        if (!result.Ok()) return;
        SetPilotWinLoseLocally(ParseCount(*result.value, kWinKey), ParseCount(*result.value, kLoseKey));
    }));
}

// Adds one race to the stored counts, not to the local ones: with "4" wins and "2" losses stored,
// a won race shows and writes 5 and 2. When the read fails nothing is written, so stored counts
// are not replaced by a count started from 0.
void BackendManager::GetAndUpdateDataForWinLose(bool isWonRace) {
    BackendClient::Get().GetUserData(
        WhileAlive(this, [this, isWonRace](const BackendResult<BackendClient::TextMap>& result) {
            if (!result.Ok()) return;
            int win = ParseCount(*result.value, kWinKey);
            int lose = ParseCount(*result.value, kLoseKey);
            (isWonRace ? win : lose) += 1;
            SetPilotWinLoseLocally(win, lose);
            BackendClient::Get().UpdateUserData({{kWinKey, std::to_string(win)}, {kLoseKey, std::to_string(lose)}},
                                                LogOnly);
        }));
}

void BackendManager::ClientGetTitleData() {
    BackendClient::Get().GetTitleData(WhileAlive(this, [this](const BackendResult<BackendClient::TextMap>& result) {
        if (!result.Ok()) return;
        const BackendClient::TextMap& data = *result.value;
        // A setting missing from the answer keeps its earlier value; a list that is present
        // replaces the old one whole.
        if (const auto versions = data.find(kVersionsKey); versions != data.end()) {
            versionsAllowedForMultiplayer.clear();
            std::string_view rest = versions->second;
            // Each turn takes the text before the next comma and drops it with its comma.
            // "1.2,1.3" adds "1.2" here and leaves "1.3", which has no comma after it and is added
            // below the loop. Spaces are kept as part of an entry.
            for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
                versionsAllowedForMultiplayer.emplace_back(rest.substr(0, comma));
            versionsAllowedForMultiplayer.emplace_back(rest);
        }
        if (const auto most = data.find(kMaxPlayersKey); most != data.end()) {
            // ParseWhole and not ParseCount, so that malformed text keeps the earlier limit and
            // does not turn it into 0.
            if (const auto value = ParseWhole(most->second)) maxPlayersAllowedForRealtimeServer = *value;
        }
    }));
}

void BackendManager::SendToLeaderboard(const std::string& leaderboardName, int value) {
    if (!IsConnected()) return;
    BackendClient::Get().UpdateStatistic(leaderboardName, value, LogOnly);
}

void BackendManager::GetWorldRank(const std::string& leaderboardName,
                                  Ref<LeaderboardManager_Base> _leaderboardManager) {
    // Replaced even while logged out, so that the right display hears of it. An empty reference is
    // allowed, as MultiplayerMinScoreLimiter passes one: the answer then updates the pilot alone.
    leaderboardManager = _leaderboardManager;
    if (!IsConnected()) {
        if (leaderboardManager) leaderboardManager->SetLeaderboard(nullptr);
        return;
    }
    const auto handler = Leaderboards.find(leaderboardName);
    // Only the names entered in OnCreate have a handler; for another name no request is sent.
    if (handler == Leaderboards.end()) return;
    BackendClient::Get().GetLeaderboardAroundPlayer(leaderboardName, 1, Answer(handler->second));
}

bool BackendManager::FirstEntry(const BackendResult<std::vector<LeaderboardEntry>>& result, int& rank,
                                std::int64_t& value) {
    // Only a failed request resets the display to 0, 0. An empty list, or a login that ended
    // before the answer came, leaves the display as it is.
    if (!result.Ok()) {
        if (leaderboardManager) leaderboardManager->SetRankingUI(0, 0);
        return false;
    }
    if (!IsConnected() || result.value->empty()) return false;
    // Positions count from 0 and ranks from 1, so position 0 is shown as rank 1.
    rank = result.value->front().position + 1;
    value = result.value->front().value;
    return true;
}

void BackendManager::GetLeaderBoardResultCallback(const BackendResult<std::vector<LeaderboardEntry>>& result) {
    int rank = 0;
    std::int64_t value = 0;
    if (!FirstEntry(result, rank, value)) return;
    if (leaderboardManager) leaderboardManager->SetRankingUI(rank, float(value));
    if (PilotManager::Instance) PilotManager::Instance->SetWorldRank(rank);
}

void BackendManager::GetMultiplayerLeaderBoardResultCallback(
    const BackendResult<std::vector<LeaderboardEntry>>& result) {
    int rank = 0;
    std::int64_t value = 0;
    if (!FirstEntry(result, rank, value)) return;
    // Unlike the total score, this statistic's value is kept on the pilot too, as a whole number.
    if (PilotManager::Instance) PilotManager::Instance->WeeklyRating = int(value);
    if (leaderboardManager) leaderboardManager->SetRankingUI(rank, float(value));
    if (PilotManager::Instance) PilotManager::Instance->SetMultiplayerRank(rank);
}

// Takes no display of its own: the list goes to the one set by the last GetWorldRank call, so that
// call comes first. A null list tells the display that there is none to show.
void BackendManager::GetLeaderboard(const std::string& leaderboardName, int maxResultCount) {
    if (!IsConnected()) {
        if (leaderboardManager) leaderboardManager->SetLeaderboard(nullptr);
        return;
    }
    BackendClient::Get().GetLeaderboard(
        leaderboardName, 0, maxResultCount,
        WhileAlive(this, [this](const BackendResult<std::vector<LeaderboardEntry>>& result) {
            // The pointer leads into the answer, which is only lent to this handler; a display
            // must copy what it wants to keep after the call.
            if (leaderboardManager) leaderboardManager->SetLeaderboard(result.Ok() ? &*result.value : nullptr);
        }));
}

}  // namespace polvera
