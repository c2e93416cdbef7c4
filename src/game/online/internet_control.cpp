/*
 * Probes the online service and hands the outcome as one bool to the stored callback. A request is
 * answered from the last known state or starts a probe; a successful probe also passes the
 * once-a-day step before it answers. All paths end in ConnectionRequestResult, which reads
 * isConnectedToInternet, so that field has to be set before it runs.
 */
#include "game/online/internet_control.h"

#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/backend/backend_client.h"
#include "platform/clocks.h"

namespace polvera {

void InternetControl::OnCreate() {
    if (!BecomeInstance()) return Destroy();
    object.KeepAcrossScenes();
}

void InternetControl::CheckConnectionRequest(Callback _callback, bool _showWaitPanel,
                                             bool checkConnectionAlthoughInternetIsAlreadyConnected) {
    // Both fields are stored before the branch, because even the immediate answer goes through
    // ConnectionRequestResult, which reads them.
    callback = std::move(_callback);
    showWaitPanel = _showWaitPanel;
    if (showWaitPanel) ShowWaitPanel(true);
    if (!isConnectedToInternet || checkConnectionAlthoughInternetIsAlreadyConnected) return CheckInternetConnection();
    ConnectionRequestResult();
}

void InternetControl::CheckInternetConnection() {
    // Each probe remembers its own number: if check 1 is still running when check 2 starts, the
    // answer of 1 finds probeNumber at 2 and is dropped.
    const int number = ++probeNumber;
    // Offline until proven otherwise, so a request that arrives during the probe cannot be
    // answered from the old state.
    isConnectedToInternet = false;
    BackendClient::Get().Probe(WhileAlive(this, [this, number](const BackendResult<BackendClient::Done>& result) {
        if (number == probeNumber) ConnectionCheckCompleted(result.Ok());  // else replaced by a later check
    }));
}

void InternetControl::ConnectionCheckCompleted(bool isSuccesfull) {
    ++probeNumber;  // a probe still running no longer answers
    if (!isSuccesfull) return ConnectionFailed();
    isConnectedToInternet = true;
    CheckOtherThings();
}

void InternetControl::ConnectionFailed() {
    isConnectedToInternet = false;
    ConnectionRequestResult();
}

bool InternetControl::ShouldFetchRemoteConfig() {
    lastDayOfRemoteConfigFetch = SaveManager::GetLastRemoteConfigFetchDay();
    // Tests for a different day, not a later one, so a clock that moved back also counts as a new
    // day.
    return lastDayOfRemoteConfigFetch != Clocks::TrustedNow().Day();
}

void InternetControl::CheckOtherThings() {
    // The remote configuration comes with the settings file in this edition, so the daily fetch has nothing to get.
    if (ShouldFetchRemoteConfig()) return RemoteConfigFetchCallback();
    ConnectionRequestResult();
}

void InternetControl::RemoteConfigFetchCallback() {
    SaveManager::SaveLastRemoteConfigFetchDay(Clocks::TrustedNow().Day());
    ConnectionRequestResult();
}

void InternetControl::ConnectionRequestResult() {
    if (showWaitPanel) ShowWaitPanel(false);
    // The slot is emptied before the call, so the callback may itself make a new request without
    // losing it, and a second result finds nothing to call.
    if (Callback answer = std::exchange(callback, nullptr)) answer(isConnectedToInternet);
}

void InternetControl::ShowWaitPanel(bool isActive) {
    // The message carries the opposite flag: showing the panel sends false, hiding it sends true.
    EventManager::ShowPopUp(PopUpType::WaitPanel, std::make_shared<PopUpWaitPanelMessage>(!isActive));
}

}  // namespace polvera
