/*
 * Builds the popups under one parent and connects each to its component. Each builder adds the
 * component to a holder, creates a hidden panel below it, and passes on the labels and buttons
 * that the component works with; Wire covers the usual pair of closing and confirming. AddPopUps
 * creates them in drawing order and leaves out those that belong to the main menu when it gets no
 * menu.
 */
#include "scenes/popups/pop_ups.h"

#include "game/economy/adverts/rewarded_ads.h"
#include "game/ui/popups/message_pop_ups.h"
#include "game/ui/popups/shortage_pop_ups.h"
#include "scenes/mascot.h"
#include "scenes/popups/bundle_promotion_pop_up.h"
#include "scenes/popups/pop_up_window.h"
#include "scenes/popups/rate_us_pop_up.h"
#include "scenes/popups/reward_claim_pop_up.h"
#include "scenes/popups/reward_pop_up.h"

namespace polvera {

using namespace kit;

namespace {

/// Gives the popup its two buttons, and binds them to its confirming and closing steps.
void Wire(PopUpClass& popUp, Button& cancel, Button& confirm) {
    // The fields are set as well as the events, so the popup can also reach its buttons directly.
    popUp.cancelButton = cancel;
    popUp.confirmButton = confirm;
    cancel.onClick.Bind(&popUp, &PopUpClass::ClosePopUp);
    confirm.onClick.Bind(&popUp, &PopUpClass::OK_Action);
}

void BuildWaitPanel(SceneObject& holder) {
    holder.Add<PopUp_WaitPanel>();
    // Nameless, because MakeFullPanel names it. The holder stays active while this child is
    // hidden, so the component above is not deactivated with it.
    SceneObject& panel = AddBox(holder, {});
    MakeFullPanel(panel);
    // This popup does not use PopUpWindow, so it has to bring its own backdrop: an image without a
    // sprite, in the backdrop colour.
    panel.Add<Image>(nullptr, Colors().backdrop);
    SceneObject& window = AddPanel(panel, "Window", Center({560, 400}), Look::Window);
    const Vec2 middle(0, 44);
    AddPicture(window, "Glow", Center(Vec2(300), middle), GlowSprite(), Colors().accent.WithAlpha(0.25f));
    AddSpinner(window, "Spinner", Center(Vec2(190), middle));
    const Placement below = BottomBand(64, {.left = 40, .right = 40, .bottom = 44});
    Localizing(AddLabel(window, "Message", below, Type::Heading, {}, {.align = Align::Center}), "PLEASE_WAIT");
    Animate(panel, FadeIn(panel).With(PopIn(window)));
}

void BuildTirePopUp(SceneObject& holder) {
    auto& popUp = holder.Add<PopUp_InsufficientTire>();
    const PopUpWindow window(holder, Colors().accent);
    popUp.headerText = window.dialog.title;
    popUp.messageText = window.message;
    // Only the label is kept; the picture in the first half of the pair stays as built.
    popUp.tireAmountText = window.AddAmount("Pictures/Tire", {}).second;
    // Placed on the window and not on the stage. It is 350 wide and starts 280 left of the edge,
    // so just 70 of it overlaps the window.
    popUp.mascot = AddMascot(window.dialog.window, "Mascot", BottomLeft(Vec2(350), {-280, -40}));

    Button& watch = window.AddChoice("Confirm Button", "WATCH_VIDEO", {.icon = "play-circle", .look = Look::Primary});
    // The cross acts as the cancel button, since this popup has a single choice in its row.
    Wire(popUp, window.AddCross(), watch);
    watch.object.Add<CanvasGroup>();
    auto& advert = watch.object.Add<RewardedAdsForTire>();
    advert.popUp_InsufficientTire = popUp;
    // Wire has already bound this button to OK_Action for the popup; this binding belongs to the
    // advert component.
    watch.onClick.Bind(&advert, &RewardedAdsForTire::WatchVideoForTire);
}

void BuildShortagePopUp(ShortagePopUp& popUp, std::string_view picture, Ref<StateMachine_MainMenu> menu) {
    // The component is already on its object when it comes in, which lets the money and card
    // popups share this builder.
    const PopUpWindow window(popUp.object, Colors().gold);
    window.SetTitle("ALMOST_THERE");
    const auto [icon, amount] = window.AddAmount(picture, "YOU_STILL_NEED");
    popUp.currencyIcon = icon;
    popUp.insufficientCurrencyAmount = amount;
    popUp.messageText = window.message;
    popUp.stateMachineMainMenu = menu;
    // Created in its own statement on purpose: C++ does not fix the order in which arguments are
    // evaluated, so creating both buttons inside the call could swap their places in the row.
    Button& cancel = window.AddChoice("Cancel Button", "NOT_NOW");
    Wire(popUp, cancel, window.AddChoice("Confirm Button", "TO_THE_STORE", {.icon = "cart", .look = Look::Primary}));
}

void BuildConfirmExitPopUp(SceneObject& holder) {
    auto& popUp = holder.Add<PopUp_ConfirmExit>();
    const PopUpWindow window(holder, Colors().warning);
    window.SetTitle("ARE_YOU_SURE");
    window.AddEmblem("exit-to-app");
    // Neither choice has a text key, so the popup has to write both button texts as well as the
    // message; only the title is fixed here.
    Button& no = window.AddChoice("Cancel Button", {});
    Button& yes = window.AddChoice("Confirm Button", {}, {.look = Look::Primary});
    Wire(popUp, no, yes);
    popUp.messageText = window.message;
    popUp.ok_button_text = TextOf(no);
    popUp.cancel_button_text = TextOf(yes);
}

void BuildConfirmQuitPopUp(SceneObject& holder) {
    auto& popUp = holder.Add<PopUp_ConfirmQuitGame>();
    const PopUpWindow window(holder, Colors().warning);
    window.SetTitle("LEAVING_SO_SOON");
    window.AddEmblem("power");
    Localizing(window.message, "CONFIRM_QUIT_GAME");
    popUp.popUpPanel = window.dialog.root;
    // Wire is not used here: the events go straight to the methods of PopUp_ConfirmQuitGame, and
    // the panel is handed over as popUpPanel in place of the button fields. Staying has the
    // Primary look, so it stands out.
    window.AddChoice("Confirm Button", "QUIT").onClick.Bind(&popUp, &PopUp_ConfirmQuitGame::OK_Action);
    window.AddChoice("Cancel Button", "KEEP_PLAYING", {.look = Look::Primary})
        .onClick.Bind(&popUp, &PopUp_ConfirmQuitGame::ClosePopUp);
}

void BuildInfoPopUp(SceneObject& holder) {
    auto& popUp = holder.Add<PopUp_InfoMessage>();
    const PopUpWindow window(holder, Colors().accent);
    window.AddEmblem("information-variant");
    popUp.denyButton = window.AddChoice("Deny Button", "CANCEL");
    popUp.denyButton->onClick.Bind(&popUp, &PopUpClass::ClosePopUp);
    Button& confirm = window.AddChoice("Confirm Button", {}, {.look = Look::Primary});
    // The cross becomes cancelButton while the deny choice has a field of its own. Both close the
    // popup, so a message can do without the deny choice and still be dismissed.
    Wire(popUp, window.AddCross(), confirm);
    popUp.headerText = window.dialog.title;
    popUp.messageText = window.message;
    popUp.confirmButtonText = TextOf(confirm);
}

}  // namespace

// From back to front. The wait panel has no button, so it must never cover a popup that the queue is waiting for; and
// the tyre popup stays open under the messages that its advert brings.
void AddPopUps(SceneObject& parent, Ref<StateMachine_MainMenu> menu) {
    BuildWaitPanel(AddBox(parent, "Wait Panel"));
    BuildTirePopUp(AddBox(parent, "Insufficient Tire Panel"));
    // Without a menu these five are skipped, and the remaining six keep their order. Only the two
    // shortage popups use the menu itself.
    if (menu) {
        BuildShortagePopUp(AddBox(parent, "Insufficient Money Panel").Add<PopUp_InsufficientMoney>(), "Pictures/Money",
                           menu);
        BuildShortagePopUp(AddBox(parent, "Insufficient Card Panel").Add<PopUp_InsufficientModCard>(), "Pictures/Cards",
                           menu);
        BuildConfirmQuitPopUp(AddBox(parent, "Confirm Quit Panel"));
        BuildRateUsPopUp(AddBox(parent, "Rate Us Panel"));
        BuildBundlePromotionPopUp(AddBox(parent, "Bundle Promotion Panel"));
    }
    BuildConfirmExitPopUp(AddBox(parent, "Confirm Exit Panel"));
    BuildRewardPopUp(AddBox(parent, "Reward Message Panel"));
    BuildRewardClaimPopUp(AddBox(parent, "Reward Claim Panel"));
    // Last and therefore in front, so a message can appear over any of the popups above.
    BuildInfoPopUp(AddBox(parent, "Info Message Panel"));
}

}  // namespace polvera
