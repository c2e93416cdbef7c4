// Leaving a scene: the load, and the panel that covers it.

#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "game/car/rendering/quality_segment_manager.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/economy/store/promotion_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/loading_panel.h"
#include "game/online/internet_control.h"
#include "game/online/live_ops_manager.h"

namespace polvera {

void GameManager::ShowLoadingPanel(bool value) {
    loadingPanel->ShowLoadingPanel(value);
}

bool GameManager::IsLoadingPanelShown() const {
    return loadingPanel->object.IsActive();
}

void GameManager::ReloadLoadLevel() {
    LoadScene(Scenes::ActiveName());
}

void GameManager::LoadScene(std::string name) {
    // Time spent in the first scene is not added to the total. The total is saved before the
    // check, which reads the saved value.
    if (!IsFirstScene()) {
        SaveTotalPlayTime();
        CheckTotalTimeForSinkSourceEvent();
    }
    // A race type is known only with a chosen track, so the other loads show the panel without a
    // tip.
    if (name == kMenuScene || name == kFirstScene || !selectedTrack_SO) {
        ShowLoadingPanel(true);
    } else {
        loadingPanel->ShowLoadingPanel(true, selectedTrack_SO->track.raceType);
    }
    if (name != kFirstScene) InternetControl::Instance->CheckInternetConnection();
    PromotionManager::Instance->PopUpMustWait();
    QualitySegmentManager::Instance->StartLoading(name);
    // Stops the scene being left from taking further input through this object. It may be absent,
    // hence the test.
    if (SceneObject* input = FindObject("EventSystem")) input->SetActive(false);
    loadingPanel->loadingSlider->SetValue(0);

    // The routine follows this very load, so a late answer from the channel cannot take hold of a newer one.
    const auto follow = [this, name, async = Scenes::LoadAsync(name)] { StartRoutine(LoadSceneAsync(name, async)); };
    if (name == kMenuScene) {
        follow();
    } else {
        // The load has already begun, since the lambda's capture starts it. The hook only decides
        // when the routine begins to follow it, and WhileAlive ties that callback to this manager.
        ChannelBridge::Instance()->RunLoadingHook(WhileAlive(this, follow));
    }
}

// Both parameters are taken by value, so the routine owns them across its waits.
Routine GameManager::LoadSceneAsync(std::string name, std::shared_ptr<SceneLoad> async) {
    co_yield RealSeconds(0.1f);
    // Holds the scene back at kReady, until the loop has seen that progress and lets it activate.
    async->allowActivation = false;
    while (!async->IsDone()) {
        loadingPanel->loadingSlider->SetValue(async->Progress());
        if (async->Progress() >= SceneLoad::kReady) {
            async->allowActivation = true;
            // The menu's decorations take over the slider from here, so it must not jump to 1 yet.
            if (LoadAdditiveScene(name)) co_return;
            loadingPanel->loadingSlider->SetValue(1);
        }
        co_yield NextFrame;
    }
}

bool GameManager::LoadAdditiveScene(const std::string& name) {
    // Stored for any scene, but acted on only for the menu. LevelStart reads the flag when the
    // menu arrives and then waits for the second scene.
    isThereAnAdditiveScene = LiveOpsManager::Instance->DoesSceneExistForSpecialDay();
    if (!isThereAnAdditiveScene || name != kMenuScene) return false;
    StartRoutine(LoadSpecialDayScene());
    return true;
}

Routine GameManager::LoadSpecialDayScene() {
    co_yield RealSeconds(0.1f);
    const std::string name(EnumName(LiveOpsManager::Instance->CurrentSpecialDay()));
    const std::shared_ptr<SceneLoad> async2 = Scenes::LoadAsync(name, LoadMode::Additive);
    while (async2->Progress() < SceneLoad::kReady) {
        // Carries on from where the menu's own load left the bar: progress 0 shows kReady, and 0.5
        // shows the point halfway between kReady and 1.
        loadingPanel->loadingSlider->SetValue(Lerp(SceneLoad::kReady, 1.0f, async2->Progress()));
        co_yield NextFrame;
    }
    loadingPanel->loadingSlider->SetValue(1);
}

}  // namespace polvera
