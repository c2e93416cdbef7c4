#pragma once

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

class Image;
class Label;
class Slider;

/// Covers the screen during a scene load. Before a race it also explains the race type.
class LoadingPanel : public Component {
public:
    Ref<SceneObject> gameTypeTipPanel;
    Ref<Label> gameTypeTip_HeaderText;
    Ref<Label> gameTypeTip_InfoText;
    Ref<Image> gameTypeTip_Icon;
    /// 0..1, written by the game manager.
    Ref<Slider> loadingSlider;

    /// Without a tip.
    void ShowLoadingPanel(bool value);
    void ShowLoadingPanel(bool value, RaceType raceType);
    void ShowGameTypeTip(bool showTip, RaceType raceType = {});

private:
    void OnCreate() override;
};

}  // namespace polvera
