/*
 * Builds the x2 offer as one holder that carries the button, the advert component and the
 * animator, with the visible face as a child panel. A click goes to
 * RewardedAdsForGameOver::WatchVideo, which works with the race result, total and time bar handed
 * to it here. The fade-out clip ends by calling back into that same component.
 */
#include "scenes/economy/adverts/double_money_button.h"

#include "engine/ui/canvas.h"
#include "game/economy/adverts/rewarded_ads.h"
#include "game/race/finish/game_over.h"
#include "game/ui/text_counter.h"
#include "scenes/kit/kit.h"

namespace polvera {

using namespace kit;

void AddDoubleMoneyButton(SceneObject& parent, const Placement& place, GameOver& gameOver, TextCounter& total) {
    SceneObject& holder = AddBox(parent, "Double Money Button", place);
    holder.Add<CanvasGroup>();
    // A sibling of the face, so the pulse and the shrinking, which act on the face, leave the
    // glow's size alone.
    AddPicture(holder, "Glow", Center(Vec2(360)), GlowSprite(), Colors().gold.WithAlpha(0.35f));
    SceneObject& face = AddPanel(holder, "Face", Fill(), Look::Gold);
    AddIcon(face, "Icon", Left(Vec2(50), {30, 4}), "play-circle", InkOn(Look::Gold));
    AddLabel(face, "Times", Fill({88, 4, 24, 20}), Type::Title, "x2",
             {.align = Align::Center, .color = InkOn(Look::Gold), .size = 60});
    Slider& slider = AddProgressBar(face, "Time Slider", BottomBand(10, {26, 0, 26, 10}), 1, Colors().accent);
    auto& button = holder.Add<Button>();

    auto& advert = holder.Add<RewardedAdsForGameOver>();
    advert.gameOver = gameOver;
    advert.totalEarningText = total;
    advert.timeSlider = slider;
    button.onClick.Bind(&advert, &RewardedAdsForGameOver::WatchVideo);

    auto& animator = holder.Add<Animator>(AnimationClock::Real);
    animator.State("Idle").If("indicate", "Indicate");
    animator.State("Indicate", Pulse(face)).Loop();
    // The fade, the shrinking and the callback share the time 0.4. Change them together, or
    // FadeOutAnimationFinished comes before the button is gone or too long after.
    animator.Triggered("fadeOutTriger", Clip()
                                            .Fade(holder, {{0, 1}, {0.4f, 0, Ease::InQuad}})
                                            .Scale(face, {{0, 1}, {0.4f, 0.7f, Ease::InQuad}})
                                            .At(0.4f, advert, &RewardedAdsForGameOver::FadeOutAnimationFinished));
}

}  // namespace polvera
