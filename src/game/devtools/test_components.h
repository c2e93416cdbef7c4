#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace polvera {

struct Bitmap;
class Image;
class InputField;
class Label;
class Modification;
class Texture;
class Track_SO;
template <typename T>
struct BackendResult;
inline namespace Torvane {
class VehicleManager;
class VehicleTelemetry;
}  // namespace Torvane

/// Every byte but the letters, digits and "-._~" as %XX, so that a text can stand as one part of a path.
std::string PercentEncoded(std::string_view text);

/// A screen for trying the consent service by hand: reading a record, a subject or a privacy-policy version, posting a
/// record and updating a subject. The answers go to the log, and the last one to `lastAnswer` for the screen.
class ConsentTest : public Component {
public:
    /// The service's record path.
    std::string POSTAddUserURL = "/consent/";
    /// The game's own consent key when empty at creation.
    std::string apiKey;
    /// The last record built.
    nlohmann::ordered_json consentData;
    Ref<InputField> consentIdText;
    Ref<InputField> subjectIdText;
    Ref<InputField> privacyVersionIdText;
    std::string lastAnswer;

    void GetConsentData();
    void GetSubjectData();
    void GetLegalNoticeData();
    void PostData(bool isApproved);
    /// The game's own record, for a subject of its own: the device's id with an A behind.
    const nlohmann::ordered_json& CreatePostData(bool isApproved);
    void UpdateSubject(std::string subjectId);

private:
    void OnCreate() override;
    void Read(std::string path);
    void WaitForRequest(const BackendResult<nlohmann::json>& answer);
    void WaitForRequestToPost(const BackendResult<nlohmann::json>& answer);
};

/// Tries the leaderboard of best score totals, logged in or not. Answers go to `lastAnswer` only.
class Backend_TEST : public Component {
public:
    static constexpr char kStatistic[] = "Best Score Totals";

    std::string lastAnswer;

    void SendToLeaderboard(int _score);
    void GetLeaderboardAroundPlayer();
    /// The test scene's own start, for a service that needs a session.
    void LogIn();
};

/// Starts a race on its track with the first car, as the game's own menus would.
class LoadSceneDemo : public Component {
public:
    Track_SO* track = nullptr;

    void Loadd();
};

/// Lists the kinds of its modifications in the log.
class FactoryExample : public Component {
public:
    std::vector<std::shared_ptr<const Modification>> modifications;

    /// One "\n" + kind + "--" for each.
    static std::string Describe(const std::vector<std::shared_ptr<const Modification>>& modifications);

private:
    void OnFirstFrame() override;
};

/// The frame rate in the label on its object, "FPS - 45.00", over each half second.
class FPS2 : public Component {
public:
    float updateInterval = 0.5f;  // s
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Label> text;
};

/// Sends the platform's frame-rate counter to the background, with only its average on.
class FpsOverlay_Quarlex : public Component {
    void OnFirstFrame() override;
};

/// Feeds the platform's frame-rate counter and shows it as its mode asks.
class FrameRateOverlayDisplay : public Component {
    void OnLateFrame() override;
};

/// Signs in to the platform's player service and shows who is signed in: the status, one button and the picture.
class MainGui : public Component {
public:
    std::string mStatusText;
    bool mWaitingForAuth = false;
    float FontSizeMult = 1;

    // Set in the scene.
    Ref<Label> statusText;
    Ref<SceneObject> button;
    Ref<Label> buttonText;
    Ref<Image> picture;
    Ref<Label> noPicture;

    /// What a press of the button does.
    void Press();
    /// "Sign Out" when signed in, else "Authenticate".
    std::string ButtonText() const;

private:
    void OnCreate() override { mStatusText = "Ready."; }
    void OnFrame() override;

    std::shared_ptr<const Bitmap> shownPicture;
};

}  // namespace polvera

namespace polvera {

/// Keeps a label showing what its source says.
class ShownText : public Component {
public:
    Ref<Label> label;
    std::function<std::string()> source;

private:
    void OnLateFrame() override;
};

/// The proving ground's driver seat: the telemetry follows whichever car the manager hands control to.
class ProvingGround : public Component {
public:
    Ref<VehicleManager> manager;
    Ref<VehicleTelemetry> telemetry;

    void NextCar();

private:
    void OnFrame() override;
};

}  // namespace polvera
