/*
 * Settles at start-up whether the player must be asked for consent, and shows the panels that do
 * it. Saved answers are tried first, and the country is looked up only when none is saved. From
 * there the way leads through the terms, for an EU player also through the consent panel, and then
 * to PostData, which records the choice with the service. isGDPRCheckEnded marks the end of the
 * check; it is set by EndCheck, or at once for a copy that has nothing to check.
 */
#include "game/online/consent/gdpr_consent.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localize.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace polvera {

void GDPR_Consent_Quarlex::OnCreate() {
    // Read before the branch below, as both the settings copy and the start-up check depend on it.
    isUserInEU = SaveManager::GetUserEUState();
    if (!BecomeInstance() || !GameManager::IsFirstScene()) {
        // The settings screen's copy: the start-up has checked already, so this one only shows the answers.
        isUserApprovedConsent =
            isUserInEU == EUState::NotEU ? ConsentState::Approved : SaveManager::GetConsentApprovalState();
        isGDPRCheckEnded = true;
        return;
    }
    switch (isUserInEU) {
        case EUState::NotEU:
            isUserApprovedConsent = ConsentState::Approved;
            EndCheck();
            break;
        case EUState::EU:
            isUserApprovedConsent = SaveManager::GetConsentApprovalState();
            // A 1 means that the service has confirmed the saved choice, so there is nothing left
            // to ask or send.
            if (SaveManager::GetWrittenOnConsentServer() == 1) {
                EndCheck();
            } else if (isUserApprovedConsent != ConsentState::Unknown) {
                PostData(isUserApprovedConsent == ConsentState::Approved);  // chosen, but not yet on the service
            } else {
                if (GameManager::Instance) GameManager::Instance->ShowLoadingPanel(false);
                ShowConsent_PopUp();
            }
            break;
        case EUState::Unknown: GetData(); break;
        default: break;  // a stored number that is no state
    }
}

void GDPR_Consent_Quarlex::EndCheck() {
    isGDPRCheckEnded = true;
    CloseAll();
}

// An empty timeout means that no count is running, so storing 0 is what starts one.
void GDPR_Consent_Quarlex::StartTimeOutCounter() {
    isWWWJobDone = false;
    timeout = 0.0f;
}

void GDPR_Consent_Quarlex::OnFrame() {
    // Tests whether a count is running, not whether it is zero: a count that has just started at
    // 0.0 goes on.
    if (!timeout) return;
    if (isWWWJobDone) {
        timeout.reset();
        return;
    }
    *timeout += Time::Delta();
    if (*timeout <= kTimeOutSeconds) return;
    timeout.reset();
    // Running out of time ends the check without touching the saved country or consent, so the
    // next start-up works from the same saved state.
    EndCheck();
}

void GDPR_Consent_Quarlex::SetUserEUState(EUState userEUState) {
    isUserInEU = userEUState;
    SaveManager::SaveUserEUState(userEUState);
}

void GDPR_Consent_Quarlex::SetUserConsentState(ConsentState userConsentState) {
    isUserApprovedConsent = userConsentState;
    SaveManager::SaveConsentApprovalState(userConsentState);
}

// Only a player known to be in the EU with no saved choice goes on to the consent panel. After a
// failed look-up the state is still Unknown, and agreeing to the terms ends the check.
void GDPR_Consent_Quarlex::TermsOfUseAgreed() {
    SaveManager::SaveTermOfUseState(1);
    if (isUserInEU != EUState::EU || SaveManager::GetConsentApprovalState() != ConsentState::Unknown) {
        EndCheck();
    } else {
        ShowConsent_PopUp();
    }
}

void GDPR_Consent_Quarlex::SetConsentApproved(bool isConsentApproved) {
    // Saved before it is sent, so that a choice the service did not take is still there at the
    // next start-up, where OnCreate sends it again without asking.
    SetUserConsentState(isConsentApproved ? ConsentState::Approved : ConsentState::NotApproved);
    PostData(isConsentApproved);
    if (GameManager::IsFirstScene() && GameManager::Instance) GameManager::Instance->ShowLoadingPanel(true);
}

void GDPR_Consent_Quarlex::Show_PrivacyPolicy() {
    Links::Open(Settings::Get().privacyPage);
}

void GDPR_Consent_Quarlex::Show_TermsOfService() {
    Links::Open(Settings::Get().termsPage);
}

void GDPR_Consent_Quarlex::CheckIfInEU(std::string_view countryCode) {
    // The comparison is exact, letter case included, and a code that is not in the list counts as
    // outside the EU.
    const bool inEU = std::ranges::find(GDPRCountryCodes, countryCode) != GDPRCountryCodes.end();
    SetUserEUState(inEU ? EUState::EU : EUState::NotEU);
}

void GDPR_Consent_Quarlex::GetData() {
    isWWWJobDone = false;
    // The answer may come after this component is gone. It holds only a weak reference to the
    // member alive, and is dropped once that has expired.
    BackendClient::Get().LookUpCountry(Settings::Get().lookUpKey,
                                       [this, alive = std::weak_ptr<int>(alive)](const auto& answer) {
                                           if (!alive.expired()) OnLookUpAnswer(answer);
                                       });
}

