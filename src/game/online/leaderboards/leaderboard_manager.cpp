/*
 * Fills the leaderboard screens: the player's rank and total, the top entries, and on the totals
 * screen the best score for each layout. The base class asks BackendManager for the rank and the
 * entries on the first frame, and SetRankingUI and SetLeaderboard put values into the labels and
 * rows. Rows are hidden on creation and appear when Init fills them, so a list shorter than its
 * panel leaves the spare rows hidden. The subclasses choose the statistic and how the total is
 * written.
 */
#include "game/online/leaderboards/leaderboard_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/ui/label.h"
#include "game/foundation/data/database.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/online/backend_manager.h"

namespace polvera {

void LeaderboardTrackInfo::Init(const std::string& _trackName, int _bestScore, const std::string& _playerName) {
    if (trackNameText) trackNameText->text = _trackName;
    if (scoreText) {
        // With a multiplier other than 1 the product is printed as a plain number, so 5 with 0.5
        // gives 2.5; otherwise the usual score format applies.
        scoreText->text =
            multiplier != 1 ? fmt::format("{}", float(_bestScore) * multiplier) : Strings::Score(_bestScore);
    }
    if (playerName) playerName->text = Label::Literal(_playerName);
    object.SetActive(true);
}

std::vector<LeaderboardTrackInfo*> LeaderboardManager_Base::RowsUnder(SceneObject& panel) {
    // Inactive rows must be included, because rows hide themselves until Init and would not be
    // found otherwise.
    return panel.FindAllInChildren<LeaderboardTrackInfo>(Inactive::Include);
}

void LeaderboardManager_Base::OnFirstFrame() {
    SetRankingUI(0, 0);
    SetPlayerName();
    GetLeaderboardRanking();
    // Comes last because GetLeaderboardRanking ends by hiding this panel; it then stays up until
    // SetLeaderboard receives entries.
    ShowLoadingPanel();
}

void LeaderboardManager_Base::GetLeaderboardRanking() {
    if (!BackendManager::Instance) return;
    BackendManager::Instance->GetWorldRank(LeaderboardID(), Ref<LeaderboardManager_Base>(this));
    BackendManager::Instance->GetLeaderboard(LeaderboardID(), countOfLeaderboardElements);
    HideLoadingPanel();
}

void LeaderboardManager_Base::SetLeaderboard(const std::vector<LeaderboardEntry>* playerLeaderboardEntries) {
    // Null means there is nothing to show yet: the loading panel returns and the rows keep what
    // they had. An empty list is different, as it hides the loading panel.
    if (!playerLeaderboardEntries) return ShowLoadingPanel();
    if (leaderBoardPanel) {
        const std::vector<LeaderboardTrackInfo*> rows = RowsUnder(*leaderBoardPanel);
        // The shorter of the two sets the limit: 10 rows and 4 entries fill 4 rows, and 12 entries
        // in 10 rows drop the last 2.
        const std::size_t count = std::min(rows.size(), playerLeaderboardEntries->size());
        for (std::size_t i = 0; i < count; ++i) {
            const LeaderboardEntry& entry = (*playerLeaderboardEntries)[i];
            rows[i]->Init("#" + Strings::GetIdAs_01_10(int(i) + 1), int(entry.value), entry.displayName);
        }
    }
    HideLoadingPanel();
}

void LeaderboardManager_Base::SetRankingUI(int _rank, float _score) {
    if (worldRankingText) worldRankingText->text = _rank <= 0 ? "#" : "#" + std::to_string(_rank);
    // Virtual, so the multiplayer board writes its rating through the same call.
    SetTotalBestScoreText(_score);
}

void LeaderboardManager_Base::SetTotalBestScoreText(float totalBestScore) {
    if (totalScoreText) totalScoreText->text = Strings::Score(int(totalBestScore));
}

void LeaderboardManager_Base::ShowLoadingPanel() {
    if (loadingPanel) loadingPanel->SetActive(true);
}

void LeaderboardManager_Base::HideLoadingPanel() {
    if (loadingPanel) loadingPanel->SetActive(false);
}

void LeaderboardManager_Base::SetPlayerName() {
    if (pilotName) pilotName->text = LocalizationManager::Instance().GetLocalizedText("YOU");
}

std::string LeaderboardManager::LeaderboardID() const {
    return BackendManager::kBestScoreTotals;
}

void LeaderboardManager::OnFirstFrame() {
    // The base call starts the online part; the two steps after it are local and must keep their
    // order, since the rows are filled from the list built just before.
    LeaderboardManager_Base::OnFirstFrame();
    SetTrackName_BestScore_Dict();
    SetLeaderboardTrackInfo();
}

void LeaderboardManager::SetTrackName_BestScore_Dict() {
    if (!Database::Instance) return;
    LocalizationManager& texts = LocalizationManager::Instance();
    // Walks the enum by number, so the lines start out in enum order. A track name added after
    // RED_SQUARE_NIGHT_TN is left out until this bound moves.
    for (int value = 0; value <= int(TrackName::RED_SQUARE_NIGHT_TN); ++value) {
        const auto name = TrackName(value);
        const Track_SO* first = nullptr;
        int best = 0;
        for (const Track_SO& track : Database::Instance->allTracks) {
            if (track.track.trackName != name) continue;
            if (!first) first = &track;
            // Several tracks can share a layout, and the line shows the highest: scores of 300 and
            // 900 give 900. With no score above 0 the line shows 0.
            best = std::max(best, track.GetBestScore());
        }
        // A layout that quick play does not use, such as the tutorial's, has no line; the later ones still do.
        if (!first) continue;
        trackName_bestScore_Dict.emplace_back(
            texts.GetLocalizedText(EnumName(first->track.worldName)) + " " + texts.GetLocalizedText(EnumName(name)),
            best);
    }
}

void LeaderboardManager::SetLeaderboardTrackInfo() {
    if (!scoresPanel) return;
    std::vector<std::pair<std::string, int>> ordered = trackName_bestScore_Dict;
    // Highest score first. The sort is stable, so layouts with equal scores stay in enum order,
    // and it works on a copy, so the member keeps its order of insertion.
    std::ranges::stable_sort(ordered, std::greater<>(), &std::pair<std::string, int>::second);
    const std::vector<LeaderboardTrackInfo*> rows = RowsUnder(*scoresPanel);
    for (std::size_t i = 0; i < std::min(rows.size(), ordered.size()); ++i)
        rows[i]->Init(ordered[i].first, ordered[i].second, "");
}

std::string LeadeboardManager_Multiplayer::LeaderboardID() const {
    return BackendManager::kMultiplayerRating;
}

void LeadeboardManager_Multiplayer::SetTotalBestScoreText(float totalBestScore) {
    if (totalScoreText) totalScoreText->text = std::to_string(int(totalBestScore));
}

}  // namespace polvera
