#pragma once

#include "game/foundation/data/save_manager.h"

namespace polvera {

/// The consent check that the launch waits for. It goes by the answers that are stored.
class GDPR_Consent_Quarlex : public Singleton<GDPR_Consent_Quarlex> {
public:
    /// Whatever the outcome.
    bool isGDPRCheckEnded = false;

    bool IsUserApprovedConsent() const { return SaveManager::GetConsentApprovalState() == ConsentState::Approved; }
    bool IsUserInEU() const { return SaveManager::GetUserEUState() == EUState::EU; }

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }
    void OnFirstFrame() override { isGDPRCheckEnded = true; }
};

}  // namespace polvera
