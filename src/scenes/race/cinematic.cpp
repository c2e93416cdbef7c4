#include "scenes/race/cinematic.h"

#include <fmt/format.h>

#include "art/track/layout.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/car/cinematic/cinematic_controller.h"
#include "game/car/cinematic/parabola_controller.h"
#include "game/car/rendering/scene_properties.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

/// Above the race's canvas, below its popups and the loading panel.
constexpr int kCinematicSortingOrder = 5;
/// The picture between the bars is as wide as a cinema's, but the bars never shrink to slivers on a wide screen nor
/// swallow a narrow one: each takes this share of the height at least and at most.
constexpr float kCinemaAspect = 2.39f;
constexpr float kLeastBar = 0.075f, kMostBar = 0.15f;
/// The layout's flights in the order they are flown, each held for its seconds and looking at a point of the car.
/// The flight from behind comes last: from there the race camera's glide to its place behind the car is short.
struct ShotPlan {
    std::size_t flight;
    int seconds;
    LookAtPositions look;
};
constexpr ShotPlan kShotPlans[] = {
    {0, 3, LookAtPositions::Center},
    {2, 3, LookAtPositions::Front},
    {1, 4, LookAtPositions::Rear},
};

/// Sizes the black bars for the screen's shape. `shown` takes them in and out.
class LetterboxBars : public Component {
public:
    Ref<RectTransform> top, bottom;
    float shown = 1;

private:
    void OnLateFrame() override {
        const Vec2 size = RectTransform::Of(object).Size();
        if (size.y <= 0 || !top || !bottom) return;
        const float bar = Clamp((1 - size.x / size.y / kCinemaAspect) / 2, kLeastBar, kMostBar) * Clamp01(shown);
        top->Place({.anchorMin = {0, 1 - bar}, .anchorMax = {1, 1}});
        bottom->Place({.anchorMin = {0, 0}, .anchorMax = {1, bar}});
    }
};

/// Shows the skip hint only while a tap would skip: never online, nor on the letterbox left for the race.
class SkipHint : public Component {
private:
    void OnCreate() override { cinematic = object.FindInParents<CinematicController>(); }
    void OnLateFrame() override {
        const bool isOn = cinematic && cinematic->CanSkip();
        auto& group = object.Get<CanvasGroup>();
        group.alpha = MoveTowards(group.alpha, isOn ? 1.0f : 0.0f, Time::UnscaledDelta() * 4);
    }

    Ref<CinematicController> cinematic;
};

Clip BarsTo(LetterboxBars& bars, float from, float to, float seconds, Ease ease) {
    return Clip().Set(bars, &LetterboxBars::shown, {{0, from}, {seconds, to, ease}});
}

/// The letterbox, first in the canvas: it comes in with the first shot, and "CinematicGo" takes it away.
void FillLetterbox(SceneObject& scope) {
    auto& bars = scope.Add<LetterboxBars>();
    SceneObject& top = scope.AddChild("Top Bar");
    SceneObject& bottom = scope.AddChild("Bottom Bar");
    for (SceneObject* bar : {&top, &bottom}) bar->Add<Image>(nullptr, kBlack).blocksPointer = false;
    bars.top = RectTransform::Of(top);
    bars.bottom = RectTransform::Of(bottom);

    SceneObject& hint = AddBox(bottom, "Skip Hint", Right({220, 56}, {56, 0}));
    hint.Add<CanvasGroup>().alpha = 0;
    hint.Add<SkipHint>();
    Localizing(AddLabel(hint, "Text", Fill({0, 0, 56, 0}), Type::Button, "SKIP",
                        {.align = Align::Right, .color = Colors().text.WithAlpha(0.85f)}),
               "SKIP");
    AddIcon(hint, "Icon", Right({48, 48}), "skip-next", Colors().accent);

    auto& animator = scope.Add<Animator>(AnimationClock::Real);
    animator.State("Coming", BarsTo(bars, 0, 1, 0.7f, Ease::OutCubic)).Then("Shown");
    animator.State("Shown");
    animator.Triggered("CinematicGo", BarsTo(bars, 1, 0, 0.8f, Ease::InOutCubic)).Then("Gone");
    animator.State("Gone");
}

