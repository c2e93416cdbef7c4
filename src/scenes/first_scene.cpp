/*
 * Fills the first scene with the game's long-lived managers, each on a named object, and with the
 * few panels they need from the start: consent, loading and settings. Construction order carries
 * the dependencies, from debugging and saving through the data tables to the online services,
 * adverts, audio and, after the other managers, the GameManager. AddKept marks an object to
 * survive scene changes, and BuildGameManager joins the GameManager to its panels.
 */
#include "scenes/first_scene.h"

#include "game/car/rendering/quality_segment_manager.h"
#include "game/economy/adverts/ads_black_screen_fix.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/channel/advert_code_queue.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/economy/store/promotion_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/loading_panel.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/online/backend_currency_manager.h"
#include "game/online/backend_manager.h"
#include "game/online/consent/gdpr_consent.h"
#include "game/online/internet_control.h"
#include "game/online/live_ops_manager.h"
#include "game/online/multiplayer/multiplayer_states.h"
#include "game/online/pilot_manager.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/kit/screen.h"
#include "scenes/loading_screen.h"
#include "scenes/menu/settings_panel.h"
#include "scenes/online/consent_panels.h"

namespace polvera {
namespace {

/// For a manager that does not keep itself across scenes.
SceneObject& AddKept(SceneBuilder& scene, std::string name) {
    // The object is marked before it is returned, so whatever component the caller adds is already
    // on a kept object.
    SceneObject& object = scene.Add(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

void BuildGameManager(SceneObject& root) {
    auto& manager = root.Add<GameManager>();
    manager.adsBlackScreenFix = root.Add<AdsBlackScreenFix>();
    manager.loadingPanel = AddLoadingPanel(root);
    SceneObject& settings = root.AddChild("Settings Panel");
    // Switched off before anything is added to it, so the settings do not show at the start.
    settings.SetActive(false);
    manager.gameSettings = settings.Add<GameSettings>();
    // Needs gameSettings to be set, as it builds the panel on the component added just above.
    AddSettingsPanel(*manager.gameSettings);
}

}  // namespace

// The managers are created in this order, and each may use those before it.
void BuildFirstScene(SceneBuilder& scene) {
    AddKept(scene, "Debug Mode Control").Add<DebugModeControl>();
    AddKept(scene, "Save Manager").Add<SaveManager>();
    // Held by reference because loading the tables on the next line needs the constants, so the
    // two cannot change places.
    const auto& constants = scene.Add("Game Constants").Add<GameConstants>();
    scene.Add("Database").Add<Database>(Tables::Load(constants));
    scene.Add("Game Progress").Add<GameProgress>();
    scene.Add("State Action Manager").Add<StateActionManager>();
    scene.Add("Game Settings Manager").Add<GameSettingsManager>();
    // The callback below captures this manager by reference and passes the settings back to it, so
    // the manager must still exist whenever the service answers.
    auto& segments = scene.Add("Quality Segment Manager").Add<QualitySegmentManager>();
    // Our own service has no segments: the settings file may name one.
    segments.service.Initialize(Settings::Get().qualitySegment,
                                [&segments](const std::string& settingsJson, bool isBaseline, const std::string& name) {
                                    segments.HandleConfigurationSettings(settingsJson, isBaseline, name);
                                });

    // Both backend managers share one kept object and so survive or go together.
    SceneObject& backend = AddKept(scene, "Backend");
    backend.Add<BackendManager>();
    backend.Add<BackendCurrencyManager>();
    SceneObject& consent = scene.Add("Consent");
    // The consent component sits on the same object that the panels are built under, and is handed
    // to them as they are made.
    AddConsentPanels(consent, consent.Add<GDPR_Consent_Quarlex>());
    scene.Add("Internet Control").Add<InternetControl>();
    scene.Add("Live Ops Manager").Add<LiveOpsManager>();
    scene.Add("Pilot Manager").Add<PilotManager>();
    scene.Add("Multiplayer States").Add<MultiplayerStates>();

    scene.Add("Ads Manager").Add<AdsManager>();
    scene.Add("Advert Code Queue").Add<AdvertCodeQueue>();
    scene.Add("Promotion Manager").Add<PromotionManager>();
    scene.Add("Event Reward Manager").Add<EventRewardManager>();

    BuildAudioManager(scene.Add("Audio Manager"));
    BuildGameManager(scene.Add("Game Manager"));
    // For the language page of a new install.
    kit::AddEventSystem(scene);
}

}  // namespace polvera
