/*
 * Drives the main menu's state machine through its button actions and checks which panel shows,
 * which overlay counts as open, what the channel is sent and when leaving a page asks first. The
 * fixture puts a bare, inactive panel behind the menu's states and keeps the arguments of the
 * latest popup request, so that a test can confirm it by hand. The actions change the shared menu
 * and game objects, so their order within a test matters. Panels are read straight after a call,
 * while sent messages are read a frame later.
 */
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "game/car/camera/main_menu_camera.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/economy/store/in_app_panel_controller.h"
#include "game/foundation/settings/game_settings.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/car_selector.h"
#include "game/garage/mod_receipt_manager.h"
#include "game/garage/modification_selector.h"
#include "game/ui/back_buttons.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/channel.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// The real menu's state machine, with a bare panel for every state.
class MenuStates : public FlowTest {
protected:
    using State = MainMenuStates;

    // The base set-up has to come first, since the menu is looked up through the running game. The
    // loop takes the enum values from 0 up to and including DailyGoals, so a state numbered above
    // that gets no bare panel here.
    void SetUp() override {
        FlowTest::SetUp();
        menu = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
        for (int state = 0; state <= int(State::DailyGoals); ++state) {
            SceneObject& panel = menu->object.AddChild("Panel");
            panel.SetActive(false);
            menu->statePanelsDict[State(state)] = I_Panel(panel);
        }
        // Color is the sole entry given to the camera. Its turn of -40 degrees about the up axis
        // is the pose the first test expects to read back, as 360 - 40 = 320.
        SceneObject& viewpoint = CreateObject("Viewpoint");
        viewpoint.transform.SetPose({0, 1, -3}, AngleAxis(-40, kUp));
        menu->mainMenuCamera->modCameraTransformDict = {{Mods::Color, viewpoint}};
        // Nothing answers the popup here. The arguments are kept so that a test can call
        // confirmAction itself, and a later request overwrites an earlier one.
        EventManager::OnShowPopUp.Add(this, [this](PopUpType, const PopUpArguments& arguments) { asked = arguments; });
    }

    SceneObject& Panel(State state) { return menu->PanelOf(state).GetPanelGameObject(); }
    // Goes through the whole dictionary, so comparing the result with a one-element vector also
    // proves that no other panel was left on.
    std::vector<State> Shown() {
        std::vector<State> shown;
        for (auto& [state, panel] : menu->statePanelsDict) {
            if (panel.GetPanelGameObject().IsActive()) shown.push_back(state);
        }
        return shown;
    }

    Ref<StateMachine_MainMenu> menu;
    PopUpArguments asked;
};

TEST_F(MenuStates, EachActionShowsItsPanelAlone) {
    using Menu = StateMachine_MainMenu;
    // The rows form one walk through the menu, not separate cases. GoToPreviousPage ends on
    // Car_Select when called there but on MainMenu when called from TrackList, so moving a row
    // changes what the rows after it should expect.
    const std::pair<void (Menu::*)(), State> actions[] = {{&Menu::GarageButton_Action, State::Car_Select},
                                                          {&Menu::GoToPreviousPage, State::Car_Select},
                                                          {&Menu::Play_Panel_Action, State::PlayMenu},
                                                          {&Menu::GameTypeButton_Action, State::GameTypeSelect},
                                                          {&Menu::TrackListButton_Action, State::TrackList},
                                                          {&Menu::GoToPreviousPage, State::MainMenu},
                                                          {&Menu::SelectSeason_Action, State::SelectSeason},
                                                          {&Menu::BackFromGameTypes, State::PlayMenu},
                                                          {&Menu::Tune_Action, State::Tune}};
    for (const auto& [action, state] : actions) {
        (*menu.*action)();
        EXPECT_EQ(menu->currentState, state);
        EXPECT_EQ(Shown(), std::vector{state});
        EXPECT_EQ(menu->carSelector->specSliders->IsActive(), state == State::Car_Select);
    }
    // The camera needs time to settle, hence the three seconds and the tolerances.
    RunFor(3);
    EXPECT_NEAR(menu->mainMenuCamera->transform.EulerAngles().y, 320, 0.1);
    EXPECT_NEAR(menu->mainMenuCamera->mainCamera->transform.LocalPosition().z, -3, 0.02);
}

TEST_F(MenuStates, TheChannelHearsWhichWayThePlayerGoes) {
    // The mode changes within the call itself, whereas the message name is checked after a frame
    // has run.
    menu->GameTypeButton_Action();
    EXPECT_EQ(int(ChannelBridge::Instance()->modeId), 1);
    menu->SelectSeason_Action();
    RunFrames(1);
    EXPECT_EQ(int(ChannelBridge::Instance()->modeId), 0);
    EXPECT_EQ(Channel::Get().Sent().back().name, "122");

    // Both values are set beforehand so that the checks below can show BackFromGameTypes clearing
    // them as well as sending its message.
    Game().selectedTrack_SO = &Database::Instance->allTracks[0];
    Game().isMultiplayer = true;
    menu->BackFromGameTypes();
    RunFrames(1);
    EXPECT_EQ(Channel::Get().Sent().back().name, "121");
    EXPECT_EQ(Game().selectedTrack_SO, nullptr);
    EXPECT_FALSE(Game().isMultiplayer);
}

