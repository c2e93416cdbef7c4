/*
 * Shows the state of an online race: the names, scores and position while driving, then the banner
 * and result panels, and the distance to the rival. The components are mostly passive, with
 * callers pushing values in; only the distance display polls the scene each frame. Player data
 * comes from RealtimeInRaceManager, and the small helpers below tolerate unassigned references, so
 * a layout may leave parts out. Player names go through Label::Literal, while fixed wording goes
 * through Localized.
 */
#include "game/online/realtime/multiplayer_displays.h"

#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/online/pilot_manager.h"

namespace polvera {
namespace {

void ShowDisplay(const Ref<SceneObject>& shown, bool value) {
    if (shown) shown->SetActive(value);
}

void WriteText(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// A colour string that cannot be parsed falls back to white.
void Tint(const Ref<Label>& label, const char* html) {
    if (label) label->color = Color::Parse(html).value_or(kWhite);
}

// Without a game manager or a selected track the race counts as CLASSIC, which also decides
// whether the score display appears.
RaceType RacedType() {
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    return track ? track->track.raceType : RaceType::CLASSIC;
}

}  // namespace

// The in-race panel

void MultiplayerInGameUI_Manager::OnCreate() {
    const bool isOnline = GameManager::Instance && GameManager::Instance->isMultiplayer;
    // In an offline race the whole panel switches itself off. The rematch button is hidden on its
    // own, as it is a separate reference.
    if (!isOnline) {
        ShowDisplay(rematchButton, false);
        object.SetActive(false);
        return;
    }
    if (SceneObject* display = object.FindChild("Score Display")) {
        // Points are shown during the race for the CLASSIC type only; for other types Init(false)
        // hides the display.
        if (auto* scores = display->Find<MultiplayerScoreUI>()) scores->Init(RacedType() == RaceType::CLASSIC);
    }
    ShowDisplay(rematchButton, true);
}

void MultiplayerInGameUI_Manager::OnEnable() {
    Listen(EventManager::OnRaceStarted, &MultiplayerInGameUI_Manager::OnRaceStarted);
}

void MultiplayerInGameUI_Manager::OnRaceStarted() {
    // Only the first start event hides the info panel, so a repeated one does not hide it again if
    // it was reopened.
    if (isRaceStarted) return;
    ShowDisplay(infoPanel, false);
    isRaceStarted = true;
}

void MultiplayerInGameUI_Manager::ShowWaitingForRivalPanel(bool value) {
    ShowDisplay(waitingForRivalPanel, value);
}

void MultiplayerInGameUI_Manager::SetRivalNameOnPlayerPanel() {
    if (!RealtimeInRaceManager::Instance) return;
    const RealtimeInRaceManager::PlayerProperties& rival = RealtimeInRaceManager::Instance->Rival();
    // The panel shows the rival's full name, while the score display gets the short one.
    WriteText(rivalText, Label::Literal(rival.PlayerName));
    if (SceneObject* display = object.FindChild("Score Display")) {
        if (auto* scores = display->Find<MultiplayerScoreUI>())
            scores->SetPlayerNames(Localized("YOU"), rival.PlayerName_Short);
    }
}

void MultiplayerInGameUI_Manager::CloseYouVsRivalPanel() {
    ShowDisplay(youVsRivalPanel, false);
}

void MultiplayerInGameUI_Manager::CloseCinemascope() {
    SceneObject* canvas = FindObject("Cinematic Objects/CinematicCanvas");
    // The canvas may also exist as an instantiated copy under another name, so that is tried when
    // the first path finds nothing.
    if (!canvas) canvas = FindObject("CinematicCanvas(Clone)");
    if (canvas) canvas->SetActive(false);
}

// The two scores

void MultiplayerScoreUI::Init(bool value) {
    object.SetActive(value);
    if (!value) return;
    // Both scores start from zero each time the display is shown, so none from earlier remains.
    SetLocalScore(0);
    SetRivalScore(0);
}

void MultiplayerScoreUI::SetLocalScore(int _score) {
    WriteText(localPlayerScoreText, Strings::Score(_score));
}

void MultiplayerScoreUI::SetRivalScore(int _score) {
    WriteText(rivalPlayerScoreText, Strings::Score(_score));
}

void MultiplayerScoreUI::SetPlayerNames(const std::string& _local, const std::string& _rival) {
    WriteText(localPlayerNameText, Label::Literal(_local));
    WriteText(rivalPlayerNameText, Label::Literal(_rival));
}

void MultiplayerPauseUI::SetUI(const std::string& _name, int _score) {
    WriteText(playerNameText, Label::Literal(_name));
    WriteText(scoreText, Strings::Score(_score));
}

// The position label

void PositionPanel_Multiplayer::SetPosition(int position) {
    // An unchanged position is ignored, so repeated calls do not restart the animation. Every
    // position other than 1 reads as "2nd", as fits a race of two.
    if (position == oldPosition) return;
    WriteText(playerPosText, Localized(position == 1 ? "1st" : "2nd"));
    if (animator) animator->SetTrigger(position == 1 ? "Positive" : "Negative");
    // Copied after the main label has been written, so the animated text shows the new position
    // and not the old one.
    if (playerPosTextAnim && playerPosText) playerPosTextAnim->text = playerPosText->text;
    oldPosition = position;
}

// The banner

void MultiplayerWinnerPanel::Init(WinLoseEnum _winLoose) {
    const char* key = nullptr;
    const char* trigger = nullptr;
    switch (_winLoose) {
        case WinLoseEnum::WINNER: key = "YOU_WIN", trigger = "Winner"; break;
        case WinLoseEnum::LOSER: key = "YOU_LOSE", trigger = "Loser"; break;
        // A draw has its own text but shares the loser's animation.
        case WinLoseEnum::TIE: key = "DRAW", trigger = "Loser"; break;
        // Leaves before the key and the trigger are used, as both are still null here; the banner
        // keeps what it showed.
        case WinLoseEnum::NA: return;
    }
    WriteText(messageText, Localized(key));
    if (animator) animator->SetTrigger(trigger);
}

// The result panels

void MultiplayerGameOverOutcomeUI::Init(bool value) {
    if (!value || !RealtimeInRaceManager::Instance) return;
    Fill(localPlayerUI, RealtimeInRaceManager::Instance->LocalPlayer(), true);
    Fill(rivalUI, RealtimeInRaceManager::Instance->Rival(), false);
}

void MultiplayerGameOverOutcomeUI::Fill(PlayerUiFields& fields, const RealtimeInRaceManager::PlayerProperties& record,
                                        bool isLocal) {
    if (fields.finishTime_Text) {
        // In a RACE only the record in first place has its time shown, and the other gets "-". In
        // the other race types both times appear.
        if (RacedType() != RaceType::RACE || record.RaceFinishPosition == 1) {
            Strings::SetTimerTextWithFormat(*fields.finishTime_Text, record.FinishTime);
        } else {
            fields.finishTime_Text->text = "-";
        }
    }
    const bool won = record.Winlose == WinLoseEnum::WINNER;
    const int change = won ? GameConstants::MultiplayerWR_WinScore : -GameConstants::MultiplayerWR_LoseScore;
    WriteText(fields.playerName_Text, isLocal ? Localized("YOU") : Label::Literal(record.PlayerName_Short));
    WriteText(fields.increasedWR, std::to_string(change));
    ShowDisplay(fields.increasedWR_anim, won);
    ShowDisplay(fields.decreasedWR_anim, !won);
    // The total is filled for the local player only, because PilotManager holds no rating for the
    // rival.
    if (isLocal) {
        const int rating = PilotManager::Instance ? PilotManager::Instance->WeeklyRating : 0;
        const int total = won ? rating + GameConstants::MultiplayerWR_WinScore
                              : std::max(0, rating + GameConstants::MultiplayerWR_LoseScore);
        WriteText(fields.totalWR, std::to_string(total));
    }
    // A negative final score is shown as 0, so -20 reads the same as no points.
    score = std::max(0, record.FinalTotalScore);
    WriteText(fields.score_Text, Strings::Score(score));
    ShowDisplay(fields.winnerImage, won);
    // Only a win recolours the name, time, score and total. Otherwise these keep their present
    // colour, and only the rating change is tinted.
    if (won) {
        for (const Ref<Label>* text :
             {&fields.finishTime_Text, &fields.playerName_Text, &fields.score_Text, &fields.totalWR}) {
            Tint(*text, winnerColor);
        }
        Tint(fields.increasedWR, increasedWRColor);
    } else {
        Tint(fields.increasedWR, decreasedWRColor);
    }
}

// The distance between the cars

void CalculateDistanceBetweenPlayers::OnFirstFrame() {
    // A label assigned beforehand is kept; the scene path is only the fallback.
    if (distance) return;
    if (SceneObject* text = FindObject("Canvas 2D/UI Interface/Multiplayer Panel/Info Panel/Distance/Text")) {
        distance = text->Find<Label>();
    }
}

void CalculateDistanceBetweenPlayers::OnFrame() {
    // The cars may appear later than this component, so each one is looked for every frame until
    // it is found and its transform is then kept.
    if (!player) {
        if (SceneObject* car = FindWithTag("Player")) player = car->transform;
    }
    if (!rival) {
        if (SceneObject* car = FindWithTag("Rival")) rival = car->transform;
        // Measuring begins on the frame after the rival's car was found.
        return;
    }
    if (!player) return;
    meterBetweenPlayers = Distance(player->Position(), rival->Position());
    // A unit vector pointing from the rival to the player. With the player at (3, 0, 4) and the
    // rival at the origin, the distance is 5 and the direction (0.6, 0, 0.8). At distance 0 the
    // division is skipped and the last direction stays.
    if (meterBetweenPlayers > 0) direction = (player->Position() - rival->Position()) / meterBetweenPlayers;
    WriteText(distance, fmt::format("meter : {}", meterBetweenPlayers));
}

}  // namespace polvera
