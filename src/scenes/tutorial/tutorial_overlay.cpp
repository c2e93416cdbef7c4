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

Image& AddDimming(SceneObject& parent, std::string name) {
    Image& dim = AddPicture(parent, std::move(name), Fill(), nullptr, Colors().backdrop.WithAlpha(0.8f));
    dim.object.SetActive(false);
    return dim;
}

/// A pointing hand that bobs over its button, its tip at the object's centre.
SceneObject& AddFinger(SceneObject& parent, std::string name, bool isLeft) {
    SceneObject& finger = AddBox(parent, std::move(name), Center({140, 140}));
    // The font's hand points right: turned a quarter, it points up at the button from below.
    SceneObject& turn = AddBox(finger, "Turn", Center({130, 130}, {isLeft ? 24.0f : -24.0f, -84}));
    turn.transform.SetLocalRotation(Quat(Vec3(0, 0, Radians(90))));
    Image& hand = AddIcon(turn, "Hand", Fill(), "hand-pointing-right", Colors().gold);
    hand.blocksPointer = false;  // the button under it takes the touch
    AnimateForever(finger, Pulse(hand));
    finger.SetActive(false);
    return finger;
}

/// The speech box: the step's words on a slanted panel.
SceneObject& AddSpeech(SceneObject& parent, std::string name, Label*& text, float bottomRoom) {
    SceneObject& container = AddPanel(parent, std::move(name), Center(kSpeechSize, {0, -120}), Look::Window);
    AddPicture(container, "Accent", LeftBand(10, {0, 16, 0, 16}), nullptr, Colors().accent);
    text = &AddLabel(container, "Text", Fill({40, 28, 36, 28 + bottomRoom}), Type::Body, {}, {.size = 36});
    container.SetActive(false);
    Animate(container, PopIn(container));
    return container;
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
    Image& girl = AddMascot(panel, "Girl Info", BottomLeft(kGuideSize, {200, 20}));
    ui.girl_Info = girl.object;
    girl.object.SetActive(false);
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
    ui.rightFinger_Info = AddFinger(panel, "Finger_Right", false);
    ui.leftFinger_Info = AddFinger(panel, "Finger_Left", true);
}

void AddPopUpPanel(SceneObject& root, TutorialManager& manager, TutorialUIManager& ui) {
    SceneObject& panel = AddBox(root, "PopUp Panel - Tutorial");
    ui.background_PopUp = AddDimming(panel, "Background PopUp");
    auto& popUp = panel.Add<Tutorial_InfoPanelManager>();
    manager.infoPanel_PopUp_Manager = popUp;
    Image& girl = AddMascot(panel, "Girl PopUp", BottomLeft(kGuideSize, {200, 20}));
    ui.girl_PopUp = girl.object;
    girl.object.SetActive(false);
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
    AnimateForever(arrow.object, Pulse(arrow));
    arrow.object.SetActive(false);
    ui.arrow_PopUp = arrow.object;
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