/// Over everything of the cinematic: black between shots, and a tap anywhere on it skips.
Image& AddFadePanel(SceneObject& canvas) {
    SceneObject& panel = AddBox(canvas, "Fade Panel");
    Image& image = panel.Add<Image>(nullptr, kBlack.WithAlpha(0));
    auto& animator = panel.Add<Animator>(AnimationClock::Real);
    animator.State("Clear");
    // Black when the next shot starts, a second after the trigger, and clear again soon after.
    animator
        .Triggered("FadeIn",
                   Clip().Alpha(image, {{0, 0}, {0.9f, 1, Ease::InQuad}, {1.1f, 1}, {1.6f, 0, Ease::OutQuad}}))
        .Then("Clear");
    auto& button = panel.Add<Button>();
    button.pressSquash = 0;
    button.pressShade = 0;
    // Only the cinematic's own canvas shows it; the copy left for the race is clear.
    panel.SetActive(false);
    return image;
}

void BuildCinematicCanvas(SceneObject& canvas) {
    canvas.Add<Canvas>(CanvasMode::Overlay, kCinematicSortingOrder);
    SceneObject& scope = AddBox(canvas, "CinemasCope");
    AddFadePanel(canvas);
    FillLetterbox(scope);
}

float PathLength(const std::vector<Vec3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

void AddCinematic(SceneObject& cinematicObjects, const art::TrackLayout& layout, Transform& spawnPoint) {
    auto& controller = cinematicObjects.Add<CinematicController>();
    controller.startPoint = &spawnPoint;
    std::vector<ShotPlan> plans;
    for (const ShotPlan& plan : kShotPlans) {
        if (plan.flight < layout.shots.size()) plans.push_back(plan);
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const art::CameraShot& shot = layout.shots[plans[i].flight];
        SceneObject& path = cinematicObjects.Child(fmt::format("Shot {}", plans[i].flight));
        const bool isLast = i + 1 == plans.size();
        // The camera is still moving as the picture fades, and comes to rest only on the last shot.
        const float flight = float(plans[i].seconds) + (isLast ? 0.5f : 1.0f);
        controller.singleCinematicObjects.push_back({
            .movePoints = &path,
            .lookAtPoint = plans[i].look,
            .speed = PathLength(shot.path) / flight,
            .fadeinTime = plans[i].seconds,
            .isLast = isLast,
        });
    }
    // Online both players see the same flights.
    controller.multiPlayerMasterCinematicObjects = controller.singleCinematicObjects;
    controller.multiPlayerClientCinematicObjects = controller.singleCinematicObjects;

    SceneObject& cameraObject = cinematicObjects.AddChild("Cinematic Camera");
    if (!plans.empty() && !layout.shots[plans[0].flight].path.empty()) {
        const art::CameraShot& first = layout.shots[plans[0].flight];
        cameraObject.transform.SetPose(first.path[0], LookRotation(first.target - first.path[0]));
    }
    Camera& camera = cameraObject.Add<Camera>();
    // The race camera's lens, so that nothing jumps when it takes over from the last shot.
    camera.fieldOfView = 58;
    camera.nearPlane = 0.2f;
    camera.farPlane = 1600;
    camera.order = 1;
    camera.cullingMask = LayerMask::AllBut({kRaceCanvasLayer});
    // The scene's table draws it as far, and grades it as, the race camera.
    cameraObject.Add<Layer_Based_Culling>();
    cameraObject.Add<ColorGrading>().SetEnabled(false);
    cameraObject.Add<ParabolaController>().SetEnabled(false);
    controller.m_camera = camera;

    controller.cinematicCanvasTemplate =
        std::make_shared<ObjectTemplate>(ObjectTemplate{.name = "CinematicCanvas", .build = BuildCinematicCanvas});
    SceneObject& canvasObject = cinematicObjects.AddChild(*controller.cinematicCanvasTemplate);
    auto& canvas = canvasObject.Get<Canvas>();
    canvas.mode = CanvasMode::Camera;
    canvas.camera = camera;
    SceneObject& fadePanel = canvasObject.Child("Fade Panel");
    fadePanel.SetActive(true);
    controller.fadePanel = fadePanel.Get<Image>();
    fadePanel.Get<Button>().onClick.Bind(&controller, &CinematicController::SkipCinematic);
    controller.cinemascope = canvasObject.Child("CinemasCope").Get<Animator>();
}

}  // namespace polvera
