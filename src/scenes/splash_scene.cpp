/*
 * Builds the splash scene: an object carrying SplashToFirstScene, and a screen where a glow fades
 * in while the logo slides in from the left.
 */
#include "scenes/splash_scene.h"

#include "engine/core/resources.h"
#include "game/foundation/splash.h"
#include "scenes/kit/kit.h"

namespace polvera {

void BuildSplash(SceneBuilder& scene) {
    using namespace kit;
    scene.Add("Splash").Add<SplashToFirstScene>();

    SceneObject& screen = AddScreen(scene, "Canvas");
    screen.Add<Image>(nullptr, Colors().panel.WithAlpha(1));
    Image& glow = AddPicture(screen, "Glow", Center({1900, 800}), GlowSprite(), Colors().accent.WithAlpha(0.22f));
    // Lets the glow stretch to fill its wide 1900 by 800 box.
    glow.preserveAspect = false;
    Image& logo = AddPicture(screen, "Logo", Center({1100, 385}), Resources::Load<const Sprite>("Pictures/Logo"));
    Animate(screen, FadeIn(glow).With(SlideIn(logo, Edge::Left)));
}

}  // namespace polvera
