/*
 * Ties scene names and resource paths to the functions that make them, handing those functions
 * over without calling them. RegisterScenes is the way in: it passes on the resources first,
 * through RegisterResources, then the scenes, and leaves the race and test scenes to functions of
 * their own. The names and paths are keys, so code that loads by them must spell them the same
 * way.
 */
#include "scenes/register_scenes.h"

#include "art/pictures/pictures.h"
#include "engine/core/resources.h"
#include "game/economy/daily_goals/daily_goal_list.h"
#include "game/economy/rewards/crate_reward.h"
#include "game/foundation/localization/localization_manager.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/cars/car_stand.h"
#include "scenes/cars/car_template.h"
#include "scenes/cars/mod_previews.h"
#include "scenes/cars/mod_resources.h"
#include "scenes/cars/mod_sheet.h"
#include "scenes/devtools/test_scenes.h"
#include "scenes/economy/goals/daily_goals_screen.h"
#include "scenes/first_scene.h"
#include "scenes/menu/main_menu.h"
#include "scenes/menu/special_day_decorations.h"
#include "scenes/popups/tool_tip_pop_up.h"
#include "scenes/race/result_pictures.h"
#include "scenes/race/track_scene.h"
#include "scenes/showcase/showcase.h"
#include "scenes/splash_scene.h"
#include "scenes/tutorial/tutorial_overlay.h"

namespace polvera {
namespace {

void RegisterResources() {
    Resources::Register<LocalizationManager>("Verbanta/LocalizationManager", LocalizationManager::Load);
    // One maker answers for a whole folder of pictures, where the line above ties a single path to
    // its loader.
    Resources::RegisterFolder<const Sprite>("Pictures/", art::MakePicture);
    Daily_Goal_List_SO::RegisterAll();
    CrateReward_List_SO::RegisterAll();
    RegisterTrackPictures();
    RegisterAudioResources();
    RegisterCarTemplates();
    RegisterModResources();
    RegisterToolTipTemplate();
    RegisterSpecialDayDecorations();
    RegisterDailyGoalsPopUpTemplate();
    RegisterModPreviews();
    RegisterTutorialOverlay();
}

}  // namespace

void RegisterScenes() {
    RegisterResources();
    Scenes::Register(kSplashScene, {.build = BuildSplash});
    Scenes::Register("First Scene", {.build = BuildFirstScene});
    Scenes::Register("MainMenu", {.build = BuildMainMenu});
    Scenes::Register(kShowcaseScene, {.build = BuildShowcase});
    Scenes::Register(kCarStandScene, {.build = BuildCarStand});
    Scenes::Register(kModSheetScene, {.build = BuildModSheet});
    Scenes::Register(kModStandScene, {.build = BuildModStand});
    // Race scenes come from data: a row of tables/layouts.json gives the scene's name, and a row
    // whose layout file does not exist is skipped.
    RegisterTrackScenes();
    RegisterTestScenes();
}

}  // namespace polvera
