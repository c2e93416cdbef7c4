#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"
#include "game/foundation/data/save_manager.h"
#include "platform/backend/backend_client.h"

namespace polvera {

/// Whether the player is in the European Union, and what they answered when asked for consent. The start-up waits
/// for isGDPRCheckEnded, which the first frame sets whatever the look-up or the record are doing: they store their
/// results when they answer, if this component is still there.
class GDPR_Consent_Quarlex : public Singleton<GDPR_Consent_Quarlex> {
public:
    /// The 27 member states and the United Kingdom; compared exactly.
    static constexpr std::array<std::string_view, 28> GDPRCountryCodes = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
    static constexpr char SuccessResult[] = "success";
    static constexpr char privacyPolVersion[] = "1.0";
    static constexpr char consentVersion[] = "1.0";

    /// Whatever the outcome.
    bool isGDPRCheckEnded = false;
    EUState isUserInEU = EUState::Unknown;
    ConsentState isUserApprovedConsent = ConsentState::Unknown;
    /// The last record built; its members keep the order they are sent in.
    nlohmann::ordered_json consentData;
    bool isWWWJobDone = false;
    /// The in-game note was added to the consent question, once a run.
    bool isRestartWarningAddedToConsentText = false;

    /// Set by the scene that builds the panels; any may be missing. The three panels share one parent.
    SceneObject* background = nullptr;
    SceneObject* openningPanel = nullptr;
    SceneObject* consentPanel = nullptr;
    SceneObject* settingsPanel = nullptr;

    bool IsUserInEU() const { return isUserInEU == EUState::EU; }
    bool IsUserApprovedConsent() const { return isUserApprovedConsent == ConsentState::Approved; }
    bool IsUserTargetable() const {
        return !(isUserInEU == EUState::EU && isUserApprovedConsent == ConsentState::NotApproved);
    }

    void Continue() { EndCheck(); }
    void TermsOfUseAgreed();
    void SetConsentApproved(bool isConsentApproved);
    void Show_PrivacyPolicy();
    void Show_TermsOfService();
    void CloseFromSettings() { CloseAll(); }
    void OnError() { ShowOpenning_PopUp(); }

    void SetUserEUState(EUState userEUState);
    void SetUserConsentState(ConsentState userConsentState);
    static int GetTermsOfUseState() { return SaveManager::GetTermOfUseState(); }
    /// Ends the check when the request in flight has not answered within 5 s of game time.
    void StartTimeOutCounter();
    void EndTimeOutCounter() { isWWWJobDone = true; }

    void ShowConsent_PopUp();
    void ShowOpenning_PopUp();
    void ShowSettignsPrivacy_PopUp();
    void HideAllPanels();
    void CloseAll();

    /// EU for one of the codes, otherwise NotEU; stored either way.
    void CheckIfInEU(std::string_view countryCode);
    /// The country look-up.
    void GetData();
    /// What the look-up answered. A failed look-up leaves the region Unknown and stores nothing, so that the next
    /// start-up asks again and nobody is taken for consenting because the service could not say where they are.
    void OnLookUpAnswer(const BackendResult<CountryAnswer>& answer);
    void PostData(bool isApproved);
    /// The record that PostData sends: who, under which notices, and the answer.
    const nlohmann::ordered_json& CreatePostData(bool isApproved);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFirstFrame() override {
        if (!isGDPRCheckEnded) EndCheck();
    }
    void EndCheck();
    static void Show(SceneObject* panel, bool visible);
    /// The part of a panel of this name, anywhere inside it.
    static void ShowPart(SceneObject* panel, std::string_view name, bool visible);

    /// Answers that come after this component has gone are dropped.
    static constexpr float kTimeOutSeconds = 5;
    /// Seconds that the running counter has counted; none while no counter runs.
    std::optional<float> timeout;
    std::shared_ptr<int> alive = std::make_shared<int>();
};

}  // namespace polvera
