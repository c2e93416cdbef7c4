#pragma once

#include "engine/scene/scene_object.h"

// Widgets that put their own object, or its button, out of use. None of them ever puts it back.
namespace polvera {

enum class SituationForButton { Multiplayer, Daily_Race };

/// Gives a button these two states in an online race.
class ButtonInactiveInXX : public Component {
public:
    /// Only Multiplayer has an effect.
    SituationForButton situationForButton = SituationForButton::Multiplayer;
    bool isInteractible = true;
    bool isActive = true;

private:
    void OnFirstFrame() override;
};

/// Disables a button and fades it, in its text's colour, in a race on today's daily track.
class ButtonInactiveOnDailyTrack : public Component {
public:
    bool hideOnMultiplayer = false;

private:
    void OnFirstFrame() override;
    void FadeOut();
};

enum class HowToDisable { ButtonNonInteractible, HideGameObject };

/// Base of the offers that are withdrawn once the player owns the thing.
class DisableButton : public Component {
public:
    explicit DisableButton(HowToDisable disableStyle) : disableStyle(disableStyle) {}

    HowToDisable disableStyle;

protected:
    virtual bool disableTrueSituation() const = 0;
    void OnEnable() override { Init(); }
    void Init();
};

class DisableOnMechanic : public DisableButton {
public:
    using DisableButton::DisableButton;

private:
    bool disableTrueSituation() const override;
    void OnEnable() override;
};

class DisableOnRemoveAds : public DisableButton {
public:
    using DisableButton::DisableButton;

private:
    bool disableTrueSituation() const override;
};

/// Hides its object five seconds after it first appears.
class DisableSelfInSeconds : public Component {
private:
    void OnFirstFrame() override { StartRoutine(HideLater()); }
    Routine HideLater();
};

class HideOnAndroid : public Component {
private:
    void OnFirstFrame() override { object.SetActive(false); }
};

}  // namespace polvera
