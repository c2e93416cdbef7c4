/*
 * Checks how the game finds out whether the player's consent is needed, keeps the answer and
 * records it on the service. Most tests launch the game on chosen stored answers, act on the
 * consent object and then compare three places: its own fields, the saved state and the service's
 * database. The saved state decides what happens at start-up: a known region skips the look-up,
 * and a choice not marked as recorded is posted again. The database carries on from one launch to
 * the next within a test, so record counts add up.
 */
#include "engine/ui/label.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/settings/game_settings.h"
#include "game/online/consent/gdpr_consent.h"
#include "platform/device.h"
#include "services/sql_database.h"
#include "support/game_test.h"

namespace polvera {
namespace {

class ConsentTest : public GameTest {
protected:
    /// Starts the game on these stored answers and runs until its first scene is there.
    void LaunchWith(EUState region, ConsentState consent, int recorded) {
        Launch();
        SaveManager::SaveUserEUState(region);
        SaveManager::SaveConsentApprovalState(consent);
        SaveManager::SaveWrittenOnConsentServer(recorded);
        ASSERT_TRUE(RunUntil([] { return bool(GDPR_Consent_Quarlex::Instance); }, 1));
    }
    static GDPR_Consent_Quarlex& Consent() { return *GDPR_Consent_Quarlex::Instance; }

    /// What the service holds for this device: the latest choice, and how many records it has had.
    std::pair<int, int> RecordedOnService() {
        services::SqlDatabase database(dataDir.Path() / "backend.sqlite");
        // The count covers the records of the whole table, which equals this device's as long as
        // no other one writes here. With no subject stored the result is {-1, 0}, and -1 cannot be
        // mistaken for a refusal, which is 0.
        auto rows = database.Prepare("SELECT consent, (SELECT COUNT(*) FROM consent_records) FROM consent_subjects");
        if (!rows.Next()) return {-1, 0};
        return {int(rows.Int(0)), int(rows.Int(1))};
    }
};

// The answers are handed in directly, so no country service is needed. The status is judged before
// the code: "fail" with "US" leaves the region unknown. Codes are compared as they stand, so "de"
// counts as outside.
TEST_F(ConsentTest, TheLookUpDecidesTheRegionAndAFailedOneStoresNothing) {
    struct Case {
        const char* name;
        BackendResult<CountryAnswer> answer;
        EUState region;
        ConsentState consent;
    };
    const auto answered = [](std::string status, std::string code) {
        return BackendResult<CountryAnswer>{.value = CountryAnswer{std::move(status), std::move(code)}};
    };
    const std::vector<Case> cases = {
        {"in the union", answered("success", "DE"), EUState::EU, ConsentState::Unknown},
        {"the kingdom counts", answered("success", "GB"), EUState::EU, ConsentState::Unknown},
        {"outside", answered("success", "US"), EUState::NotEU, ConsentState::Approved},
        {"codes are exact", answered("success", "de"), EUState::NotEU, ConsentState::Approved},
        {"the service failed", answered("fail", ""), EUState::Unknown, ConsentState::Unknown},
        {"a failure with a code", answered("fail", "US"), EUState::Unknown, ConsentState::Unknown},
        {"no answer", {.errorMessage = "the service cannot be reached"}, EUState::Unknown, ConsentState::Unknown},
    };
    for (const Case& each : cases) {
        LaunchWith(EUState::Unknown, ConsentState::Unknown, 0);
        Consent().OnLookUpAnswer(each.answer);
        EXPECT_EQ(SaveManager::GetUserEUState(), each.region) << each.name;
        EXPECT_EQ(Consent().isUserInEU, each.region) << each.name;
        EXPECT_EQ(Consent().isUserApprovedConsent, each.consent) << each.name;
        // Outside the union the approval is held in memory only. The saved choice stays Unknown,
        // as the player was never asked.
        EXPECT_EQ(SaveManager::GetConsentApprovalState(), ConsentState::Unknown) << each.name;
        EXPECT_EQ(Consent().IsUserApprovedConsent(), each.consent == ConsentState::Approved) << each.name;
    }
}

TEST_F(ConsentTest, StartUpNeverWaitsAndAnUnansweredLookUpIsAskedAgain) {
    // The service inside the game knows no country: the look-up fails, and the player stays unknown.
    BootToMenu();
    RunFor(0.5);
    EXPECT_EQ(SaveManager::GetUserEUState(), EUState::Unknown);
    EXPECT_EQ(SaveManager::GetConsentApprovalState(), ConsentState::Unknown);
    EXPECT_FALSE(AdsManager::Instance->userConsent);

    // A known region asks nothing and goes straight on.
    LaunchWith(EUState::NotEU, ConsentState::Unknown, 0);
    // True without running another frame, since no look-up has to be waited for.
    EXPECT_TRUE(Consent().isGDPRCheckEnded);
    EXPECT_TRUE(Consent().IsUserApprovedConsent());
    EXPECT_FALSE(Consent().IsUserInEU());
    EXPECT_TRUE(Consent().IsUserTargetable());
}

TEST_F(ConsentTest, TheRecordCarriesThePlayersAnswerAndAnUnrecordedChoiceIsSentAgain) {
    LaunchWith(EUState::EU, ConsentState::Unknown, 0);
    // The text is compared as a whole, so the order of the keys and the identifiers of both
    // notices are fixed as well as the values.
    EXPECT_EQ(Consent().CreatePostData(true).dump(),
              R"({"subject":{"id":")" + Device::Get().id +
                  R"(","verified":false},"legal_notices":[{"identifier":"privacy_policy"},{"identifier":"consent"}],)"
                  R"("preferences":{"consent":true}})");

    // The choice is saved at once, but it is marked as written only after the service has
    // answered, hence the frames before that check.
    Consent().SetConsentApproved(false);
    EXPECT_EQ(SaveManager::GetConsentApprovalState(), ConsentState::NotApproved);
    EXPECT_FALSE(Consent().IsUserTargetable());
    RunFrames(3);
    EXPECT_EQ(SaveManager::GetWrittenOnConsentServer(), 1);
    EXPECT_EQ(RecordedOnService(), std::make_pair(0, 1));

    // A choice the service never got is posted at the next start-up; a recorded one is not.
    SaveManager::SaveConsentApprovalState(ConsentState::Approved);
    SaveManager::SaveWrittenOnConsentServer(0);
    LaunchWith(EUState::EU, ConsentState::Approved, 0);
    RunFrames(3);
    EXPECT_EQ(SaveManager::GetWrittenOnConsentServer(), 1);
    // The new choice replaces the old one for the subject, while the records grow to two.
    EXPECT_EQ(RecordedOnService(), std::make_pair(1, 2));
    // The same approval, now marked as recorded, must not be posted, so the count stays at two.
    LaunchWith(EUState::EU, ConsentState::Approved, 1);
    RunFrames(3);
    EXPECT_EQ(RecordedOnService(), std::make_pair(1, 2));
    EXPECT_TRUE(Consent().IsUserInEU());
}

