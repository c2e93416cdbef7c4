/*
 * Builds the privacy dialogs on a host object: the opening notice, the consent question and the
 * page reached from the settings. The dialogs share one layout, a notice above up to three button
 * places, and their buttons call the consent component directly. That component receives pointers
 * to the three dialogs and the background, and showing or hiding them is not done here.
 */
#include "scenes/online/consent_panels.h"

#include "engine/ui/canvas.h"
#include "game/online/consent/gdpr_consent.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kConsentWindow{1180, 720};
constexpr float kConsentSide = 60;
constexpr Vec2 kConsentButton{330, 100};
// Over the settings and the loading screen.
constexpr int kConsentSortingOrder = 60;

// The notice stops 170 units above the window's bottom. The buttons reach from 40 to 140, so 30
// units stay free between them.
void AddNotice(SceneObject& window, std::string name, std::string key) {
    SceneObject& well =
        AddPanel(window, std::move(name),
                 Fill({kConsentSide, Dialog::kHeaderHeight + 10, kConsentSide, kConsentButton.y + 70}), Look::Well);
    AddIcon(well, "Icon", TopLeft({72, 72}, {28, 28}), "account", Colors().accent);
    Localizing(AddLabel(well, "Text", Fill({130, 28, 32, 28}), Type::Body), std::move(key));
}

Button& AddChoice(SceneObject& window, std::string name, const Placement& place, std::string key, std::string icon,
                  Look look = Look::Secondary) {
    // The key is copied here as the button's first text and moved away in the next line, so these
    // two steps can't change places.
    Button& button = AddButton(window, std::move(name), place, {key, std::move(icon), look});
    Localizing(TextOf(button), std::move(key));
    return button;
}

// Places count from 0 at the left, 360 units apart: x is 60, 420 and 780. The third button ends at
// 1110 in a window 1180 wide, so index 2 is the last that fits.
Placement Slot(int index) {
    constexpr float kGap = 30;
    const float x = kConsentSide + float(index) * (kConsentButton.x + kGap);
    return BottomLeft(kConsentButton, {x, 40});
}

SceneObject& AddOpening(SceneObject& host, GDPR_Consent_Quarlex& consent) {
    const Dialog dialog = AddDialog(host, "Openning Panel", kConsentWindow, {});
    Localizing(dialog.title, "PRIVACY");
    // Both notices fill the same area, so one has to be hidden for the other to be read. No
    // reference to them is handed on here; the object names tell them apart.
    AddNotice(dialog.window, "GDPR Notice Text", "GDPR_NOTICE_EU");
    AddNotice(dialog.window, "GDPR Notice Text (NON EU)", "GDPR_NOTICE_NON_EU");
    AddChoice(dialog.window, "Terms of Service Button", Slot(0), "TERMS_OF_USE", "information-outline")
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::Show_TermsOfService);
    AddChoice(dialog.window, "Privacy Policy Button", Slot(1), "PRIVACY_POLICY", "lock")
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::Show_PrivacyPolicy);
    AddChoice(dialog.window, "Agree Button", Slot(2), "AGREE", "check", Look::Primary)
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::TermsOfUseAgreed);
    return dialog.root;
}

SceneObject& AddConsentQuestion(SceneObject& host, GDPR_Consent_Quarlex& consent) {
    const Dialog dialog = AddDialog(host, "Consent Panel", kConsentWindow, {});
    Localizing(dialog.title, "CONSENT_TITLE");
    AddNotice(dialog.window, "GDPR Notice Text", "GDPR_CONSENT_TEXT");
    AddChoice(dialog.window, "Privacy Policy Button", Slot(0), "PRIVACY_POLICY", "lock")
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::Show_PrivacyPolicy);
    // Declining and accepting go through the same method with false or true, so either answer is
    // passed on.
    AddChoice(dialog.window, "Decline Button", Slot(1), "DECLINE", "close").onClick.Bind(&consent, [&consent] {
        consent.SetConsentApproved(false);
    });
    AddChoice(dialog.window, "Accept Button", Slot(2), "ACCEPT", "check", Look::Primary)
        .onClick.Bind(&consent, [&consent] { consent.SetConsentApproved(true); });
    return dialog.root;
}

SceneObject& AddPrivacySettings(SceneObject& host, GDPR_Consent_Quarlex& consent) {
    const Dialog dialog = AddDialog(host, "Settings Panel", kConsentWindow, {});
    Localizing(dialog.title, "PRIVACY");
    AddNotice(dialog.window, "GDPR Notice Text", "GDPR_SETTINGS_EU");
    AddNotice(dialog.window, "GDPR Notice Text (NON EU)", "GDPR_NOTICE_NON_EU");
    AddChoice(dialog.window, "Terms of Service Button (NON EU)", Slot(0), "TERMS_OF_USE", "information-outline")
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::Show_TermsOfService);
    AddChoice(dialog.window, "Privacy Policy Button (NON EU)", Slot(1), "PRIVACY_POLICY", "lock")
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::Show_PrivacyPolicy);
    // Shares place 0 with the terms button above, as the two notices share theirs. The names
    // ending in "(NON EU)" mark the set that the other button belongs to; the close button serves
    // both sets.
    AddChoice(dialog.window, "Change Preferences Button", Slot(0), "CHANGE_PREFERENCES", "wrench")
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::ShowConsent_PopUp);
    AddChoice(dialog.window, "Close Button", Slot(2), "OK", "check", Look::Primary)
        .onClick.Bind(&consent, &GDPR_Consent_Quarlex::CloseFromSettings);
    return dialog.root;
}

}  // namespace

// The host gets its own canvas, so the dialogs are sorted apart from the screen that opened them.
// The background is added first in order to lie behind the dialogs.
void AddConsentPanels(SceneObject& host, GDPR_Consent_Quarlex& consent) {
    host.Add<Canvas>(CanvasMode::Overlay, kConsentSortingOrder);
    // Each panel dims the screen itself; the background is the glow of the accent behind them.
    SceneObject& background = AddBox(host, "Background", Fill());
    // With the aspect kept, the glow would not cover a screen of another shape; without it, the
    // picture stretches to fill.
    AddPicture(background, "Glow", Fill(), FadeSprite(Edge::Bottom), Colors().accent.WithAlpha(0.25f)).preserveAspect =
        false;
    consent.background = &background;
    consent.openningPanel = &AddOpening(host, consent);
    consent.consentPanel = &AddConsentQuestion(host, consent);
    consent.settingsPanel = &AddPrivacySettings(host, consent);
}

}  // namespace polvera
