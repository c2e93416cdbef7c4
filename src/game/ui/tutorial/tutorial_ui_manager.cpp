/*
 * Puts the overlay into the shape that a tutorial step asks for, and clears it away when the step
 * closes. Init_UI keeps the step's table and its two layout types, which SetPositions and
 * PlayAnimation then read, so it has to come before the calls that point at a button. Fingers and
 * arrow are placed in screen pixels from the target's world rectangle, and the finger placed last
 * is remembered so that OnLateFrame can keep it on its button. DealWithClosingStep hides the
 * pieces and restores a dimming that was cleared. A skip passes through a confirmation popup
 * before it reaches the tutorial manager.
 */
#include "game/ui/tutorial/tutorial_ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace polvera {
namespace {

// Must match the names in the menu scene's hierarchy. It serves both to notice that the question
// is already open and to find the canvas to raise; where nothing is found, both steps are passed
// over without an error.
constexpr char kConfirmPanelPath[] = "Menu Canvas/PopUp Panels/Confirm Exit Panel/Full Panel";

void SwitchOn(const Ref<SceneObject>& piece, bool on = true) {
    if (piece) piece->SetActive(on);
}

/// The x of a piece, in screen pixels, with its own y kept.
void PlaceAtX(const Ref<SceneObject>& piece, float x) {
    // An empty reference is passed over here and in the other helpers, so a layout may lack a
    // piece.
    if (!piece) return;
    const Vec3 position = piece->transform.Position();
    piece->transform.SetPosition({x, position.y, 0});
}

void PlaceAt(const Ref<SceneObject>& piece, float x, float y) {
    if (piece) piece->transform.SetPosition({x, y, 0});
}

// Writes the scale for both cases, so a guide flipped by one step is turned back by the next step
// that wants her unflipped.
void Mirror(const Ref<SceneObject>& piece, bool mirrored) {
    if (piece) piece->transform.SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
}

// A trigger is only worth setting on an animator that is enabled and whose object is active; null
// counts as not playing.
bool IsPlaying(const Animator* animator) {
    return animator && animator->IsEnabled() && animator->object.IsActive();
}

void StopAnimator(SceneObject& piece) {
    if (Animator* animator = piece.Find<Animator>()) animator->SetEnabled(false);
}

/// The dimming comes back after a step that pointed without it.
void Undim(const Ref<Image>& background) {
    // An alpha of exactly 0 is the mark that SetPointerPanel leaves. Any other alpha is kept, so
    // calling this for a step that never cleared the dimming does not change its colour.
    if (!background) return;
    if (Animator* animator = background->object.Find<Animator>()) animator->SetEnabled(true);
    if (background->color.a == 0) background->color.a = 0.8f;
}

Vec2 CenterOf(SceneObject& element) {
    return RectTransform::Of(element).WorldRect().Center();
}

/// The phone stands just left of the speech box, on the screen.
void PlacePhoneBeside(const Ref<SceneObject>& phone, const Ref<SceneObject>& container, float y) {
    if (!phone || !container) return;
    // With a phone 200 wide and a box whose left edge is at 300, the phone's centre goes to 300 -
    // 100 - 8 = 192. With the edge at 150 that would give 42, so the lower limit of 100 + 8 = 108
    // holds and the phone stays on the screen. The numbers suppose a pivot at the phone's centre.
    const float half = RectTransform::Of(*phone).WorldRect().Size().x / 2;
    const float left = RectTransform::Of(*container).WorldRect().min.x;
    PlaceAt(phone, std::max(left - half - 8, half + 8), y);
}

}  // namespace

// The table must not be null, as it is read at once. The order counts: the types are needed by
// both later calls, and PlayAnimation comes last because it triggers only pieces that are already
// on.
void TutorialUIManager::Init_UI(std::shared_ptr<const Tutorial_SO> table) {
    tutorial_SO = std::move(table);
    tutorial_UI_Type = tutorial_SO->Get_Tutorial_UI_Type();
    tutorial_Panel_Type = tutorial_SO->Get_Tutorial_Panel_Type();
    DeactivateFingersandArrow();
    // In the menu the step's panel is on before its pieces are laid out and set playing: switching it on later would
    // take every animator under it back to its beginning. A race's lesson may keep its words' panel off.
    const bool isPopUpLayout =
        tutorial_UI_Type == Tutorial_UI_Type::PopUp_MainMenu ||
        tutorial_UI_Type == Tutorial_UI_Type::RaceScene_PopUpPanel_PhoneOnTop ||
        tutorial_UI_Type == Tutorial_UI_Type::RaceScene_PopUpPanel_PhoneOnBottom ||
        (tutorial_UI_Type == Tutorial_UI_Type::PointerPanel && tutorial_Panel_Type == Tutorial_Panel_Type::PopUpPanel);
    // The panel to switch on is the parent of the speech box, so the box chosen here decides which
    // of the two panels shows.
    const Ref<SceneObject>& container = isPopUpLayout ? container_PopUp : container_Info;
    if (SceneObject* panel = container ? container->Parent() : nullptr; panel && GameManager::IsMenuScene()) {
        panel->SetActive(true);
    }
    SetPositions();
    PlayAnimation();
}