TEST_F(ConsentTest, OutsideTheStartUpTheQuestionCarriesItsNoteOnceAndAnUnansweredRequestTimesOut) {
    BootToMenu();
    SceneObject& settings = GameManager::Instance->gameSettings->object;
    settings.SetActive(true);
    SceneObject& host = *settings.FindChild("GDPR Panel");
    host.SetActive(true);
    RunFrames(2);  // past its first frame
    auto& consent = host.Get<GDPR_Consent_Quarlex>();
    // Asked twice on purpose: the note is added to the text already on the label, and a second
    // opening must not add it again.
    consent.ShowConsent_PopUp();
    consent.ShowConsent_PopUp();
    const Label& text = GetObject("GDPR Panel/Consent Panel/Window/GDPR Notice Text/Text").Get<Label>();
    const std::string note = LocalizationManager::Instance().GetLocalizedText("GDPR_In_Game_Note");
    EXPECT_TRUE(text.text.ends_with(" " + note)) << text.text;
    // The first and the last place where the note is found are the same, so it occurs once.
    EXPECT_EQ(text.text.find(note), text.text.rfind(note)) << text.text;

    // Answered in time, the counter stops without effect; otherwise it ends the check after 5 s.
    consent.isGDPRCheckEnded = false;
    consent.StartTimeOutCounter();
    consent.EndTimeOutCounter();
    // Six seconds is past the limit, so a counter still running would have ended the check by now.
    RunFor(6);
    EXPECT_FALSE(consent.isGDPRCheckEnded);
    // Starting again after a stop counts the full time afresh: still open at 4.5 s, ended by 5.5
    // s.
    consent.StartTimeOutCounter();
    RunFor(4.5);
    EXPECT_FALSE(consent.isGDPRCheckEnded);
    RunFor(1);
    EXPECT_TRUE(consent.isGDPRCheckEnded);
}

}  // namespace
}  // namespace polvera
