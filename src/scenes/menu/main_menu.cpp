/*
 * Assembles the main menu scene: the garage with its camera, one canvas that carries the state
 * machine, and the screens as children of that canvas. The state machine is the hub, handed to the
 * screen builders so that they can attach their panels and bind their buttons to it. The order of
 * calls matters, because a child added later is drawn over the earlier ones.
 */
#include "scenes/menu/main_menu.h"

#include "game/garage/car_selector.h"
#include "game/ui/popups/message_pop_ups.h"
#include "scenes/devtools/debug_panel.h"
#include "scenes/economy/adverts/free_rewards_panel.h"
#include "scenes/economy/adverts/tire_buy_panel.h"
#include "scenes/economy/crates/crate_room.h"
#include "scenes/economy/crates/daily_reward_screen.h"
#include "scenes/economy/goals/daily_goals_screen.h"
#include "scenes/economy/store/store_screen.h"
#include "scenes/garage/career_screens.h"
#include "scenes/garage/garage_screen.h"
#include "scenes/garage/modification_screens.h"
#include "scenes/garage/quick_play_screens.h"
#include "scenes/garage/tune_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/cards_overlay.h"
#include "scenes/menu/garage_set.h"
#include "scenes/menu/home_panel.h"
#include "scenes/menu/top_bar.h"
#include "scenes/online/leaderboard_screen.h"
#include "scenes/online/multiplayer_screen.h"
#include "scenes/online/pilot_screen.h"
#include "scenes/popups/pop_ups.h"
#include "scenes/tutorial/tutorial_steps_scene.h"

namespace polvera {
namespace {

// The object is switched off before the selector is added, so the selector starts out inactive.
// The menu keeps references to both.
void AddCarCreator(StateMachine_MainMenu& menu) {
    SceneObject& creator = kit::AddBox(menu.object, "Car Creator");
    creator.SetActive(false);
    menu.carCreator = creator;
    menu.carSelector = creator.Add<CarSelector>();
}

}  // namespace

void BuildMainMenu(SceneBuilder& scene) {
    kit::AddEventSystem(scene);
    MainMenuCamera& camera = AddGarageSet(scene);

    auto& menu = kit::AddScreen(scene, "Menu Canvas").Add<StateMachine_MainMenu>();
    menu.object.tag = "MenuCanvas2D";
    menu.mainMenuCamera = camera;
    // Built ahead of the screens because the home panel needs the quit popup, although the popups
    // belong in front of them.
    SceneObject& popUps = kit::AddBox(menu.object, "PopUp Panels");
    AddPopUps(popUps, menu);

    // From back to front.
    AddGarageTouchPanel(menu.object, camera);
    AddCarCreator(menu);
    // The search includes inactive objects, so the popup is found even while it is hidden.
    auto& quit = popUps.GetInChildren<PopUp_ConfirmQuitGame>(Inactive::Include);
    menu.statePanelsDict[MainMenuStates::MainMenu] = I_Panel(AddHomePanel(menu, quit));
    AddQuickPlayScreens(menu);
    AddCareerScreens(menu);
    AddGarageScreen(menu);
    AddModificationScreens(menu);
    AddTuneScreen(menu);
    AddCrateRoom(menu);
    AddDailyRewardScreen(menu);
    AddDailyGoalsScreen(menu);
    AddFreeRewardsPanel(menu);
    AddMultiplayerScreen(menu);
    AddStoreScreen(menu);
    AddMenuTopBar(menu);
    menu.statePanelsDict[MainMenuStates::Cards] = I_Panel(AddCardsOverlay(menu));
    AddTireBuyPanel(menu);
    AddPilotScreen(menu);
    AddLeaderboardScreen(menu);
    // Moves the popups to the last place among the canvas's children, and so to the front. With 20
    // children that is index 19. A screen added to the canvas after this line would cover them.
    popUps.SetSiblingIndex(menu.object.ChildCount() - 1);
    AddMenuTutorial(scene);
    AddDebugOptionsPanel(scene);
}

}  // namespace polvera
