/*
 * Leads the player to a particular button or toggle, and from the welcome popup into the tutorial
 * race. Most steps build on Tutorial_JustNext and differ in when they take the button: at once in
 * Init, after the layout has run, once a reward appears, or when a scrolling row has come to rest.
 * The finger is placed after that, since its position comes from the button's. Several steps alter
 * shared interface pieces, such as text width, sorting or scrolling, and put them back in
 * OnDisable.
 */
#include "game/ui/tutorial/tutorial_steps.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/modification.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"

namespace polvera {
Tutorial_Track_SO::Tutorial_Track_SO() {
    track.raceType = RaceType::CLASSIC;
    track.worldName = WorldName::AIRPORT_WN;
    track.trackName = TrackName::AIRPORT_HANGAR_TUTORIAL;
    // The record is marked as purchased in code, without the player having bought the track.
    record.status = LockStatus::Purchased;
}

// Button steps

void Tutorial_JustNext_BigButton::Init() {
    // Comes first because it finds the interface manager and the text, which AddCanvas and
    // ShrinkText need. SetCanvas in turn needs the canvases that AddCanvas has found.
    SetText();
    AddCanvas();
    ShrinkText();
    Tutorial_JustNext::Init();
    SetCanvas();
}

void Tutorial_JustNext_BigButton::SetText() {
    // An object created from a template carries "(Clone)" in its name. If none is found under that
    // name, the manager's own object is tried.
    if (SceneObject* overlay = FindObject("Tutorial Canvas(Clone)"))
        tutorialUIManager = overlay->Find<TutorialUIManager>();
    if (!tutorialUIManager && tutorialManager) tutorialUIManager = tutorialManager->object.Find<TutorialUIManager>();
    text = nullptr;
    if (tutorialUIManager && tutorialUIManager->text_Info) text = RectTransform::Of(*tutorialUIManager->text_Info);
}

void Tutorial_JustNext_BigButton::AddCanvas() {
    if (!tutorialUIManager) return;
    auto canvasOf = [](const Ref<SceneObject>& piece) -> Canvas* {
        if (!piece) return nullptr;
        Canvas* canvas = piece->Find<Canvas>();
        // A canvas added here stays on the piece after the step; RemoveCanvas only takes back its
        // sorting.
        return canvas ? canvas : &piece->Add<Canvas>();
    };
    canvas1 = canvasOf(tutorialUIManager->container_Info);
    canvas2 = canvasOf(tutorialUIManager->girl_Info);
}

void Tutorial_JustNext_BigButton::ShrinkText() {
    if (!text) return;
    // Kept for ExpandText. The smaller of the two widths is used, so a text that is already
    // narrower than wanted is not stretched.
    oldWidth = text->Size().x;
    SetWidth(std::min(wantedWidth, oldWidth));
}

void Tutorial_JustNext_BigButton::SetWidth(float width) {
    // The words keep their left edge and give up room on the right, towards the button.
    const float shrink = text->Size().x - width;
    text->SetSize({width, text->Size().y});
    // With the pivot at 0.5, going from 600 to 400 moves the position 100 to the left: the left
    // edge was 300 from the old position and is 200 from the new one, the same place. Widening
    // makes shrink negative and moves it back by the same 100.
    text->SetAnchoredPosition(text->AnchoredPosition() - Vec2(shrink * text->Pivot().x, 0));
}

void Tutorial_JustNext_BigButton::SetCanvas() {
    // The girl is sorted one above the container, so she is drawn over it.
    for (auto [canvas, order] : {std::pair{canvas1, 102}, std::pair{canvas2, 103}}) {
        if (!canvas) continue;
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

void Tutorial_JustNext_BigButton::ExpandText() {
    // The manager also switches off steps that were never started. For those nothing has been
    // measured, oldWidth is not above zero, and the shared text must be left as it is.
    if (text && oldWidth > 0) SetWidth(oldWidth);
}

void Tutorial_JustNext_BigButton::RemoveCanvas() {
    for (const Ref<Canvas>& canvas : {canvas1, canvas2}) {
        if (canvas) canvas->overrideSorting = false;
    }
}

void Tutorial_JustNext_BigButton::OnDisable() {
    Tutorial_JustNext::OnDisable();
    ExpandText();
    RemoveCanvas();
}

void Tutorial_JustNext_W_ArrowContainer::Init() {
    Tutorial_JustNext::Init();
    // Cleared when there is no interface manager, so that the calls below do nothing instead of
    // using a box from an earlier run.
    arrowContainer = tutorialUIManager ? tutorialUIManager->arrowContainer_Info : Ref<SceneObject>();
    SetArrowContainerPosition();
    SetText();
    if (arrowContainer) arrowContainer->SetActive(true);
}

void Tutorial_JustNext_W_ArrowContainer::SetArrowContainerPosition() {
    SceneObject* button = ButtonObject();
    if (!arrowContainer || !button) return;
    // The midpoint of the button's left edge: the box's arrow tip stands there, the box to its left.
    const Rect rect = RectTransform::Of(*button).WorldRect();
    arrowContainer->transform.SetPosition({rect.min.x, rect.Center().y, 0});
}

void Tutorial_JustNext_W_ArrowContainer::SetText() {
    if (!arrowContainer || !tutorialUIManager || !tutorialUIManager->text_Info) return;
    textToCopyFrom = tutorialUIManager->text_Info->Find<Label>();
    Label* copy = arrowContainer->FindInChildren<Label>(Inactive::Include);
    // Copies what the info panel says at this moment; a later change to the panel does not reach
    // the box.
    if (copy && textToCopyFrom) copy->text = textToCopyFrom->text;
}

void Tutorial_JustNext_W_ArrowContainer::OnDisable() {
    Tutorial_JustNext::OnDisable();
    if (arrowContainer) arrowContainer->SetActive(false);
}

void Tutorial_JustNext_W_DisableGirl::Init() {
    Tutorial_JustNext::Init();
    DealWithGirls();
}

void Tutorial_JustNext_W_DisableGirl::DealWithGirls() {
    girlToDisable.SetActive(false);
}

void Tutorial_JustNext_W_VerticalLayout::Init() {
    isWaiting = true;  // nothing is taken before the layout has placed the button
    // The base Init is put off to the end of the frame, so the button is not yet set up when the
    // manager calls SetButtonForFinger right after this.
    StartRoutine(WaitForButtonPositioning());
}

Routine Tutorial_JustNext_W_VerticalLayout::WaitForButtonPositioning() {
    co_yield EndOfFrame;
    isWaiting = false;
    Tutorial_JustNext::Init();
    GetButtonCorners();
}

void Tutorial_JustNext_W_VerticalLayout::OnFrame() {
    // If the button was missing when the base Init ran, it is tried again each frame until
    // SetUpButton succeeds.
    if (isWaiting || isButtonSetUp || !SetUpButton()) return;
    GetButtonCorners();
    SetButtonForFinger();
}

void Tutorial_JustNext_W_VerticalLayout::GetButtonCorners() {
    SceneObject* button = isButtonSetUp ? ButtonObject() : nullptr;
    if (!button || !tutorialUIManager || !tutorialUIManager->leftFinger_Info) return;
    // MoveFinger puts the finger on the average of the four corners, and keeps it there while the screen slides.
    tutorialUIManager->MoveFinger(*button, tutorialUIManager->LeftFinger_Info());
}

void Tutorial_JustNext_W_VerticalLayout::SetButtonForFinger() {
    if (isCoroutineFinished) StartRoutine(WaitForFingerPositioning());
}

Routine Tutorial_JustNext_W_VerticalLayout::WaitForFingerPositioning() {
    while (true) {
        co_yield EndOfFrame;
        SceneObject* button = isButtonSetUp ? ButtonObject() : nullptr;
        // A missing button only skips this frame. Leaving the loop here would lose the finger for
        // a button that turns up later.
        if (!button || !tutorialUIManager || !tutorialUIManager->leftFinger_Info) continue;
        const Rect rect = RectTransform::Of(*button).WorldRect();
        SceneObject& finger = tutorialUIManager->LeftFinger_Info();
        finger.SetActive(true);
        // A quarter of the width right of the centre: for a button from x 100 to 300 that is 250.
        // Set anew each frame, so the finger follows a button that the layout or a scroll moves.
        finger.transform.SetPosition({rect.Center().x + 0.25f * rect.Size().x, rect.Center().y, 0});
    }
}

void Tutorial_JustNext_W_VerticalLayout_CrateRoom::Init() {
    CheckAndSetCardAmount();
    Tutorial_JustNext_W_VerticalLayout::Init();
    paintPrice = FirstCarFifthPaintPrice();
}

void Tutorial_JustNext_W_VerticalLayout_CrateRoom::CheckAndSetCardAmount() {
    GameProgress& progress = *GameProgress::Instance;
    // A reference into the saved data, so the subtraction below changes the balance itself and
    // only the save remains to be done.
    int& cards = progress.allData.currencyAndValuesDict[CurrencyInGame::Paint_Card];
    if (cards < paintPrice) return;
    // Left with fewer than the price less what the crate brings, the player could not buy the paint the tutorial
    // leads to.
    const int taken = std::min(paintPrice, cards - std::max(paintPrice - kCratePaintCards, 0));
    // Say the price is 10 and the crate brings 4. From 12 cards, 6 are taken, and the 6 left make
    // 10 again with the crate. From 30, no more than the price is taken, which leaves 20.
    if (taken <= 0) return;
    cards -= taken;
    progress.SaveAllData();
}

void Tutorial_JustNext_ClaimReward::Init() {
    // The base Init is not run here but from OnFrame, once the reward's button has appeared.
    girlToDisable.SetActive(false);
}

void Tutorial_JustNext_ClaimReward::OnFrame() {
    SceneObject* button = ButtonObject();
    const bool isShown = button && button->IsActive();
    if (!isShown) flag = true;
    // The button must have been seen missing or hidden before it counts as shown, so one still up
    // from before the step is not taken. Shown, hidden, shown sets the step up at the third stage,
    // and flag2 keeps that to one time.
    if (!flag2 && flag && isShown) {
        flag2 = true;
        Tutorial_JustNext::Init();
        // The manager's own call came right after Init, before there was a button to point at, so
        // it is made again here.
        Tutorial_JustNext::SetButtonForFinger();
    }
}

void Tutorial_JustNext_ClickBackToMainMenu::Init() {
    if (Button* button = FindButton()) {
        // Added before the base Init runs, so the way home stands ahead of any press handler that
        // the base adds.
        Listen(button->onClick, [] {
            if (SceneObject* canvas = FindWithTag("MenuCanvas2D")) {
                if (auto* menu = canvas->Find<StateMachine_MainMenu>()) menu->HomeAction();
            }
        });
    }
    Tutorial_JustNext::Init();
}

void Tutorial_JustNext_PurchaseModification::SetActive(bool active) {
    for (TutorialObject& element : uiToDisable) element.SetActive(active);
}

void Tutorial_JustNext_PurchaseModification::ChangeAlpha(float alpha) {
    SceneObject* found = panel.GetTransform();
    Image* image = found ? found->Find<Image>() : nullptr;
    if (!image) return;
    // A fade of its own would bring the panel back while the step wants it clear.
    if (Animator* fade = found->Find<Animator>()) fade->SetEnabled(alpha != 0);
    image->color.a = alpha;
}

void Tutorial_JustNext_PurchaseModification::OnFirstFrame() {
    SetActive(false);
    ChangeAlpha(0);
    uiToShow.SetActive(true);
    hasHidden = true;
}

void Tutorial_JustNext_PurchaseModification::OnDisable() {
    Tutorial_JustNext::OnDisable();
    // A step switched off before its first frame has hidden nothing, and must not change the panel
    // or the elements that belong to other steps.
    if (!hasHidden) return;
    uiToShow.SetActive(false);
    ChangeAlpha(kPanelAlpha);
    SetActive(true);
}

ScrollView* Tutorial_JustNext_W_ScrollRect::scrollRect() {
    // A view named in the scene wins; otherwise the nearest one above the button is used.
    if (SceneObject* view = scrollRectObject.GetTransform()) return view->Find<ScrollView>();
    SceneObject* button = ButtonObject();
    return button ? button->FindInParents<ScrollView>() : nullptr;
}

void Tutorial_JustNext_W_ScrollRect::SetButtonForFinger() {
    StartRoutine(SetButtonForFingerCoroutine());
}

Routine Tutorial_JustNext_W_ScrollRect::SetButtonForFingerCoroutine() {
    Button* button = FindButton();
    if (!button) co_return;
    // No press is taken while the row is still moving; it is allowed again once the scroll has
    // been locked.
    button->interactable = false;
    while (true) {
        buttonNewPosition = button->transform.Position().x;
        // At rest means that x has hardly changed since the last pass: readings of 500, 420 and
        // 420 end the wait at the third.
        if (std::abs(buttonOldPosition - buttonNewPosition) <= 0.001f) break;
        buttonOldPosition = buttonNewPosition;
        co_yield EndOfFrame;
    }
    if (ScrollView* scroll = scrollRect(); scroll && scroll->horizontal) {
        scroll->horizontal = false;
        // Remembered only if this step stopped it, so OnDisable does not turn on sideways
        // scrolling in a view that had it off.
        stoppedScroll = scroll;
    }
    button->interactable = true;
    Tutorial_JustNext::SetButtonForFinger();
}

void Tutorial_JustNext_W_ScrollRect::OnDisable() {
    Tutorial_JustNext::OnDisable();
    if (stoppedScroll) stoppedScroll->horizontal = true;
    stoppedScroll = nullptr;
}

void Tutorial_Toggle_W_ScrollRect::Init() {
    Tutorial_Base::Init();
    SetHeaderAndBodyTextForInfoPanel();
    // Forgets the toggle of an earlier run, so that OnFrame looks for it again and sets it up
    // once.
    button = nullptr;
}

void Tutorial_Toggle_W_ScrollRect::OnFrame() {
    // A list fills itself after the step has begun: the toggle is taken when it is there.
    if (button) return;
    SceneObject* found = buttonObject.GetTransform();
    if (!found || !found->Find<Toggle>()) return;
    button = found;
    DealWithInSceneButton(*found);
    Listen(found->Get<Toggle>().onValueChanged, [this](bool isOn) { OnValueChanged(isOn); });
    StartRoutine(SetButtonForFingerCoroutine());
}

void Tutorial_Toggle_W_ScrollRect::OnDisable() {
    Tutorial_Base::OnDisable();
    if (stoppedScroll) stoppedScroll->horizontal = true;
    stoppedScroll = nullptr;
}

void Tutorial_Toggle_W_ScrollRect::OnValueChanged(bool isOn) {
    // A toggle also reports being switched off, and that must not advance the tutorial.
    if (isOn) NextTutorialStep();
}

Routine Tutorial_Toggle_W_ScrollRect::SetButtonForFingerCoroutine() {
    Toggle& toggle = button->Get<Toggle>();
    // The same wait for rest as in Tutorial_JustNext_W_ScrollRect, here for a toggle; a change to
    // one usually belongs in the other as well.
    toggle.interactable = false;
    while (true) {
        buttonNewPosition = button->transform.Position().x;
        if (std::abs(buttonOldPosition - buttonNewPosition) <= 0.001f) break;
        buttonOldPosition = buttonNewPosition;
        co_yield EndOfFrame;
    }
    if (auto* scroll = button->FindInParents<ScrollView>(); scroll && scroll->horizontal) {
        scroll->horizontal = false;
        stoppedScroll = scroll;
    }
    toggle.interactable = true;
    if (tutorialUIManager && tutorialUIManager->tutorial_Panel_Type == Tutorial_Panel_Type::InfoPanel) {
        tutorialUIManager->CheckButtonPosition(*button);
    }
}

// Popup steps

void Tutorial_Welcome::Init() {
    Tutorial_JustPopUp::Init();
    // The overlay's interface manager has to be known once the base Init returns, because the rest
    // of this method relies on it.
    TutorialUIManager& ui = *tutorialUIManager;
    continueButton = ui.continueButton_PopUp ? ui.continueButton_PopUp->Find<Button>() : nullptr;
    if (continueButton) Listen(continueButton->onClick, [this] { GoToRaceScene(); });
    skipButton = ui.skipButton_PopUp ? ui.skipButton_PopUp->Find<Button>() : nullptr;
    if (ui.skipButton_PopUp) ui.skipButton_PopUp->SetActive(true);
}

void Tutorial_Welcome::GoToRaceScene() {
    if (!tutorialManager || !track_SO) return;
    // Done before the load, so that any change it makes to currentCarIndex is in place when
    // LoadLevel is given that index. The track is likewise chosen before the call.
    if (tutorialManager->tutorialCarManager) tutorialManager->tutorialCarManager->SetTutorialCar();
    GameManager& manager = *GameManager::Instance;
    manager.selectedTrack_SO = track_SO;
    manager.LoadLevel(manager.currentCarIndex);
}

}  // namespace polvera
