#pragma once

#include "engine/scene/singleton.h"

namespace polvera {

/// Decides when an offer may be put before the player.
class PromotionManager : public Singleton<PromotionManager> {
public:
    /// False while the loading panel is up.
    bool MayShowPopUps() const { return mayShowPopUps; }
    void PopUpMustWait() { mayShowPopUps = false; }
    void PopUpRewadyToBeShown() { mayShowPopUps = true; }

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }

    bool mayShowPopUps = false;
};

}  // namespace polvera
