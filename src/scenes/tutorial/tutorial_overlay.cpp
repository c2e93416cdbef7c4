#include "scenes/tutorial/tutorial_overlay.h"

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/mascot.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kSpeechSize{760, 300};
constexpr Vec2 kGuideSize{380, 380};
constexpr Vec2 kArrowBoxSize{420, 170};

/// The dimming fades in at each step's "PlayAnimation"; a step that points without it stops the fade.
Image& AddDimming(SceneObject& parent, std::string name) {
    Image& dim = AddPicture(parent, std::move(name), Fill(), nullptr, Colors().backdrop.WithAlpha(0.8f));
    // It takes the touches meant for what it dims: only what a step lifts above it answers.
    dim.blocksPointer = true;
    dim.object.Add<Animator>(AnimationClock::Real)
        .Triggered("PlayAnimation", Clip().Alpha(dim, {{0, 0}, {Metrics().entranceSeconds, 0.8f, Ease::OutQuad}}));
    dim.object.SetActive(false);
    return dim;
}

/// Pops in at "PlayAnimation", then bobs until it is switched off.
void AddPopThenPulse(SceneObject& object, Clip::Target target) {
    auto& animator = object.Add<Animator>(AnimationClock::Real);
    animator.State("Pulsing", Pulse(target)).Loop();
    animator.Triggered("PlayAnimation", PopIn(target)).Then("Pulsing");
}

/// A pointing hand that bobs over its button, its tip at the object's centre.
SceneObject& AddFinger(SceneObject& parent, std::string name, bool isLeft) {
    SceneObject& finger = AddBox(parent, std::move(name), Center({140, 140}));
    // The font's hand points right: turned a quarter, it points up at the button from below. TutorialUIManager turns
    // it to point down from above where there is no room beneath.
    SceneObject& turn = AddBox(finger, "Turn", Center({130, 130}, {isLeft ? 24.0f : -24.0f, -84}));
    turn.transform.SetLocalRotation(Quat(Vec3(0, 0, Radians(90))));
    Image& hand = AddIcon(turn, "Hand", Fill(), "hand-pointing-right", Colors().gold);
    hand.blocksPointer = false;  // the button under it takes the touch
    AddPopThenPulse(finger, hand);
    finger.SetActive(false);
    return finger;
}

/// The speech box: the step's words on a slanted panel. It pops at each step's "PlayAnimation".
SceneObject& AddSpeech(SceneObject& parent, std::string name, Label*& text, float bottomRoom) {
    SceneObject& container = AddPanel(parent, std::move(name), Center(kSpeechSize, {0, -120}), Look::Window);
    AddPicture(container, "Accent", LeftBand(10, {0, 16, 0, 16}), nullptr, Colors().accent);
    text = &AddLabel(container, "Text", Fill({40, 28, 36, 28 + bottomRoom}), Type::Body, {}, {.size = 36});
    container.SetActive(false);
    container.Add<Animator>(AnimationClock::Real).Triggered("PlayAnimation", PopIn(container));
    return container;
}

/// The guide: she slides in from her side of the screen at "GirlOnLeft" or "GirlOnRight". The figure bobs and
/// blinks by its own animator, inside.
SceneObject& AddGuide(SceneObject& parent, std::string name) {
    SceneObject& girl = AddBox(parent, std::move(name), BottomLeft(kGuideSize, {200, 20}));
    AddMascot(girl, "Figure", Fill());
    auto& animator = girl.Add<Animator>(AnimationClock::Real);
    animator.Triggered("GirlOnLeft", SlideIn(girl, Edge::Left));
    animator.Triggered("GirlOnRight", SlideIn(girl, Edge::Right));
    girl.SetActive(false);
    return girl;
}

