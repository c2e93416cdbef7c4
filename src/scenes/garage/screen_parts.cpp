/*
 * Gives menu screens their common frame: a hidden panel with shades and a title, and a back
 * button. The two button overloads differ in what answers the back key.
 */
#include "scenes/garage/screen_parts.h"

#include "game/foundation/state/state_machine_main_menu.h"
#include "scenes/menu/back_key.h"

namespace polvera {

using namespace kit;

SceneObject& AddMenuScreen(StateMachine_MainMenu& menu, std::string name, std::string titleKey) {
    SceneObject& screen = AddBox(menu.object, std::move(name));
    screen.SetActive(false);
    AddShade(screen, "Top Shade", TopBand(220), Edge::Top);
    AddShade(screen, "Bottom Shade", BottomBand(200), Edge::Bottom);
    Localizing(AddTitle(screen, "Title", TopLeft({900, 110}, {40, 26}), {}), std::move(titleKey));
    return screen;
}

Button& AddBackButton(SceneObject& screen, Component& owner, std::function<void()> goBack) {
    Button& back = AddButton(screen, "Back Button", BottomLeft({300, 96}, {40, 40}), {"Back", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    back.onClick.Bind(&owner, std::move(goBack));
    // Lets the back key press this button, as the owner can be any component. The overload below
    // adds nothing of the kind, because it is given a BackButton_Base.
    back.object.Add<PressedByBackKey>();
    return back;
}

Button& AddBackButton(SceneObject& screen, BackButton_Base& backKey) {
    Button& back = AddButton(screen, "Back Button", BottomLeft({300, 96}, {40, 40}), {"Back", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    // Captured by reference, so the back key component has to live as long as the button.
    back.onClick.Bind(&backKey, [&backKey] { backKey.BackButtonAction(); });
    return back;
}

}  // namespace polvera
