/*
 * Runs a two-page dialogue on one panel. A request wires the first page, whose answers swap the
 * texts and button actions in place while the panel stays open. The second page's buttons hand
 * over, close and then record the answer, opening a page outside the game on a yes. Each ending
 * goes through SetPopUpValuesToOriginal, which strips the buttons.
 */
#include "game/ui/popups/rate_us_pop_up.h"

#include "game/foundation/localization/localization_manager.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace polvera {

void PopUp_RateUs::OnDisable() {
    PopUpClass::OnDisable();
    // The base class clears only confirm and cancel; the cross belongs to this class.
    SetActions(closeButton, {});
}

void PopUp_RateUs::SetPopUpValuesToOriginal() {
    if (cancelButton) cancelButton->object.SetActive(false);
    SetActions(closeButton, {});
    SetActions(confirmButton, {});
    SetActions(cancelButton, {});
    if (starIMG) starIMG->SetActive(false);
    confirmButtonText->text = Localized("OK");
}

void PopUp_RateUs::OnRequest(const PopUpArguments&) {
    // Clears what an earlier showing may have left, such as the star. It also hides the cancel
    // button, which is why that is switched on again below.
    SetPopUpValuesToOriginal();
    PlayWarningSound();
    // Neither answer closes or hands over, so the post-menu queue keeps waiting while the second
    // page is up.
    SetActions(confirmButton, {[this] { OnClickEnjoying(); }});
    SetActions(cancelButton, {[this] { OnClickNotEnjoying(); }});
    cancelButton->object.SetActive(true);
    ShowTexts("ENJOY_GAME_MESSAGE", "ENJOY_GAME", "NO");
    SetActions(closeButton, {[this] { OnClickCancel(); }, [this] { ClosePopUp(); }, HandOver});
    ShowPopUp();
}

void PopUp_RateUs::ShowTexts(const char* message, const char* header, const char* cancelLabel) {
    messageText->text = Localized(message);
    headerText->text = Localized(header);
    confirmButtonText->text = Localized("YES");
    cancelButtonText->text = Localized(cancelLabel);
}

// The cross is left alone and keeps the actions that OnRequest gave it.
void PopUp_RateUs::AddListeners(std::function<void()> confirm, std::function<void()> cancel) {
    const auto close = [this] { ClosePopUp(); };
    SetActions(confirmButton, {HandOver, close, std::move(confirm)});
    SetActions(cancelButton, {HandOver, close, std::move(cancel)});
}

void PopUp_RateUs::OnClickEnjoying() {
    AddListeners([this] { OnClickRateUsYes(); }, [this] { OnClickRateUsNo(); });
    _currentState = RateUsState::Enjoying;
    if (starIMG) starIMG->SetActive(true);
    ShowTexts("RATE_GAME_MESSAGE", "RATE_GAME", "NOT_NOW");
    std::string message = messageText->text;
    // The search resumes where the last replacement began, which ends only because the new text
    // holds no "@@" itself. "Rate us on @@!" matches at 11, becomes "Rate us on THE STORE!", and
    // the search from 11 finds nothing more.
    for (auto at = message.find("@@"); at != std::string::npos; at = message.find("@@", at)) {
        message.replace(at, 2, "THE STORE");
    }
    messageText->text = message;
}

// The star needs no change here, since the reset in OnRequest has hidden it.
void PopUp_RateUs::OnClickNotEnjoying() {
    AddListeners([this] { OnClickSupportYes(); }, [this] { OnClickSupportNo(); });
    _currentState = RateUsState::NotEnjoying;
    ShowTexts("CONTACT_SUPPORT_MESSAGE", "CONTACT_SUPPORT", "NOT_NOW");
}

void PopUp_RateUs::OnClickRateUsYes() {
    _currentState = RateUsState::RateUsYes;
    SetPopUpValuesToOriginal();
    Links::OpenStorePage();
}

void PopUp_RateUs::OnClickRateUsNo() {
    _currentState = RateUsState::RateUsNo;
    SetPopUpValuesToOriginal();
}

void PopUp_RateUs::OnClickSupportYes() {
    _currentState = RateUsState::SupportYes;
    Links::Open(Settings::Get().supportPage);
    SetPopUpValuesToOriginal();
}

void PopUp_RateUs::OnClickSupportNo() {
    _currentState = RateUsState::SupportNo;
    SetPopUpValuesToOriginal();
}

void PopUp_RateUs::OnClickCancel() {
    _currentState = RateUsState::Cancel;
    SetPopUpValuesToOriginal();
}

}  // namespace polvera
