#include "scenes/race/recover_panel.h"

#include "engine/ui/image.h"
#include "game/car/recovery/recover_car.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

/// Reference units: above the handbrake and below the challenges, where the right thumb finds it after a crash.
constexpr Vec2 kButtonSize{330, 120};
constexpr Vec2 kButtonInset{48, 20};

}  // namespace

SceneObject& AddRecoverPanel(SceneObject& mainPanel) {
    SceneObject& panel = AddBox(mainPanel, "Recover Car");
    Image& black = panel.Add<Image>(nullptr, kBlack.WithAlpha(0));
    black.blocksPointer = false;
    auto& recover = panel.Add<RecoverCar>();

    Button& button = AddButton(panel, "Recover Button", Right(kButtonSize, kButtonInset),
                               {.text = "RECOVER", .icon = "backup-restore", .look = Look::Primary});
    Localizing(TextOf(button), "RECOVER");
    button.onClick.Bind(&recover, &RecoverCar::ResetCar);
    button.object.SetActive(false);

    // Out of reach while hidden: the button answers whenever it can be pressed. A "Go" while it is hidden waits, and
    // the next crash clears it.
    const Clip out = Clip()
                         .Slide(button, {{0, Vec2(0)}, {0.25f, {240, 0}, Ease::InCubic}})
                         .Fade(button, {{0, 1}, {0.25f, 0}})
                         .Active(button, {{0, true}, {0.25f, false}});
    auto& animator = panel.Add<Animator>(AnimationClock::Real);
    animator.State("Hidden", Clip().Active(button, {{0, false}})).On("Come", "Coming");
    animator.State("Coming", SlideIn(button, Edge::Right).Active(button, {{0, true}}))
        .Then("Waiting")
        .On("Go", "Going");
    animator.State("Waiting", Pulse(button)).Loop().On("Go", "Going");
    animator.State("Going", out).Then("Hidden").On("Come", "Coming");
    return panel;
}

}  // namespace polvera