void GDPR_Consent_Quarlex::OnLookUpAnswer(const BackendResult<CountryAnswer>& answer) {
    // Set for a failed answer as well, since it is the answer's arrival that stops a running
    // time-out count.
    isWWWJobDone = true;
    if (!answer.Ok() || answer.value->status != SuccessResult) {
        // Asked again at the next start-up; the notice of the terms only until they are agreed.
        if (SaveManager::GetTermOfUseState() == 0) ShowOpenning_PopUp();
        return;
    }
    CheckIfInEU(answer.value->countryCode);
    if (isUserInEU == EUState::NotEU) {
        // Held in memory only: OnCreate derives the approval again from the saved NotEU state.
        isUserApprovedConsent = ConsentState::Approved;
        ShowOpenning_PopUp();
    } else if (SaveManager::GetTermOfUseState() == 0) {
        ShowOpenning_PopUp();
    }
}

// Returns a reference to the member consentData, so the next call changes what an earlier caller
// still holds.
const nlohmann::ordered_json& GDPR_Consent_Quarlex::CreatePostData(bool isApproved) {
    nlohmann::ordered_json record;
    record["subject"] = {{"id", Device::Get().id}, {"verified", false}};
    // Written as an explicit array of objects, because nlohmann's brace lists can turn pairs into
    // an object. The result is [{"identifier":"privacy_policy"},{"identifier":"consent"}].
    record["legal_notices"] = nlohmann::ordered_json::array(
        {nlohmann::ordered_json{{"identifier", "privacy_policy"}}, nlohmann::ordered_json{{"identifier", "consent"}}});
    record["preferences"] = {{"consent", isApproved}};
    consentData = std::move(record);
    return consentData;
}

void GDPR_Consent_Quarlex::PostData(bool isApproved) {
    // Goes through text to turn the ordered record into a plain nlohmann::json, which sorts its
    // keys.
    const nlohmann::json record = nlohmann::json::parse(CreatePostData(isApproved).dump());
    isWWWJobDone = false;
    BackendClient::Get().RecordConsent(Settings::Get().consentKey, record,
                                       [this, alive = std::weak_ptr<int>(alive)](const auto& answer) {
                                           if (alive.expired()) return;
                                           // The 1 is what OnCreate looks for. After a failure the
                                           // 0 makes the next start-up send an EU player's choice
                                           // again, while the check ends either way.
                                           SaveManager::SaveWrittenOnConsentServer(answer.Ok() ? 1 : 0);
                                           isWWWJobDone = true;
                                           EndCheck();
                                       });
    // The player does not wait for the service.
    Show(background, false);
    HideAllPanels();
}

void GDPR_Consent_Quarlex::Show(SceneObject* panel, bool visible) {
    if (panel) panel->SetActive(visible);
}

void GDPR_Consent_Quarlex::ShowPart(SceneObject* panel, std::string_view name, bool visible) {
    if (!panel) return;
    const auto named = [name](const SceneObject& each) { return each.name == name; };
    // Parts hidden by an earlier call are inactive, and a search without them could not find them
    // to show them again. A name that is not found gives null, which Show ignores.
    Show(panel->Search(named, Inactive::Include), visible);
}

void GDPR_Consent_Quarlex::HideAllPanels() {
    Show(openningPanel, false);
    Show(consentPanel, false);
    Show(settingsPanel, false);
}

void GDPR_Consent_Quarlex::CloseAll() {
    HideAllPanels();
    // Hiding the parent also takes everything else under it off the screen.
    if (openningPanel) Show(openningPanel->Parent(), false);
}

void GDPR_Consent_Quarlex::ShowOpenning_PopUp() {
    HideAllPanels();
    if (GameManager::Instance) GameManager::Instance->ShowLoadingPanel(false);
    Show(background, true);
    Show(openningPanel, true);
    // An Unknown country counts as outside the EU here, so after a failed look-up the non-EU text
    // is shown.
    const bool inEU = isUserInEU == EUState::EU;
    ShowPart(openningPanel, "GDPR Notice Text (NON EU)", !inEU);
    ShowPart(openningPanel, "GDPR Notice Text", inEU);
}

void GDPR_Consent_Quarlex::ShowConsent_PopUp() {
    HideAllPanels();
    Show(background, true);
    Show(consentPanel, true);
    // The restart warning belongs to a choice changed after start-up, and is added once, as a
    // second pass has nothing to add.
    if (GameManager::IsFirstScene() || isRestartWarningAddedToConsentText || !consentPanel) return;
    const auto named = [](const SceneObject& each) { return each.name == "GDPR Notice Text"; };
    SceneObject* notice = consentPanel->Search(named, Inactive::Include);
    Localize* text = notice ? notice->FindInChildren<Localize>(Inactive::Include) : nullptr;
    if (!text) return;
    // Set only when the text has been found, so that a notice missing now is tried again the next
    // time the panel opens.
    isRestartWarningAddedToConsentText = true;
    text->SetPostfix(" " + LocalizationManager::Instance().GetLocalizedText(GameConstants::inGameGDPRNotice));
}

void GDPR_Consent_Quarlex::ShowSettignsPrivacy_PopUp() {
    HideAllPanels();
    Show(background, true);
    Show(settingsPanel, true);
    // The two groups of parts are switched in opposite ways, so that reopening the panel after the
    // state has changed leaves none of the other group showing.
    const bool inEU = isUserInEU == EUState::EU;
    for (const char* child :
         {"GDPR Notice Text (NON EU)", "Terms of Service Button (NON EU)", "Privacy Policy Button (NON EU)"})
        ShowPart(settingsPanel, child, !inEU);
    for (const char* child : {"Change Preferences Button", "GDPR Notice Text"}) ShowPart(settingsPanel, child, inEU);
}

}  // namespace polvera