/// An arrow whose tip is the object's position, pointing right, with a box of words to its left.
SceneObject& AddArrowContainer(SceneObject& parent, std::string name) {
    SceneObject& holder = AddBox(parent, std::move(name), Center({2, 2}));
    SceneObject& box = AddPanel(holder, "Box", Right(kArrowBoxSize, {96, 0}), Look::Window);
    AddPicture(box, "Accent", RightBand(8, {0, 14, 0, 14}), nullptr, Colors().accent);
    AddLabel(box, "Text", Fill({26, 18, 30, 18}), Type::Body, {}, {.size = 32});
    Image& arrow = AddIcon(holder, "Arrow", Right({96, 96}, {-4, 0}), "arrow-right-bold", Colors().gold);
    arrow.blocksPointer = false;
    box.Get<Plate>().blocksPointer = false;
    auto& animator = holder.Add<Animator>(AnimationClock::Real);
    animator.State("Pulsing", Clip().Slide(arrow, {{0, {0, 0}}, {0.5f, {-14, 0}, Ease::InOutSine}, {1, {0, 0}}}))
        .Loop();
    animator.Triggered("PlayAnimation", SlideIn(holder, Edge::Left)).Then("Pulsing");
    holder.SetActive(false);
    return holder;
}

Button& AddSkip(SceneObject& parent, std::string name, TutorialUIManager& ui, const Placement& place) {
    Button& skip =
        AddButton(parent, std::move(name), place, {.text = "Skip", .icon = "skip-next", .look = Look::Glass});
    Localizing(TextOf(skip), "TUT_SKIP");
    skip.onClick.Bind(&ui, &TutorialUIManager::ClickOnSkipTutorial);
    return skip;
}

void AddInfoPanel(SceneObject& root, TutorialManager& manager, TutorialUIManager& ui) {
    SceneObject& panel = AddBox(root, "Info Panel - Tutorial");
    // Inside its panel: the race is not dimmed while a lesson waits for its moment.
    ui.background_Info = AddDimming(panel, "Background Info");
    // The dimming alone stays at the overlay's own order, beneath what a step lifts out of it; the words, the guide
    // and the fingers are drawn above that.
    ui.background_Info->object.Add<Canvas>(CanvasMode::Overlay, TutorialUIManager::kSortingOrder).overrideSorting =
        true;
    // Over the popups too, whose buttons some steps point at.
    panel.Add<Canvas>(CanvasMode::Overlay, TutorialUIManager::kPointerSortingOrder).overrideSorting = true;
    auto& info = panel.Add<Tutorial_InfoPanelManager>();
    manager.infoPanelManager = info;
    ui.buttonBackgroundTop_Info =
        AddPlate(panel, "Button Background Top", TopBand(8), Look::Selected, Colors().accent).object;
    ui.buttonBackgroundBottom_Info =
        AddPlate(panel, "Button Background Bottom", BottomBand(8), Look::Selected, Colors().accent).object;
    ui.buttonBackgroundTop_Info->SetActive(false);
    ui.buttonBackgroundBottom_Info->SetActive(false);
    ui.girl_Info = AddGuide(panel, "Girl Info");
    Label* text = nullptr;
    ui.container_Info = AddSpeech(panel, "Container Info", text, 0);
    // Above the bottom row of buttons, where most steps point.
    RectTransform::Of(*ui.container_Info).Place(BottomLeft({kSpeechSize.x, 220}, {500, 370}));
    ui.text_Info = text->object;
    info.bodyText = *text;
    SceneObject& phone = AddPanel(panel, "Phone Info", Left({150, 260}, {20, 0}), Look::Glass);
    AddIcon(phone, "Icon", Center({110, 110}), "cellphone", Colors().accent);
    phone.SetActive(false);
    ui.phone_Info = phone;
    ui.skipTextButton_Info = AddSkip(panel, "Skip Text Button", ui, TopRight({300, 96}, {40, 150})).object;
    ui.arrowContainer_Info = AddArrowContainer(panel, "Arrow Container Info");
    // Shown by the step that buys the first paint, over the car in its new colour.
    Plate& newLook = AddBadge(panel, "New Look", Top({360, 76}, {0, 250}), {}, Colors().gold);
    Localizing(TextOf(newLook), "TUT_NEW_LOOK");
    AnimateForever(newLook.object, Pulse(newLook));
    newLook.object.SetActive(false);
    ui.rightFinger_Info = AddFinger(panel, "Finger_Right", false);
    ui.leftFinger_Info = AddFinger(panel, "Finger_Left", true);
}

