#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/economy/store/in_app_products.h"
#include "platform/backend/backend_client.h"

namespace polvera {

class LeaderboardManager_Base;

/// The game's one contact with its online service: it logs the device in on its first frame, names a new pilot, keeps
/// the online win and loss counts in the player's data, reads the title settings, sends the two statistics and answers
/// the leaderboard displays.
class BackendManager : public Singleton<BackendManager> {
public:
    static constexpr char kBestScoreTotals[] = "Best Score Totals";
    static constexpr char kMultiplayerRating[] = "Multiplayer Rating";
    static constexpr char kWinKey[] = "Win";
    static constexpr char kLoseKey[] = "Lose";
    static constexpr char kVersionsKey[] = "VersionsAllowedForMultiplayer";
    static constexpr char kMaxPlayersKey[] = "MaxPlayersAllowedForEachRealtimeServer";
    static constexpr char kDisplayNamePrefix[] = "Pilot_";

    using EntriesHandler = void (BackendManager::*)(const BackendResult<std::vector<LeaderboardEntry>>&);

    /// The display that asked last for a rank or a list; may be empty.
    Ref<LeaderboardManager_Base> leaderboardManager;
    /// Statistic name to the handler of its around-player answer.
    std::map<std::string, EntriesHandler, std::less<>> Leaderboards;
    std::string backendID;
    std::string backendUserName;

    void Login();
    bool IsConnected() const { return BackendClient::Get().IsLoggedIn(); }
    const std::string& GetBackendID() const { return backendID; }
    const std::vector<std::string>& VersionsAllowedForMultiplayer() const { return versionsAllowedForMultiplayer; }
    int MaxPlayersAllowedForRealtimeServer() const { return maxPlayersAllowedForRealtimeServer; }

    /// Sends nothing while logged out; nothing is queued.
    void SendToLeaderboard(const std::string& leaderboardName, int value);
    void GetWorldRank(const std::string& leaderboardName, Ref<LeaderboardManager_Base> _leaderboardManager);
    void GetLeaderboard(const std::string& leaderboardName, int maxResultCount);
    void GetUserDataForWinLose();
    void GetAndUpdateDataForWinLose(bool isWonRace);
    void SetPilotWinLoseLocally(int win, int lose);
    void UpdateDisplayName(const std::string& _userName);
    /// Has the service check a store purchase's receipt; the answer is only logged.
    void ValidateStorePurchase(const PayloadAndroid& _receiptPayload);
    void MultiplayerMinScoreLimiter() { GetWorldRank(kMultiplayerRating, {}); }

    /// A count as the player's data keeps it: decimal text; anything else counts as 0.
    static int ParseCount(const BackendClient::TextMap& data, const std::string& key);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Login(); }

    void OnLoginSuccess(const BackendLogin& login);
    void ClientGetTitleData();
    void GetLeaderBoardResultCallback(const BackendResult<std::vector<LeaderboardEntry>>& result);
    void GetMultiplayerLeaderBoardResultCallback(const BackendResult<std::vector<LeaderboardEntry>>& result);
    /// The rank and value of an around-player answer's first entry; false when there is none to use.
    bool FirstEntry(const BackendResult<std::vector<LeaderboardEntry>>& result, int& rank, std::int64_t& value);

    /// Wraps an answer handler so that it never runs after this component.
    template <typename T>
    BackendClient::Callback<T> Answer(void (BackendManager::*handler)(const BackendResult<T>&)) {
        return WhileAlive(this, [this, handler](const BackendResult<T>& result) { (this->*handler)(result); });
    }

    std::vector<std::string> versionsAllowedForMultiplayer;
    int maxPlayersAllowedForRealtimeServer = 0;
};

}  // namespace polvera