// Touches only the two fingers; the arrow is switched off when the step closes. A finger that is
// off also stops OnLateFrame from following its old button.
void TutorialUIManager::DeactivateFingersandArrow() {
    SwitchOn(rightFinger_Info, false);
    SwitchOn(leftFinger_Info, false);
}

void TutorialUIManager::SetPositions() {
    // Positions are fractions of the screen, with y growing upwards, so 0.68 of the height lies in
    // the upper half.
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const bool mirrored = tutorial_UI_Type == Tutorial_UI_Type::MainMenu_ButtonOnLeft;
    switch (tutorial_UI_Type) {
        case Tutorial_UI_Type::MainMenu_ButtonOnRight:
        case Tutorial_UI_Type::MainMenu_ButtonOnLeft:
            for (const auto& piece : {girl_Info, container_Info}) SwitchOn(piece);
            if (background_Info) background_Info->object.SetActive(true);
            // The two sides mirror each other around the middle: on a screen 2000 wide the guide
            // stands at 400 and the box at 760, or at 1600 and 1240 when mirrored.
            PlaceAtX(girl_Info, (mirrored ? 0.8f : 0.2f) * w);
            PlaceAtX(container_Info, (mirrored ? 0.62f : 0.38f) * w);
            Mirror(girl_Info, mirrored);
            break;
        case Tutorial_UI_Type::RaceScene_InfoPanel:
            for (const auto& piece : {phone_Info, container_Info}) SwitchOn(piece);
            if (background_Info) background_Info->object.SetActive(true);
            // The box goes first, because PlacePhoneBeside measures where its left edge has ended
            // up.
            PlaceAt(container_Info, 0.28f * w, 0.68f * h);
            PlacePhoneBeside(phone_Info, container_Info, 0.68f * h);
            break;
        case Tutorial_UI_Type::RaceScene_PopUpPanel_PhoneOnTop:
        case Tutorial_UI_Type::RaceScene_PopUpPanel_PhoneOnBottom: {
            const float y = (tutorial_UI_Type == Tutorial_UI_Type::RaceScene_PopUpPanel_PhoneOnTop ? 0.68f : 0.32f) * h;
            for (const auto& piece : {phone_PopUp, container_PopUp}) SwitchOn(piece);
            if (background_PopUp) background_PopUp->object.SetActive(true);
            // The speech box leaves room at its left for the whole phone.
            const float phoneWidth = phone_PopUp ? RectTransform::Of(*phone_PopUp).WorldRect().Size().x : 0;
            const float boxHalf = container_PopUp ? RectTransform::Of(*container_PopUp).WorldRect().Size().x / 2 : 0;
            // The 24 pixels are three gaps of 8: screen edge to phone, phone to box, and one to
            // spare. With a phone 200 wide and a box 600 wide the centre is at least 200 + 24 +
            // 300 = 524, so the box begins at 224 and the phone's centre lands at 116, clear of
            // the limit of 108. This supposes centred pivots.
            PlaceAt(container_PopUp, std::max(0.28f * w, phoneWidth + 24 + boxHalf), y);
            PlacePhoneBeside(phone_PopUp, container_PopUp, y);
            break;
        }
        case Tutorial_UI_Type::PopUp_MainMenu:
            for (const auto& piece : {girl_PopUp, container_PopUp}) SwitchOn(piece);
            if (background_PopUp) background_PopUp->object.SetActive(true);
            // Takes its height from the info panel's guide, so moving that one in the scene moves
            // both.
            if (girl_PopUp && girl_Info) PlaceAt(girl_PopUp, 0.2f * w, girl_Info->transform.Position().y);
            PlaceAtX(container_PopUp, 0.38f * w);
            break;
        case Tutorial_UI_Type::PointerPanel: SetPointerPanel(); break;
    }
}

