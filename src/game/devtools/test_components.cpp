/*
 * A set of small test-scene components, independent of one another: trial calls to the consent
 * service and the backend, a track launcher, a listing of modifications, frame rate readouts, a
 * sign-in screen and helpers for a driving test. Those that ask a service send the request and let
 * a callback put the outcome into a text member. Each of these callbacks holds a Ref to its
 * component and tests it first, as the component may be gone when the answer comes.
 */
#include "game/devtools/test_components.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dev_overlay.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/car/telemetry/vehicle_telemetry.h"
#include "game/car/vehicle/vehicle_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "game/garage/modification.h"
#include "platform/backend/backend_client.h"
#include "platform/device.h"
#include "platform/frame_rate_overlay.h"
#include "platform/settings.h"
#include "platform/sign_in.h"

namespace polvera {
namespace {

constexpr char kSubjectsPath[] = "/subjects/";
constexpr char kPrivacyPolicyPath[] = "/legal_notices/privacy_policy/";
constexpr char kExampleEmail[] = "pilot@example.com";

std::string TextOf(const Ref<InputField>& field) {
    return field ? field->Text() : std::string();
}

}  // namespace

// Leaves the unreserved URL characters and writes each other byte as % and two hex digits, so text
// typed into a field stays within one path segment: "a b/c" becomes "a%20b%2Fc".
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool isPlain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == '_' || c == '~';
        if (isPlain) {
            encoded += c;
        } else {
            // char may be signed: without the cast through unsigned char, byte C3 of a UTF-8
            // letter would print as FFFFFFC3.
            encoded += fmt::format("%{:02X}", unsigned(static_cast<unsigned char>(c)));
        }
    }
    return encoded;
}

// The consent test

void ConsentTest::OnCreate() {
    // A key set on the component wins; the one from the settings only fills a gap.
    if (apiKey.empty()) apiKey = Settings::Get().consentKey;
}

void ConsentTest::GetConsentData() {
    Read(POSTAddUserURL + PercentEncoded(TextOf(consentIdText)));
}

void ConsentTest::GetSubjectData() {
    Read(kSubjectsPath + PercentEncoded(TextOf(subjectIdText)));
}

void ConsentTest::GetLegalNoticeData() {
    Read(kPrivacyPolicyPath + PercentEncoded(TextOf(privacyVersionIdText)));
}

void ConsentTest::Read(std::string path) {
    BackendClient::Get().CallConsentService(apiKey, "GET", path, nullptr,
                                            [self = Ref<ConsentTest>(*this)](const auto& answer) {
                                                if (self) self->WaitForRequest(answer);
                                            });
}

const nlohmann::ordered_json& ConsentTest::CreatePostData(bool isApproved) {
    nlohmann::ordered_json record;
    record["subject"] = {{"id", Device::Get().id + "A"}, {"verified", false}};
    // array() is spelled out because the library would take a plain braced list of pairs that
    // start with a string for one object.
    record["legal_notices"] = nlohmann::ordered_json::array(
        {nlohmann::ordered_json{{"identifier", "privacy_policy"}}, nlohmann::ordered_json{{"identifier", "consent"}}});
    record["preferences"] = {{"consent", isApproved}};
    consentData = std::move(record);
    // The reference is to the member, so the next call overwrites what an earlier caller still
    // holds.
    return consentData;
}

void ConsentTest::PostData(bool isApproved) {
    // Passing through text turns the ordered record into a plain json, which sorts its keys; the
    // order of insertion survives in consentData alone.
    const nlohmann::json body = nlohmann::json::parse(CreatePostData(isApproved).dump());
    BackendClient::Get().CallConsentService(apiKey, "POST", POSTAddUserURL, body,
                                            [self = Ref<ConsentTest>(*this)](const auto& answer) {
                                                if (self) self->WaitForRequestToPost(answer);
                                            });
}

void ConsentTest::UpdateSubject(std::string subjectId) {
    CreatePostData(true);
    BackendClient::Get().CallConsentService(apiKey, "POST", kSubjectsPath + PercentEncoded(subjectId),
                                            nlohmann::json{{"email", kExampleEmail}},
                                            [self = Ref<ConsentTest>(*this)](const auto& answer) {
                                                if (self) self->WaitForRequestToPost(answer);
                                            });
}

