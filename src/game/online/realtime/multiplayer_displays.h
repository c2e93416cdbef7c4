#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "game/online/realtime_in_race_manager.h"

namespace polvera {

/// The in-race panel of an online race, tagged "MultiplayerUIPanel": waiting for the rival's car, you against the
/// rival until the countdown, the pre-race information until the start, and the rematch button.
class MultiplayerInGameUI_Manager : public Component {
public:
    Ref<SceneObject> infoPanel;
    Ref<Label> rivalText;
    Ref<SceneObject> waitingForRivalPanel;
    Ref<SceneObject> rematchButton;
    Ref<SceneObject> youVsRivalPanel;
    bool IsRaceStarted() const { return isRaceStarted; }

    void OnOpponentLoaded() { ShowWaitingForRivalPanel(false); }
    void ShowWaitingForRivalPanel(bool value);
    void SetRivalNameOnPlayerPanel();
    void CloseYouVsRivalPanel();
    /// Hides the cinematic's canvas, of whichever form the scene has.
    void CloseCinemascope();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnRaceStarted();

    bool isRaceStarted = false;
};

/// The two live scores of a CLASSIC race, tagged "MultiplayerScoreUI".
class MultiplayerScoreUI : public Component {
public:
    Ref<Label> localPlayerNameText, rivalPlayerNameText, localPlayerScoreText, rivalPlayerScoreText;

    /// False hides the display; true shows 0 for both.
    void Init(bool value);
    void SetLocalScore(int _score);
    void SetRivalScore(int _score);
    void SetPlayerNames(const std::string& _local, const std::string& _rival);
};

/// One player's row of the pause menu in an online race.
class MultiplayerPauseUI : public Component {
public:
    Ref<Label> playerNameText, scoreText;

    void SetUI(const std::string& _name, int _score);
};

/// The 1st or 2nd label; it animates only when the position changes.
class PositionPanel_Multiplayer : public Component {
public:
    Ref<Label> playerPosText;
    Ref<Label> playerPosTextAnim;
    Ref<Animator> animator;

    void SetPosition(int position);
    int OldPosition() const { return oldPosition; }

private:
    int oldPosition = 0;
};

/// The win, lose or draw banner of an online race.
class MultiplayerWinnerPanel : public Component {
public:
    Ref<Label> messageText;
    Ref<Animator> animator;

    void Init(WinLoseEnum _winLoose);
};

/// The two result panels of the end-of-race screen: name, score, finish time and the change of the weekly rating.
class MultiplayerGameOverOutcomeUI : public Component {
public:
    struct PlayerUiFields {
        Ref<Label> playerName_Text, score_Text, finishTime_Text;
        /// The local panel only.
        Ref<Label> totalWR;
        Ref<Label> increasedWR;
        Ref<SceneObject> increasedWR_anim, decreasedWR_anim, winnerImage;
    };

    static constexpr char winnerColor[] = "#F6D216FF";
    static constexpr char increasedWRColor[] = "#56FF81FF";
    static constexpr char decreasedWRColor[] = "#FF2626FF";

    PlayerUiFields localPlayerUI, rivalUI;

    /// Fills both panels from the race's records when the race is online.
    void Init(bool value);

private:
    void Fill(PlayerUiFields& fields, const RealtimeInRaceManager::PlayerProperties& record, bool isLocal);
    int score = 0;
};

/// The distance between the two cars, on the pre-race information panel.
class CalculateDistanceBetweenPlayers : public Component {
public:
    float meterBetweenPlayers = 0;
    Ref<Transform> player, rival;
    Vec3 direction;
    Ref<Label> distance;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace polvera
