#pragma once

#include "engine/scene/singleton.h"

namespace polvera {

/// Knows whether the device is online.
class InternetControl : public Singleton<InternetControl> {
public:
    bool IsConnectedToInternet() const { return isConnectedToInternet; }
    /// Forgets the last answer: the device counts as offline until it is known not to be.
    void CheckInternetConnection() { isConnectedToInternet = false; }

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }

    bool isConnectedToInternet = false;
};

}  // namespace polvera