void AddPopUpPanel(SceneObject& root, TutorialManager& manager, TutorialUIManager& ui) {
    SceneObject& panel = AddBox(root, "PopUp Panel - Tutorial");
    ui.background_PopUp = AddDimming(panel, "Background PopUp");
    auto& popUp = panel.Add<Tutorial_InfoPanelManager>();
    manager.infoPanel_PopUp_Manager = popUp;
    ui.girl_PopUp = AddGuide(panel, "Girl PopUp");
    ui.buttonBackgroundTop_PopUp =
        AddPlate(panel, "Button Background Top", TopBand(8), Look::Selected, Colors().accent).object;
    ui.buttonBackgroundBottom_PopUp =
        AddPlate(panel, "Button Background Bottom", BottomBand(8), Look::Selected, Colors().accent).object;
    ui.buttonBackgroundTop_PopUp->SetActive(false);
    ui.buttonBackgroundBottom_PopUp->SetActive(false);
    SceneObject& phone = AddPanel(panel, "Phone PopUp", Left({150, 260}, {20, 0}), Look::Glass);
    AddIcon(phone, "Icon", Center({110, 110}), "cellphone", Colors().accent);
    phone.SetActive(false);
    ui.phone_PopUp = phone;
    Label* text = nullptr;
    SceneObject& container = AddSpeech(panel, "Container PopUp", text, 130);
    RectTransform::Of(container).Place(Center(kSpeechSize + Vec2(0, 130), {0, 0}));
    ui.container_PopUp = container;
    ui.text_PopUp = text->object;
    popUp.bodyText = *text;
    Button& next = AddButton(container, "Continue Button", BottomRight({340, 110}, {30, 26}),
                             {"Continue", "chevron-right", Look::Primary});
    Localizing(TextOf(next), "TUT_CONTINUE");
    popUp.nextButton = next;
    ui.continueButton_PopUp = next.object;
    Button& skip = AddSkip(container, "Skip Button", ui, BottomLeft({300, 110}, {40, 26}));
    skip.object.SetActive(false);
    ui.skipButton_PopUp = skip.object;
    Image& arrow = AddIcon(panel, "Arrow", Center({120, 120}), "arrow-up-bold", Colors().gold);
    arrow.blocksPointer = false;
    AddPopThenPulse(arrow.object, arrow);
    arrow.object.SetActive(false);
    ui.arrow_PopUp = arrow.object;
    ui.arrowContainer_PopUp = AddArrowContainer(panel, "Arrow Container PopUp");
    panel.SetActive(false);
}

}  // namespace

SceneObject& BuildTutorialOverlay(SceneObject& root) {
    root.Add<Canvas>(CanvasMode::Overlay, TutorialUIManager::kSortingOrder);
    auto& manager = root.Add<TutorialManager>();
    root.Add<TutorialCarManager>();
    auto& ui = root.Add<TutorialUIManager>();
    ui.tutorialManager = manager;
    SceneObject& otherUI = AddBox(root, "OtherUI");
    (void)otherUI;
    AddInfoPanel(root, manager, ui);
    AddPopUpPanel(root, manager, ui);
    return root;
}

void RegisterTutorialOverlay() {
    Resources::Register<const ObjectTemplate>(TutorialManager::kOverlayPath, [] {
        return std::make_shared<const ObjectTemplate>(
            ObjectTemplate{.name = "Tutorial Canvas", .build = [](SceneObject& root) { BuildTutorialOverlay(root); }});
    });
}

}  // namespace polvera
