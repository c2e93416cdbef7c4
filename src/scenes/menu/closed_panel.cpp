/*
 * Makes a notice for each screen in kScreens and registers its root in the menu's statePanelsDict.
 * The on-screen button and the back key share one way back, and AddBackKey decides which of the
 * two drives the other.
 */
#include "scenes/menu/closed_panel.h"

#include "game/ui/back_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/back_key.h"

namespace polvera {
namespace {

// The button calls the key component, so BackKey must have a public BackButtonAction. The captured
// reference relies on the key sitting on the panel that contains the button.
template <typename BackKey>
BackKey& AddBackKey(StateMachine_MainMenu& menu, SceneObject& panel, Button& back) {
    auto& key = panel.Add<BackKey>();
    key.stateMachine_MainMenu = menu;
    back.onClick.Bind(&key, [&key] { key.BackButtonAction(); });
    return key;
}

/// The back key of the screen that a state shows, which its back button presses too. `goBack` serves a screen that
/// has none.
void AddBackKey(StateMachine_MainMenu& menu, MainMenuStates state, SceneObject& panel, Button& back,
                std::function<void()> goBack) {
    using enum MainMenuStates;
    // In the first two cases the key component holds the action, and `goBack` is dropped. By
    // default it is the reverse: the button holds `goBack`, and PressedByBackKey presses the
    // button. Multiplayer goes that way, so both end in HomeButton_Action.
    switch (state) {
        case Free_Rewards: AddBackKey<BackButton_FreeRewards>(menu, panel, back); return;
        case TireBuy: AddBackKey<BackButton_TireBuy>(menu, panel, back); return;
        default: back.onClick.Bind(&menu, std::move(goBack)); back.object.Add<PressedByBackKey>();
    }
}

SceneObject& AddClosedPanel(StateMachine_MainMenu& menu, MainMenuStates state, std::string name, std::string titleKey,
                            std::function<void()> goBack) {
    using namespace kit;
    const Dialog dialog = AddDialog(menu.object, std::move(name), {900, 480}, {});
    Localizing(dialog.title, std::move(titleKey));
    AddIcon(dialog.window, "Icon", Left({130, 130}, {70, 14}), "lock", Colors().mutedText);
    Localizing(AddLabel(dialog.window, "Text", Fill({230, Dialog::kHeaderHeight, 60, 150}), Type::Body),
               "NOT_OPEN_YET");
    Button& back = AddButton(dialog.window, "Back Button", Bottom({340, 96}, {0, 40}), {"Back", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    AddBackKey(menu, state, dialog.root, back, std::move(goBack));
    return dialog.root;
}

}  // namespace

void AddClosedScreens(StateMachine_MainMenu& menu) {
    struct Screen {
        MainMenuStates state;
        const char *name, *titleKey;
    };
    using enum MainMenuStates;
    constexpr Screen kScreens[] = {
        {Multiplayer, "Multiplayer Panel", "MULTIPLAYER"},
    };
    for (const auto& [state, name, titleKey] : kScreens) {
        // Replaces a panel already registered for the state. The lambda keeps a reference to
        // `menu`, which must outlive the button.
        menu.statePanelsDict[state] =
            I_Panel(AddClosedPanel(menu, state, name, titleKey, [&menu] { menu.HomeButton_Action(); }));
    }
}

}  // namespace polvera
