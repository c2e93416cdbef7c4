/*
 * Assembles the rate-us popup on the holder from the shared popup window, a face emblem, a row of
 * animated stars and the answer buttons. References to the parts go into PopUp_RateUs, which can
 * then change pages by altering these widgets, without building new ones.
 */
#include "scenes/popups/rate_us_pop_up.h"

#include <optional>

#include "game/ui/popups/rate_us_pop_up.h"
#include "scenes/popups/pop_up_window.h"

namespace polvera {

using namespace kit;

namespace {

/// Five gold stars over the face, the middle one largest, each popping in after the last.
SceneObject& AddStars(SceneObject& stage) {
    constexpr float kSizes[] = {76, 96, 124, 96, 76};
    constexpr float kLifts[] = {0, 28, 44, 28, 0};
    SceneObject& stars = AddBox(stage, "Stars", Bottom({400, 170}, {0, 6}));
    std::optional<Clip> motion;
    for (int i = 0; i < 5; ++i) {
        // Centres run from -160 to 160 in steps of 80, so the outer stars, 76 wide, reach 198 and
        // stay inside the 400 wide box.
        const float x = 80.0f * float(i - 2);
        Image& star = AddIcon(stars, "Star " + std::to_string(i + 1), Bottom(Vec2(kSizes[i]), {x, kLifts[i]}), "star",
                              Colors().gold);
        const Clip pop = PopIn(star, 0.1f + 0.08f * float(i));
        // The first star starts the clip and the later ones merge into it, so one animation plays
        // the whole row, with starts from 0.1 to 0.42 seconds.
        if (motion)
            motion->With(pop);
        else
            motion = pop;
    }
    Animate(stars, std::move(*motion));
    return stars;
}

}  // namespace

void BuildRateUsPopUp(SceneObject& holder) {
    auto& popUp = holder.Add<PopUp_RateUs>();
    const PopUpWindow window(holder, Colors().gold);
    window.AddEmblem("emoticon-happy");
    popUp.starIMG = AddStars(window.stage);
    popUp.headerText = window.dialog.title;
    popUp.messageText = window.message;

    // No binding closes it: the first page's two answers lead to the second page.
    Button& cancel = window.AddChoice("Cancel Button", {});
    // Both answers start with an empty caption; their labels are handed over below so that the
    // text can differ from page to page.
    Button& confirm = window.AddChoice("Confirm Button", {}, {.look = Look::Primary});
    popUp.cancelButton = cancel;
    popUp.confirmButton = confirm;
    popUp.cancelButtonText = TextOf(cancel);
    popUp.confirmButtonText = TextOf(confirm);
    popUp.closeButton = AddCloseCross(window.dialog.window, {20, 8});
    popUp.closeButton->object.name = "Close Button";
}

}  // namespace polvera
