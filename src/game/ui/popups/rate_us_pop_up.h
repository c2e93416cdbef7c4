#pragma once

#include "engine/ui/label.h"
#include "game/ui/popups/pop_up.h"

namespace polvera {

/// The player's last answer to the rate-us popup. Nothing reads it yet.
enum class RateUsState { NA, Enjoying, NotEnjoying, RateUsYes, RateUsNo, SupportYes, SupportNo, Cancel };

/// Asks whether the player enjoys the game; a yes leads to the store page to rate it, a no to an offer of the support
/// desk. Its two pages share the buttons, so none of them closes the popup by a binding of the scene.
class PopUp_RateUs : public PopUpClass {
public:
    PopUp_RateUs() : PopUpClass(PopUpType::RateUs) {}

    Ref<Label> messageText, headerText, confirmButtonText, cancelButtonText;
    /// Shown on the rating page.
    Ref<SceneObject> starIMG;
    /// The cross, which on the first page ends it at once.
    Ref<Button> closeButton;

    RateUsState currentState() const { return _currentState; }

    // The pages' answers.
    void OnClickEnjoying();
    void OnClickNotEnjoying();
    void OnClickRateUsYes();
    void OnClickRateUsNo();
    void OnClickSupportYes();
    void OnClickSupportNo();
    void OnClickCancel();

private:
    void OnDisable() override;
    void OnRequest(const PopUpArguments& arguments) override;

    void SetPopUpValuesToOriginal();
    /// A second page's buttons hand the queue on and close, then give their answer.
    void AddListeners(std::function<void()> confirm, std::function<void()> cancel);
    void ShowTexts(const char* message, const char* header, const char* cancelLabel);

    RateUsState _currentState = RateUsState::NA;
};

}  // namespace polvera