void ConsentTest::WaitForRequest(const BackendResult<nlohmann::json>& answer) {
    const std::string outcome = answer.Ok() ? "Data Submitted" : answer.errorMessage;
    // The value is read only on success. A failure leaves the body empty, so lastAnswer is then
    // the error message by itself.
    const std::string body = answer.Ok() ? answer.value->dump() : "";
    Log::Info("{}", outcome);
    Log::Info("{}", body);
    lastAnswer = body.empty() ? outcome : outcome + "\n" + body;
}

void ConsentTest::WaitForRequestToPost(const BackendResult<nlohmann::json>& answer) {
    // The log keeps nothing of a post: the screen alone shows how it went.
    lastAnswer = answer.Ok() ? "Posted\n" + answer.value->dump() : answer.errorMessage;
}

// The backend test

void Backend_TEST::SendToLeaderboard(int _score) {
    BackendClient::Get().UpdateStatistic(
        kStatistic, _score, [self = Ref<Backend_TEST>(*this), _score](const auto& answer) {
            if (!self) return;
            self->lastAnswer = answer.Ok() ? fmt::format("Sent {} to {}", _score, kStatistic) : answer.errorMessage;
        });
}

void Backend_TEST::GetLeaderboardAroundPlayer() {
    BackendClient::Get().GetLeaderboardAroundPlayer(
        kStatistic, 1, [self = Ref<Backend_TEST>(*this)](const BackendResult<std::vector<LeaderboardEntry>>& answer) {
            if (!self) return;
            // Failure is sorted out before the value is touched, and an empty list before front()
            // is called on it.
            if (!answer.Ok()) {
                self->lastAnswer = answer.errorMessage;
            } else if (answer.value->empty()) {
                self->lastAnswer = "Not on the board yet";
            } else {
                const LeaderboardEntry& entry = answer.value->front();
                // position counts from 0, so the leader shows as #1.
                self->lastAnswer = fmt::format("#{} {} {}", entry.position + 1, entry.displayName, entry.value);
            }
        });
}

void Backend_TEST::LogIn() {
    BackendClient::Get().LoginWithDeviceId(Device::Get().id, true,
                                           [self = Ref<Backend_TEST>(*this)](const auto& answer) {
                                               if (self)
                                                   self->lastAnswer = answer.Ok() ? "Logged in" : answer.errorMessage;
                                           });
}

// The track launcher

void LoadSceneDemo::Loadd() {
    if (!GameManager::Instance || !track) return;
    // The choices are stored in the manager before LoadLevel() is called, and clearing the flag
    // keeps an earlier multiplayer choice from carrying over.
    GameManager::Instance->isMultiplayer = false;
    GameManager::Instance->selectedTrack_SO = track;
    GameManager::Instance->LoadLevel(0);
}

// The modification lister

std::string FactoryExample::Describe(const std::vector<std::shared_ptr<const Modification>>& modifications) {
    std::string text;
    for (const auto& modification : modifications) {
        if (modification) text += fmt::format("\n{}--", EnumName(modification->mod));
    }
    return text;
}

void FactoryExample::OnFirstFrame() {
    for (const auto& modification : modifications) {
        if (modification) Log::Info("\n{}--", EnumName(modification->mod));
    }
}

// Frame rates

void FPS2::OnFirstFrame() {
    Label* label = object.Find<Label>();
    if (!label) {
        SetEnabled(false);
        return;
    }
    text = *label;
    timeleft = updateInterval;
}