TEST_F(MenuStates, OverlaysOpenAboveTheScreenAndLeaveItsStateAlone) {
    menu->HomeAction();
    // The second pass begins with Settings still open from the first. Closing Pilot must report
    // None even then.
    for (const bool isOpen : {true, false}) {
        menu->Pilot_Action(isOpen);
        EXPECT_EQ(Panel(State::Pilot).IsActive(), isOpen);
        EXPECT_EQ(menu->CurrentOverlayPanelState(), isOpen ? State::Pilot : State::None);
        menu->ShowSettingsPanel(isOpen);
        EXPECT_EQ(Game().gameSettings->object.IsActive(), isOpen);
        EXPECT_EQ(menu->CurrentOverlayPanelState(), isOpen ? State::Settings : State::None);
    }
    // Pilot has a panel in the same dictionary, so this would also catch one left on after
    // closing.
    EXPECT_EQ(Shown(), std::vector{menu->currentState});
}

TEST_F(MenuStates, TheStoreOpensOnOneTabAtTheWantedItem) {
    // Builds a single store tab by hand: a panel with scrolling content, and the toggle that
    // should be switched on with it.
    InAppPanelAndToggles& bundles = menu->inAppStatePanelsDict[State::InAppCarBundles];
    bundles.panel = menu->inAppPanel->AddChild("Bundles").Add<InAppPanelController>();
    bundles.toggle = menu->inAppPanel->AddChild("Tab").Add<Toggle>();
    bundles.panel->content = bundles.panel->object.AddChild("Content").Add<RectTransform>();
    bundles.panel->content->object.AddChild("Item").Add<RectTransform>(Placement{.sizeDelta = {200, 100}});

    menu->InApp_CarBundles_Action(3);
    RunFrames(1);
    EXPECT_EQ(menu->CurrentOverlayPanelState(), State::InAppCarBundles);
    EXPECT_TRUE(bundles.toggle->IsOn());
    // The offset is the wanted index times the item width, to the left: 3 * 200 gives -600. The
    // content holds one item here, so the index is not limited by the number of items.
    EXPECT_EQ(bundles.panel->content->AnchoredPosition().x, -600);
    menu->InApp_Gold_Action();
    EXPECT_FALSE(bundles.panel->object.IsActive());
    menu->InAppClose();
    EXPECT_FALSE(menu->inAppPanel->IsActive());
    EXPECT_EQ(menu->CurrentOverlayPanelState(), State::None);
}

TEST_F(MenuStates, LeavingUnpaidModificationsOrAnUnboughtTuneAsksFirst) {
    // The page gets a basket with a single entry, filed under Color, whose price decides whether
    // there is something unpaid.
    auto& page = Panel(State::Mods).Add<ModificationSelector>();
    page.modSelectPanel = page.modificationPreviewButton = page.object.AddChild("Kinds");
    SceneObject& receipt = page.object.AddChild("Right Receipt Panel").AddChild("Scroll View").AddChild("Viewport");
    auto& basket = receipt.AddChild("Content").Add<ModReceiptManager>();
    auto& paint = basket.object.AddChild("Paint").Add<ModReceiptItem>();
    basket.modAndReceiptItem_Dict[Mods::Color] = paint;
    Panel(State::Tune).AddChild("Back Button").Add<BackButton_Tune>().purchaseButton =
        Panel(State::Tune).AddChild("Buy").Add<Button>();

    for (const State state : {State::SelectMods, State::Tune}) {
        // The price is set again on each pass, so the second does not depend on what confirming
        // the first did to the basket.
        paint._itemPrice = 2;
        state == State::Tune ? menu->Tune_Action() : menu->ModificationMainPage();
        menu->GarageButton_Action();
        // The garage button must only ask at this point; the move to Car_Select happens when
        // confirmAction runs.
        EXPECT_EQ(menu->currentState, state);
        ASSERT_NE(asked, nullptr);
        // Taking the arguments out leaves the member empty, so the second pass cannot be satisfied
        // by the popup of the first.
        std::exchange(asked, {})->confirmAction();
        EXPECT_EQ(Shown(), std::vector{State::Car_Select});
    }
}

TEST_F(MenuStates, AStoredPanelIsMadeOnceAndNeverJustToBeHidden) {
    int made = 0;
    // The counter goes up when the template's builder runs, not when the template is registered or
    // fetched.
    Resources::Register<const ObjectTemplate>("Panels/Trial", [&] {
        return ObjectTemplate{"Trial", [&](SceneObject& root) {
                                  root.Add<Canvas>();
                                  ++made;
                              }};
    });
    I_Panel panel("Panels/Trial");
    // Hiding a panel that does not exist yet must not build it.
    panel.ShowPanel(false);
    EXPECT_EQ(made, 0);
    // Show, hide, show: the second showing has to reuse the first instance, which leaves the
    // counter at one.
    for (const bool isShown : {true, false, true}) {
        panel.ShowPanel(isShown);
        EXPECT_EQ(menu->object.Child("Trial(Clone)").IsActive(), isShown);
        EXPECT_EQ(panel.GetPanelGameObject().Get<Canvas>().overrideSorting, isShown);
    }
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace polvera
