#pragma once

#include <functional>

#include "engine/scene/singleton.h"

namespace polvera {

/// Finds out whether the online service can be reached, optionally behind the wait popup, and answers a caller. A
/// successful check also carries the once-a-day hook of the remote-configuration fetch.
class InternetControl : public Singleton<InternetControl> {
public:
    using Callback = std::function<void(bool isConnected)>;

    bool IsConnectedToInternet() const { return isConnectedToInternet; }
    int LastDayOfRemoteConfigFetch() const { return lastDayOfRemoteConfigFetch; }

    /// Answers at once, with true, when the last check found the device online and no new one is forced.
    void CheckConnectionRequest(Callback _callback, bool _showWaitPanel,
                                bool checkConnectionAlthoughInternetIsAlreadyConnected);
    /// Starts a new check in place of one that runs; the stored callback is kept for whichever check ends.
    void CheckInternetConnection();
    void ShowWaitPanel(bool isActive);
    /// Ends the check from outside, as a probe would: false counts as offline.
    void ConnectionCheckCompleted(bool isSuccesfull);

private:
    void OnCreate() override;
    void ConnectionFailed();
    void CheckOtherThings();
    bool ShouldFetchRemoteConfig();
    void RemoteConfigFetchCallback();
    void ConnectionRequestResult();

    int lastDayOfRemoteConfigFetch = 0;
    /// Counts the checks begun, so that the answer of one that was replaced is ignored.
    int probeNumber = 0;
    bool showWaitPanel = false;
    Callback callback;
    bool isConnectedToInternet = false;
};

}  // namespace polvera
