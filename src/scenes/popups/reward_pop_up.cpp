/*
 * Builds the full-screen reward message: a masked layer of light and confetti at the back, then
 * the title, prize picture, name plate, mascot and buttons. PopUp_RewardMessage receives
 * references to the parts it fills in, and both buttons call back into it. The helpers return
 * their piece or clip without playing it, and the builder joins the entrances into one animation
 * on the panel.
 */
#include "scenes/popups/reward_pop_up.h"

#include "engine/ui/canvas.h"
#include "game/ui/back_buttons.h"
#include "game/ui/popups/message_pop_ups.h"
#include "scenes/mascot.h"
#include "scenes/popups/pop_up_window.h"

namespace polvera {

using namespace kit;

namespace {

// Shared by the picture, the radiance and the confetti's origin, so the burst stays centred on the
// prize.
constexpr Vec2 kPrizeMiddle{0, 80};

/// Scraps of paper that burst from behind the prize and sink away.
Clip AddConfetti(SceneObject& parent) {
    constexpr int kScraps = 44;
    constexpr float kGoldenAngle = 2.39996f;  // radians: spreads them evenly without drawing on the rules' dice
    constexpr float kBurst = 0.15f, kSpread = 0.8f;
    const std::array colors{Colors().gold, Colors().accent, Colors().text, Colors().success, Colors().gold};
    SceneObject& confetti = AddBox(parent, "Confetti", Center(Vec2(0), kPrizeMiddle));
    Clip clip;
    for (int i = 0; i < kScraps; ++i) {
        const float share = float(i) / kScraps, angle = float(i) * kGoldenAngle;
        // Scraps land on a flattened ellipse, and later ones fly farther: scrap 0 peaks at (369,
        // 0), which is 0.45 of 820, while the last reaches almost the full radius.
        const Vec2 peak = Vec2(std::cos(angle), std::sin(angle)) * Vec2(820, 380) * Lerp(0.45f, 1.0f, share);
        // Farther scraps also last longer, from 2 seconds for the first to about 3.5 for the last.
        const float gone = 2 + 1.5f * share;
        const Vec2 size = Vec2(26, 12) * (0.8f + 0.2f * float(i % 3));
        // Gold stands at both ends of the five colours, so it turns up twice as often as each of
        // the others.
        Image& scrap = AddPicture(confetti, "Scrap", Center(size), nullptr, colors[std::size_t(i) % colors.size()]);
        // A scrap is invisible until the burst at 0.15 seconds, flies out until 0.8, then sinks
        // 200 units while it turns. It fades over its last 0.6 seconds, and odd and even scraps
        // spin in opposite directions.
        clip.Move(scrap,
                  {{kBurst, Vec2(0)}, {kSpread, peak, Ease::OutCubic}, {gone, peak - Vec2(0, 200), Ease::InQuad}})
            .Turn(scrap, {{0, 37.0f * float(i)}, {gone, 37.0f * float(i) + (i % 2 ? 600.0f : -480.0f)}})
            .Alpha(scrap, {{kBurst, 0}, {kBurst + 0.1f, 1}, {gone - 0.6f, 1}, {gone, 0}});
    }
    return clip;
}

SceneObject& AddPrizeName(SceneObject& panel, PopUp_RewardMessage& popUp) {
    SceneObject& plate = AddPlate(panel, "Amount", Center({620, 116}, {0, -220}), Look::Glass).object;
    popUp.smallImage = AddPicture(plate, "Small Image", Left(Vec2(84), {36, 0}), nullptr);
    // The inset of 124 keeps the text clear of the small image, which ends at 36 + 84 = 120.
    popUp.messageText = AddLabel(plate, "Text", Fill(124, 8), Type::Number, {},
                                 {.align = Align::Center, .color = Colors().gold, .size = 80});
    return plate;
}

}  // namespace

void BuildRewardPopUp(SceneObject& holder) {
    auto& popUp = holder.Add<PopUp_RewardMessage>();
    SceneObject& panel = AddBox(holder, {});
    MakeFullPanel(panel);
    panel.Add<Image>(nullptr, Colors().backdrop.WithAlpha(0.95f));

    SceneObject& lights = AddBox(panel, "Lights").Add<Mask>().object;  // they reach past the edges of the screen
    // The glow is stretched to a wide wash, so it must not keep the proportions of its sprite.
    AddPicture(lights, "Wash", Center({2400, 1300}), GlowSprite(), Colors().accent.WithAlpha(0.3f)).preserveAspect =
        false;
    AddRadiance(lights, Center(Vec2(1200), kPrizeMiddle), Colors().gold);
    // The scraps are children of the masked layer, which is added before the prize, so they come
    // out from behind it.
    const Clip confetti = AddConfetti(lights);
    Label& title = AddLabel(panel, "Title", Center({1200, 130}, {0, 400}), Type::Title, {},
                            {.align = Align::Center, .size = 104, .hasShadow = true});
    Localizing(title, "CONGRATULATIONS");
    popUp.bigImage = AddPicture(panel, "Big Image", Center({720, 440}, kPrizeMiddle), nullptr);
    SceneObject& name = AddPrizeName(panel, popUp);
    SceneObject& corner = AddBox(panel, "Mascot Corner", Center(Vec2(460), {-600, -220}));
    popUp.mascot = AddMascot(corner, "Mascot", Fill());

    Button& confirm = AddButton(panel, "Confirm Button", Center({460, 112}, {0, -384}), {.look = Look::Primary});
    Localizing(TextOf(confirm), "AWESOME");
    // The two ways out differ: this button runs the popup's OK action, while the cross only closes
    // it.
    confirm.onClick.Bind(&popUp, &PopUpClass::OK_Action);
    popUp.confirmButton = confirm;
    popUp.cancelButton = AddCloseCross(panel, Vec2(Metrics().margin));
    popUp.cancelButton->onClick.Bind(&popUp, &PopUpClass::ClosePopUp);
    panel.Add<BackButton_RewardMessage>().popUpRewardMessage = popUp;

    // One clip drives the whole entrance, so the delays count from the same start: the prize grows
    // from 0.05 seconds and the confetti bursts at 0.15, while it is still growing.
    Animate(panel, FadeIn(panel)
                       .Scale(*popUp.bigImage, {{0.05f, 0}, {0.5f, 1, Ease::OutBack}})
                       .With(confetti)
                       .With(PopIn(title, 0.1f))
                       .With(PopIn(name, 0.3f))
                       .With(SlideIn(corner, Edge::Left, 0.3f))
                       .With(FadeIn(confirm, 0.4f)));
}

}  // namespace polvera