void TutorialUIManager::SetPointerPanel() {
    const bool isInfo = tutorial_Panel_Type == Tutorial_Panel_Type::InfoPanel;
    if (isInfo) {
        SwitchOn(buttonBackgroundTop_Info);
        SwitchOn(buttonBackgroundBottom_Info);
    } else {
        SwitchOn(buttonBackgroundTop_PopUp);
    }
    const Ref<Image>& background = isInfo ? background_Info : background_PopUp;
    if (!background) return;
    // The animator is stopped before the alpha is cleared, so that it does not animate over the 0.
    // PlayAnimation then passes the background over too, since a disabled animator does not count
    // as playing. Undim reverses both changes.
    StopAnimator(background->object);
    background->color.a = 0;
    // Clear, it still takes the touches meant for the menu beneath, so that only what the step raised answers. A race
    // is driven through its lessons and stays open.
    if (GameManager::IsMenuScene()) background->object.SetActive(true);
}

void TutorialUIManager::PlayAnimation() {
    const Ref<SceneObject> pieces[] = {arrow_PopUp,
                                       container_PopUp,
                                       background_PopUp ? Ref<SceneObject>(background_PopUp->object) : nullptr,
                                       arrowContainer_PopUp,
                                       phone_PopUp,
                                       buttonBackgroundTop_PopUp,
                                       buttonBackgroundBottom_PopUp,
                                       container_Info,
                                       leftFinger_Info,
                                       rightFinger_Info,
                                       background_Info ? Ref<SceneObject>(background_Info->object) : nullptr,
                                       arrowContainer_Info,
                                       phone_Info,
                                       buttonBackgroundTop_Info,
                                       buttonBackgroundBottom_Info};
    for (const Ref<SceneObject>& piece : pieces) {
        if (!piece || !piece->IsActive()) continue;
        Animator* animator = piece->Find<Animator>();
        // Children are searched only when the piece has no animator of its own; one that is merely
        // disabled is not replaced by a child's.
        if (!animator) animator = piece->FindInChildren<Animator>();
        if (IsPlaying(animator)) animator->SetTrigger("PlayAnimation");
    }
    if (!GameManager::IsMenuScene()) return;
    Animator* girl = girl_Info && girl_Info->IsActive() ? girl_Info->Find<Animator>() : nullptr;
    // The info panel's guide is preferred, and the popup's is tried when the first is off or not
    // playing. At most one of them gets a trigger.
    if (!IsPlaying(girl)) girl = girl_PopUp && girl_PopUp->IsActive() ? girl_PopUp->Find<Animator>() : nullptr;
    if (!IsPlaying(girl)) return;
    // The trigger names the guide's side, which is opposite the button's.
    girl->SetTrigger(tutorial_UI_Type == Tutorial_UI_Type::MainMenu_ButtonOnLeft ? "GirlOnRight" : "GirlOnLeft");
}

// Covers the pieces of both panels, whichever layout the step used, so it does not depend on the
// current types. Only the choice between guide and phone depends on the scene.
void TutorialUIManager::DealWithClosingStep() {
    for (const auto& piece : {rightFinger_Info, leftFinger_Info, container_Info}) SwitchOn(piece, false);
    SwitchOn(GameManager::IsMenuScene() ? girl_Info : phone_Info, false);
    Undim(background_Info);
    for (const auto& piece : {buttonBackgroundTop_Info, buttonBackgroundBottom_Info, arrow_PopUp, container_PopUp}) {
        SwitchOn(piece, false);
    }
    SwitchOn(GameManager::IsMenuScene() ? girl_PopUp : phone_PopUp, false);
    Undim(background_PopUp);
    SwitchOn(buttonBackgroundTop_PopUp, false);
    // The welcome's own: no later popup offers it.
    SwitchOn(skipButton_PopUp, false);
    if (background_Info) background_Info->object.SetActive(false);
    if (background_PopUp) background_PopUp->object.SetActive(false);
}

void TutorialUIManager::CheckButtonPosition(SceneObject& button) {
    const Vec2 at = CenterOf(button);
    const int w = Screen::Width(), h = Screen::Height();
    // On a screen of 1400 by 700, a button at (100, 600) gets the right finger, since 100 < 200
    // and 600 > 350, while one at (100, 100) or (500, 600) gets the left. The chosen finger is
    // dereferenced without a test, so both must be assigned.
    const bool right = at.x > float(w / 2) || (at.x < float(w / 7) && at.y > float(h / 2));
    MoveFinger(button, right ? *rightFinger_Info : *leftFinger_Info);
}

void TutorialUIManager::MoveFinger(SceneObject& button, SceneObject& pointer) {
    pointer.SetActive(true);
    // Only one pair is remembered: a second call makes the first finger stop following, but does
    // not switch it off.
    fingerTarget = button;
    finger = pointer;
    PlaceFinger(button, pointer);
}

