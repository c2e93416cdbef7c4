#pragma once

#include <string>
#include <string_view>

#include "game/foundation/state/state_machine_main_menu.h"
#include "scenes/kit/kit.h"

namespace polvera {

/// One figure of a profile or a board: an icon, a caption and a number. Answers with the number's label.
Label& AddStatFigure(SceneObject& parent, std::string name, const Placement& place, std::string captionKey,
                     std::string_view icon, Color iconTint);

/// The same in one line: the caption beside the icon and the number at the right end.
Label& AddStatLine(SceneObject& parent, std::string name, const Placement& place, std::string captionKey,
                   std::string_view icon, Color iconTint);

/// The back step of an online overlay: the button at the foot of its window, which the back key presses too.
template <typename BackKey>
void AddOverlayBack(StateMachine_MainMenu& menu, const kit::Dialog& dialog) {
    using namespace kit;
    Button& back = AddButton(dialog.window, "Back Button", BottomLeft({300, 96}, {40, 36}), {"Back", "arrow-left"});
    Localizing(TextOf(back), "BACK");
    auto& key = dialog.root.Add<BackKey>();
    key.stateMachine_MainMenu = menu;
    back.onClick.Bind(&key, [&key] { key.BackButtonAction(); });
}

}  // namespace polvera
