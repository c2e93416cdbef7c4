#pragma once

#include <initializer_list>
#include <stdexcept>

#include "engine/ui/button.h"
#include "game/foundation/event_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

/// A modal panel that answers one kind of EventManager::ShowPopUp. Its own object stays active, to listen; what it
/// shows and hides is the child "Full Panel".
class PopUpClass : public Component {
public:
    const PopUpType popUpType;
    /// Either may be absent.
    Ref<Button> confirmButton, cancelButton;

    /// The visible panel.
    Ref<SceneObject> childTransform;

    /// The confirming step. Unless a popup has more to do, it closes.
    virtual void OK_Action() { ClosePopUp(); }
    /// Only hides. It is the buttons that hand the post-menu queue on.
    void ClosePopUp();

protected:
    /// What a press does, in order. Empty actions are skipped.
    using Actions = std::initializer_list<std::function<void()>>;

    explicit PopUpClass(PopUpType popUpType) : popUpType(popUpType) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Gets only requests of this popup's kind.
    virtual void OnRequest(const PopUpArguments& arguments) = 0;

    void ShowPopUp();
    static void PlayWarningSound();

    /// Replaces what the last request left on the button, if there is a button. The scene's bindings run first.
    void SetActions(Ref<Button> button, Actions actions);
    /// The last action of a button that dismisses the popup: starts whatever waits in the post-menu queue.
    static void HandOver();

    template <typename Record>
    static const Record& Read(const PopUpArguments& arguments) {
        if (const auto* record = dynamic_cast<const Record*>(arguments.get())) return *record;
        throw std::invalid_argument("this popup takes a " + TypeName(typeid(Record)));
    }

private:
    void EventManager_OnShowPopUp(PopUpType requested, const PopUpArguments& arguments);
    void FindChildPanel();
};

}  // namespace polvera
