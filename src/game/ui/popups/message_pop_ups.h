#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/popups/pop_up.h"

// The popups that ask or tell the player something.
namespace polvera {

class PopUp_ConfirmExit : public PopUpClass {
public:
    PopUp_ConfirmExit() : PopUpClass(PopUpType::ConfirmExit) {}

    Ref<Label> messageText;
    /// Reads "NO", so it belongs on the button that stays.
    Ref<Label> ok_button_text;
    /// Reads "YES".
    Ref<Label> cancel_button_text;

private:
    void OnRequest(const PopUpArguments& arguments) override;
};

class PopUp_InfoMessage : public PopUpClass {
public:
    PopUp_InfoMessage() : PopUpClass(PopUpType::InfoMessage) {}

    Ref<Label> messageText, headerText, confirmButtonText;
    /// Beside the confirm button, on request. Unlike the cancel button it runs no action of the request.
    Ref<Button> denyButton;

private:
    void OnRequest(const PopUpArguments& arguments) override;
    void ShowButtons(const PopUpInfoMessage& request);
};

class PopUp_RewardMessage : public PopUpClass {
public:
    PopUp_RewardMessage() : PopUpClass(PopUpType::RewardMessage) {}

    Ref<Label> messageText;
    Ref<Image> bigImage, smallImage, mascot;

private:
    void OnCreate() override;
    void OnRequest(const PopUpArguments& arguments) override;
    void GoToBoughtCar(int carID);

    Color originalMascotColor;
};

/// Blocks the screen until a closing request comes.
class PopUp_WaitPanel : public PopUpClass {
public:
    PopUp_WaitPanel() : PopUpClass(PopUpType::WaitPanel) {}

private:
    void OnRequest(const PopUpArguments& arguments) override;
};

/// Answers no requests: it is shown by a direct call.
class PopUp_ConfirmQuitGame : public Component {
public:
    Ref<SceneObject> popUpPanel;

    void ShowPopUp();
    void ClosePopUp();
    void OK_Action();
};

}  // namespace polvera
