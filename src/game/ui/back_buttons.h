#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace polvera {

class Button;
class CarSelector;
class DailyRewardTimer;
class GameSettings;
class LanguageManager;
class MultiplayerMenu_UI_Manager;
class PauseButtons;
class PopUp_RewardMessage;
class Realtime_MainMenuManager;
class ModReceiptManager;
class StateMachine_MainMenu;
class TuneSelector;

/// Requests the popup that warns of leaving a garage page with something chosen but not paid for.
void AskToLeaveWithoutBuying(std::function<void()> onConfirm);

/// Runs a screen's back step when the back key is pressed, for as long as the screen is shown. Each press runs the
/// steps of every shown screen and overlay, in the order in which they were shown.
class BackButton_Base : public Component {
public:
    /// Found on first use, on the object tagged "MenuCanvas2D", when the scene has not set it.
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;

    /// The screen's back step. Reports nothing visible of its own.
    virtual void BackButtonAction();

protected:
    void OnEnable() override;
    StateMachine_MainMenu& Menu();
};

class BackButton_Cards : public BackButton_Base {
public:
    void BackButtonAction() override;
};

class BackButton_CarSelect : public BackButton_Base {
public:
    Ref<CarSelector> carSelector;
    void BackButtonAction() override;
};

/// Does nothing while a reward that the crate room has offered waits to be claimed.
class BackButton_CrateRoom : public BackButton_Base {
public:
    bool isRewardClaimPopUpActive = false;
    void BackButtonAction() override;

protected:
    void OnEnable() override;
};

class BackButton_DailyGoals : public BackButton_Base {
public:
    void BackButtonAction() override;
};

class BackButton_DailyReward : public BackButton_Base {
public:
    Ref<DailyRewardTimer> dailyRewardTimer;
    void BackButtonAction() override;
};

class BackButton_FreeRewards : public BackButton_Base {
public:
    void BackButtonAction() override;
};

class BackButton_InApp : public BackButton_Base {
public:
    void BackButtonAction() override;
};

/// On the first run the language page has no way back.
class BackButton_Language : public BackButton_Base {
public:
    Ref<LanguageManager> languageManager;
    void BackButtonAction() override;
};

class BackButton_Leaderboard : public BackButton_Base {
public:
    void BackButtonAction() override;
};

/// Stops a search for a rival and leaves the step of the screen that shows; once the rival is found it stays.
class BackButton_Multiplayer : public BackButton_Base {
public:
    Ref<MultiplayerMenu_UI_Manager> multiplayerMenu_UI_Manager;
    Ref<Realtime_MainMenuManager> realtime_MainMenuManager;
    void BackButtonAction() override;

protected:
    void OnCreate() override;
};

/// Resumes the race.
class BackButton_PauseMenu : public BackButton_Base {
public:
    Ref<PauseButtons> pauseButtons;
    void BackButtonAction() override;
};

class BackButton_Pilot : public BackButton_Base {
public:
    void BackButtonAction() override;
};

class BackButton_PlayPanel : public BackButton_Base {
public:
    void BackButtonAction() override;
};

class BackButton_QP_GameTypes : public BackButton_Base {
public:
    void BackButtonAction() override;
};

class BackButton_QP_TrackList : public BackButton_Base {
public:
    void BackButtonAction() override;
};

class BackButton_RewardMessage : public BackButton_Base {
public:
    Ref<PopUp_RewardMessage> popUpRewardMessage;
    void BackButtonAction() override;
};

/// Keeps what was chosen on the settings page, and leaves it.
class BackButton_Settings : public BackButton_Base {
public:
    Ref<GameSettings> gameSettings;
    void BackButtonAction() override;
};

class BackButton_TireBuy : public BackButton_Base {
public:
    void BackButtonAction() override;
};

/// Leads from a modification page back a level, asking first when the basket holds something unpaid.
class BackButton_Modification : public BackButton_Base {
public:
    Ref<ModReceiptManager> modReceiptManager;
    void BackButtonAction() override;
};

/// Leads from the tune page back to the garage, asking first while a tune that has not been bought is chosen.
class BackButton_Tune : public BackButton_Base {
public:
    Ref<Button> purchaseButton;
    Ref<TuneSelector> tuneSelector;

    /// True while a tune that has not been bought is selected.
    bool IsPurchaseButtonActive() const;
    void BackButtonAction() override;

private:
    void ConfirmAndExitWithoutBuyingTune();
};

}  // namespace polvera
