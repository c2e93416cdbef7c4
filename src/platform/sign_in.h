#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace polvera {

/// The platform's player account, as a phone's game service offers it. On this machine the account is the device's
/// own player, signed in by the platform itself; its answer comes in a later frame, as a real service's would.
class PlayerSignIn {
public:
    /// True when the player is signed in.
    using Answer = std::function<void(bool)>;

    static void Authenticate(Answer answer);
    static bool IsSignedIn();
    /// Empty until signed in.
    static const std::string& UserName();
    /// Null when the account has none.
    static std::shared_ptr<const Bitmap> Picture();
    static void SignOut();

    /// Whether the next sign-ins are refused, and whether the account has a picture: for tests and try-outs.
    static void SetRefusing(bool refusing);
    static void SetHasPicture(bool hasPicture);

    /// Hands over the answers that are due; the platform calls it once a frame.
    static void Update();
};

}  // namespace polvera