void FPS2::OnFrame() {
    const float delta = Time::Delta();
    // A frame in which no time passed, as when the game's time stands still, is skipped: it would
    // divide by zero. The text keeps its last reading.
    if (!text || delta <= 0) return;
    timeleft -= delta;
    // Dividing the scale by the scaled frame time cancels the scale: at half speed a 1/60 s frame
    // has a delta of 1/120 s, and 0.5 / (1/120) is 60.
    accum += Time::Scale() / delta;
    ++frames;
    if (timeleft > 0) return;
    // The mean of the single frames' rates, not frames over time: frames of 10 ms and 30 ms give
    // (100 + 33.33) / 2 = 66.67, where two frames in 40 ms would give 50.
    text->text = fmt::format("FPS - {:.2f}", accum / float(frames));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void FpsOverlay_Quarlex::OnFirstFrame() {
    FrameRateOverlay::SetMode(FrameRateOverlay::Mode::Background);
    FrameRateOverlay::SetReading(FrameRateOverlay::Reading::RealTime, false);
    FrameRateOverlay::SetReading(FrameRateOverlay::Reading::MinimumMaximum, false);
}

void FrameRateOverlayDisplay::OnLateFrame() {
    // Done before the mode is looked at, so frames are counted while the overlay is off too, and
    // with unscaled time, so slow motion does not distort the rate.
    FrameRateOverlay::CountFrame(Time::UnscaledDelta());
    const std::string text = FrameRateOverlay::Text();
    if (text.empty()) return;
    const float lines = float(std::ranges::count(text, '\n') + 1);
    const float size = 0.03f * float(Screen::Height());
    switch (FrameRateOverlay::GetMode()) {
        case FrameRateOverlay::Mode::Off: return;
        case FrameRateOverlay::Mode::Foreground: {
            // At a screen height of 1000, size is 30: the box is 450 wide and ends 30 short of the
            // right edge. The extra 1.2 lines leave room for the title.
            const OverlayArea box{float(Screen::Width()) - 16 * size, size, 15 * size, (lines + 1.2f) * size * 1.2f};
            DevOverlay::Box(box, "Frame rate");
            DevOverlay::Label({box.x + 0.5f * size, box.y + 1.2f * size, box.width - size, box.height}, text,
                              {.size = size, .fixedPitch = true});
            return;
        }
        case FrameRateOverlay::Mode::Background:
            // Placed from the bottom up, so more lines start higher: at a height of 1000, two
            // lines start at 904.
            DevOverlay::Label({size, float(Screen::Height()) - 1.6f * size * lines, 20 * size, lines * 1.4f * size},
                              text, {.size = size, .color = kWhite.WithAlpha(0.55f), .fixedPitch = true});
            return;
    }
}

// The sign-in demonstration

std::string MainGui::ButtonText() const {
    return PlayerSignIn::IsSignedIn() ? "Sign Out" : "Authenticate";
}

void MainGui::Press() {
    if (mWaitingForAuth) return;
    if (PlayerSignIn::IsSignedIn()) {
        mStatusText = "Signing out.";
        return;
    }
    // Set before the call, so that an answer given at once, inside Authenticate(), can still clear
    // it.
    mWaitingForAuth = true;
    mStatusText = "Authenticating...";
    PlayerSignIn::Authenticate([self = Ref<MainGui>(*this)](bool signedIn) {
        if (!self) return;
        // Cleared on failure too, as OnFrame() hides the button while it is set.
        self->mWaitingForAuth = false;
        self->mStatusText = signedIn ? "Welcome " + PlayerSignIn::UserName() : "Authentication failed.";
    });
}

void MainGui::OnFrame() {
    // While the answer is awaited, only the status shows.
    const bool signedIn = PlayerSignIn::IsSignedIn();
    const auto image = signedIn && !mWaitingForAuth ? PlayerSignIn::Picture() : nullptr;
    if (signedIn && !mWaitingForAuth) mStatusText = "Ready";
    if (statusText) statusText->text = mStatusText;
    if (button) button->SetActive(!mWaitingForAuth);
    if (buttonText) buttonText->text = ButtonText();
    if (picture) {
        // A sprite is made only when the picture changes; comparing with shownPicture saves
        // building one each frame.
        if (image != shownPicture) picture->sprite = image ? std::make_shared<const Sprite>(*image) : nullptr;
        shownPicture = image;
        picture->object.SetActive(image != nullptr);
    }
    if (noPicture) noPicture->object.SetActive(signedIn && !mWaitingForAuth && !image);
}

void ShownText::OnLateFrame() {
    // The source is asked again each late frame, so the label follows the value it reads.
    if (label && source) label->text = source();
}

void ProvingGround::NextCar() {
    if (manager) manager->SelectNextVehicle();
}

void ProvingGround::OnFrame() {
    if (!manager || !telemetry) return;
    const Ref<VehicleController> current = manager->CurrentVehicle();
    // The target is written only on a change. While there is no current vehicle, the telemetry
    // keeps its last target.
    if (current && telemetry->target != current) telemetry->target = current;
}

}  // namespace polvera
