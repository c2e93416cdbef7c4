#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "platform/backend/backend_client.h"

namespace polvera {

class Label;

/// One row of a leaderboard list: a name or a place, a score and, on the top list, the pilot's name.
class LeaderboardTrackInfo : public Component {
public:
    Ref<Label> trackNameText;
    Ref<Label> scoreText;
    /// May be empty.
    Ref<Label> playerName;
    float multiplier = 1;

    /// The player name comes from other players, and is shown exactly as it is.
    void Init(const std::string& _trackName, int _bestScore, const std::string& _playerName);

private:
    void OnCreate() override { object.SetActive(false); }
};

/// The common display of a leaderboard: the player's own rank and value, and the top entries of the statistic.
class LeaderboardManager_Base : public Component {
public:
    Ref<SceneObject> leaderBoardPanel;
    Ref<SceneObject> loadingPanel;
    Ref<Label> totalScoreText;
    int countOfLeaderboardElements = 10;
    Ref<Label> worldRankingText;
    /// May be empty.
    Ref<Label> pilotName;

    virtual std::string LeaderboardID() const = 0;
    /// The top entries in position order, or null while there are none to show.
    void SetLeaderboard(const std::vector<LeaderboardEntry>* playerLeaderboardEntries);
    /// From 1; 0 or less shows only "#".
    void SetRankingUI(int _rank, float _score);
    virtual void SetTotalBestScoreText(float totalBestScore);

    void GetLeaderboardRanking();
    void ShowLoadingPanel();
    void HideLoadingPanel();
    void SetPlayerName();

protected:
    void OnFirstFrame() override;
    /// The rows under a panel, hidden ones too, in the order of the tree.
    static std::vector<LeaderboardTrackInfo*> RowsUnder(SceneObject& panel);
};

/// "Best Score Totals", with the player's best score on each layout.
class LeaderboardManager : public LeaderboardManager_Base {
public:
    std::vector<std::pair<std::string, int>> trackName_bestScore_Dict;  // in the order of insertion
    Ref<SceneObject> scoresPanel;

    std::string LeaderboardID() const override;
    void SetTrackName_BestScore_Dict();
    void SetLeaderboardTrackInfo();

private:
    void OnFirstFrame() override;
};

/// "Multiplayer Rating": the weekly rating is a plain number.
class LeadeboardManager_Multiplayer : public LeaderboardManager_Base {
public:
    std::string LeaderboardID() const override;
    void SetTotalBestScoreText(float totalBestScore) override;
};

}  // namespace polvera