void TutorialUIManager::PlaceFinger(SceneObject& button, SceneObject& pointer) {
    const Vec2 center = CenterOf(button);
    pointer.transform.SetPosition({center, 0});
    // The hand hangs beneath the button and points up at it; for a button low on the screen, such as a back button
    // in its corner, it would hang off the bottom edge, so it points down from above instead.
    SceneObject* turn = pointer.FindChild("Turn");
    if (!turn) return;
    RectTransform& hand = RectTransform::Of(*turn);
    // World pixels for one local unit of the pointer, needed because the hand's offset and size
    // are local while the button's centre is in pixels. The lower limit of 1 keeps a pointer of
    // zero width from dividing by zero.
    const float scale =
        RectTransform::Of(pointer).WorldRect().Size().x / std::max(RectTransform::Of(pointer).Size().x, 1.0f);
    // Distance from the button's centre to the hand's far edge. An offset of 60 and a height of
    // 100 give 110; at a scale of 1.5 that is 165 pixels, so a button at y = 120 is pointed at
    // from above and one at y = 200 from below.
    const float reach = std::abs(hand.AnchoredPosition().y) + hand.Size().y / 2;
    const bool fromAbove = center.y - reach * scale < 0;
    // The sign is set from the absolute offset, not flipped, because this runs again in each late
    // frame: the hand would otherwise jump from side to side.
    hand.SetAnchoredPosition(
        {hand.AnchoredPosition().x, (fromAbove ? 1.0f : -1.0f) * std::abs(hand.AnchoredPosition().y)});
    turn->transform.SetLocalRotation(Quat(Vec3(0, 0, Radians(fromAbove ? -90.0f : 90.0f))));
}

void TutorialUIManager::OnLateFrame() {
    // Closing a step switches the finger off without clearing the references, so the active test
    // is what ends the following.
    if (!finger || !fingerTarget || !finger->IsActive()) return;
    PlaceFinger(*fingerTarget, *finger);
}

void TutorialUIManager::MoveArrowToUI(SceneObject& target, float x, float y) {
    if (!arrow_PopUp) return;
    // Switching the arrow off and on again takes its animator back to the beginning, and hides it
    // while it moves.
    arrow_PopUp->SetActive(false);
    const Rect rect = RectTransform::Of(target).WorldRect();
    const float tx = rect.Center().x;
    const int w = Screen::Width();
    // On a screen 1600 wide, targets centred at 200 or 1000 get the lower right corner, and one at
    // 600 the lower left. The offset is added as given at either corner, so a positive x moves the
    // arrow right in both cases.
    const bool fromRight = tx > float(w / 2) || tx < float(w / 4);
    const Vec2 corner = fromRight ? Vec2(rect.max.x, rect.min.y) : rect.min;
    arrow_PopUp->transform.SetLocalRotation(Quat(Vec3(0, 0, Radians(fromRight ? 45.0f : -45.0f))));
    arrow_PopUp->transform.SetPosition({corner.x + x, corner.y + y, 0});
    arrow_PopUp->SetActive(true);
}

void TutorialUIManager::OnEnable() {
    // In the menu the back key would leave the screen that a step points into: it asks to skip instead.
    Listen(EventManager::OnBackButtonClicked, [this] {
        if (!GameManager::IsMenuScene() || !GameManager::Instance || !GameManager::Instance->isTutorialOn) return;
        // A second press while the question is open must not ask again.
        if (SceneObject* asking = FindObject(kConfirmPanelPath); asking && asking->IsActive()) return;
        ClickOnSkipTutorial();
    });
}

void TutorialUIManager::ClickOnSkipTutorial() {
    // The callback keeps its own reference to the manager instead of this component, and tests it
    // only when it runs.
    auto arguments = std::make_shared<PopUpBasicArguments>(Localized("SURE_QUIT_GAME"), [manager = tutorialManager] {
        if (manager) manager->SkipTutorial();
    });
    EventManager::ShowPopUp(PopUpType::ConfirmExit, arguments, false);
    const char* path =
        GameManager::IsMenuScene() ? kConfirmPanelPath : "Canvas 2D/Main Panel/Confirm Exit Panel/Full Panel";
    Log::Info("name>>>>>>>>>>>>{}", path);
    SceneObject* panel = FindObject(path);
    Canvas* canvas = panel ? panel->Find<Canvas>() : nullptr;
    // Raised relative to the overlay's root canvas: with that at 45 the question gets 65, above
    // the pointers' 55, and so is not covered by the step it interrupts.
    if (canvas) canvas->sortingOrder = object.Root().Get<Canvas>().sortingOrder + 20;
}

}  // namespace polvera
