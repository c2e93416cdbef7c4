/*
 * Builds the developer's test scenes and registers each under its name, so that the scene system
 * can build one when it is asked for. Most scenes follow one pattern: a backdrop camera, a window,
 * a component that does the work, and buttons that call it through AddAction. Where a test has
 * something to report, AddAnswer shows a text that is read back from the component or from the
 * overlay's state. The rim capture and the proving ground have a 3D scene of their own and share
 * AddStudioLight. The handlers hold references to components, so the scene's objects have to
 * outlive the builder that wires them.
 */
#include "scenes/devtools/test_scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "art/mesh/shapes.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/telemetry/vehicle_telemetry.h"
#include "game/car/vehicle/vehicle_manager.h"
#include "game/car/vehicle/vehicle_random_input.h"
#include "game/devtools/rim_capture.h"
#include "game/devtools/test_components.h"
#include "game/foundation/data/database.h"
#include "game/garage/modification.h"
#include "platform/build.h"
#include "platform/frame_rate_overlay.h"
#include "scenes/devtools/material_demo.h"
#include "scenes/kit/kit.h"
#include "scenes/race/track_scene.h"

namespace polvera {
namespace {

using namespace kit;

// These names have to match the ones in RegisterTestScenes letter for letter: IsTestScene answers
// from this list, while the scenes are registered from the other.
constexpr std::array<std::string_view, 8> kTestScenes = {"Consent Test",  "Backend Test",   "Sign In Demo",
                                                         "Material Demo", "Track Launcher", "Frame Rates",
                                                         "Rim Capture",   "Proving Ground"};

constexpr Color kBackdrop = Color::Hex(0x12141C);

/// Clears the picture, for the scenes that are nothing but a screen.
void AddBackdropCamera(SceneBuilder& scene) {
    SceneObject& camera = scene.Add("Main Camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>().background = kBackdrop;
}

// Only references to objects that the scene holds, so a builder may let this go when it returns.
struct DevWindow {
    SceneObject& canvas;
    SceneObject& window;
    /// Below the header.
    SceneObject& body;
};

// Brings the event system and the canvas with it, so a scene that uses this window adds neither;
// the camera is still the caller's task.
DevWindow AddDevWindow(SceneBuilder& scene, std::string title, Vec2 size) {
    AddEventSystem(scene);
    SceneObject& canvas = AddScreen(scene, "Canvas");
    SceneObject& window = AddPanel(canvas, "Window", Center(size), Look::Window);
    const float margin = Metrics().margin;
    AddTitle(window, "Title", TopBand(80, {.left = margin, .top = 20, .right = margin}), std::move(title),
             Type::Heading);
    AddPicture(window, "Header", TopBand(3, {.left = margin, .top = Dialog::kHeaderHeight - 12, .right = margin}),
               FadeSprite(Edge::Left), Colors().accent)
        .preserveAspect = false;
    SceneObject& body = AddBox(window, "Body", Fill({margin, Dialog::kHeaderHeight + 8, margin, margin}));
    return {canvas, window, body};
}

/// A sunk panel whose text follows `source`.
void AddAnswer(SceneObject& parent, const Placement& place, std::function<std::string()> source) {
    SceneObject& well = AddPanel(parent, "Answer", place, Look::Well);
    // Starts without text, as ShownText fills it from the source. The top alignment lets a long
    // answer grow downwards from the first line.
    Label& label = AddLabel(well, "Text", Fill(24, 16), Type::Body, {}, {.size = 30});
    label.style.verticalAlign = VerticalAlign::Top;
    auto& shown = well.Add<ShownText>();
    shown.label = label;
    // The source is kept and called after this function has returned, so whatever it captures must
    // live as long as the panel.
    shown.source = std::move(source);
}

// `owner` is handed to onClick together with the handler; callers pass the component that the
// handler works on, where there is one.
template <typename Handler>
Button& AddAction(SceneObject& parent, std::string name, const Placement& place, std::string text, Component& owner,
                  Handler handler, Look look = Look::Secondary) {
    Button& button = AddButton(parent, std::move(name), place, {.text = std::move(text), .look = look});
    button.onClick.Add(&owner, std::move(handler));
    return button;
}

// The consent service by hand

void BuildConsentTest(SceneBuilder& scene) {
    AddBackdropCamera(scene);
    const DevWindow screen = AddDevWindow(scene, "CONSENT SERVICE", {1560, 940});
    auto& test = screen.window.Add<ConsentTest>();
    // Three rows of 96 with two gaps of 16 make 320. The same sum places the buttons below at 344
    // and the answer at 464, so another row means changing all three places.
    SceneObject& reads = AddColumn(screen.body, "Reads", TopBand(3 * 96 + 2 * 16), {.gap = 16});
    // One row of the form: which field of the test its input box is stored in, and which method
    // its button calls. The pointers to members let a single loop build all the rows.
    struct Read {
        const char* name;
        const char* caption;
        const char* placeholder;
        Ref<InputField> ConsentTest::*field;
        void (ConsentTest::*read)();
    };
    for (const Read& read :
         {Read{"Consent", "RECORD", "record number", &ConsentTest::consentIdText, &ConsentTest::GetConsentData},
          Read{"Subject", "SUBJECT", "subject id", &ConsentTest::subjectIdText, &ConsentTest::GetSubjectData},
          Read{"Privacy Policy", "PRIVACY POLICY", "version", &ConsentTest::privacyVersionIdText,
               &ConsentTest::GetLegalNoticeData}}) {
        SceneObject& row = AddBox(reads, read.name, Sized(0, 96));
        AddLabel(row, "Caption", Left({300, 96}), Type::Caption, read.caption, {.color = Colors().mutedText});
        // Stores the new box in the test's own field, which is how the test reaches what was
        // typed.
        test.*read.field = AddInputField(row, "Field", Left({760, 96}, {310, 0}), read.placeholder);
        // The method is copied into the handler, because `read` refers to an element of the list
        // in the loop's head, which is gone once the loop ends.
        AddAction(row, "Read", Right({360, 96}), "READ", test, [&test, method = read.read] { (test.*method)(); });
    }
    SceneObject& posts = AddRow(screen.body, "Posts", TopBand(96, {.top = 3 * 96 + 2 * 16 + 24}), {.gap = 16});
    AddAction(
        posts, "Post Approved", Sized(420, 96), "POST APPROVAL", test, [&test] { test.PostData(true); }, Look::Primary);
    AddAction(posts, "Post Refused", Sized(420, 96), "POST REFUSAL", test, [&test] { test.PostData(false); });
    // Uses whatever stands in the SUBJECT box of the rows above, or an empty id if that box is no
    // longer there.
    AddAction(posts, "Update Subject", Sized(420, 96), "UPDATE SUBJECT", test,
              [&test] { test.UpdateSubject(test.subjectIdText ? test.subjectIdText->Text() : std::string()); });
    AddAnswer(screen.body, Fill({0, 3 * 96 + 2 * 16 + 24 + 96 + 24, 0, 0}),
              [&test] { return test.lastAnswer.empty() ? std::string("Answers show here.") : test.lastAnswer; });
}

// The leaderboard by hand

void BuildBackendTest(SceneBuilder& scene) {
    AddBackdropCamera(scene);
    const DevWindow screen = AddDevWindow(scene, "BACKEND LEADERBOARD", {1400, 760});
    auto& test = screen.window.Add<Backend_TEST>();
    SceneObject& row = AddRow(screen.body, "Actions", TopBand(96), {.gap = 16});
    AddAction(
        row, "Log In", Sized(300, 96), "LOG IN", test, [&test] { test.LogIn(); }, Look::Primary);
    InputField& score = AddInputField(row, "Score", Sized(260, 96), "score");
    score.SetText("50000");
    // Text that is no number counts as 0, and so does a negative score; 2000000000 is sent as
    // 1000000000. The box is read at the press, so later typing counts.
    AddAction(row, "Send Score", Sized(340, 96), "SEND SCORE", test, [&test, &score] {
        test.SendToLeaderboard(std::clamp(std::atoi(score.Text().c_str()), 0, 1'000'000'000));
    });
    AddAction(row, "Around Player", Sized(340, 96), "MY PLACE", test, [&test] { test.GetLeaderboardAroundPlayer(); });
    // Until the first answer arrives, the panel names the statistic that the test works with.
    AddAnswer(screen.body, Fill({0, 120, 0, 0}), [&test] {
        return test.lastAnswer.empty() ? fmt::format("Statistic \"{}\"", Backend_TEST::kStatistic) : test.lastAnswer;
    });
}

// The platform's sign-in

void BuildSignInDemo(SceneBuilder& scene) {
    AddBackdropCamera(scene);
    AddEventSystem(scene);
    SceneObject& canvas = AddScreen(scene, "Canvas");
    auto& gui = canvas.Add<MainGui>();
    // As the screen's shares: the status at the top left, the button across the middle half, the picture below it.
    gui.statusText = AddLabel(canvas, "Status", Between({0, 0.75f}, {1, 1}, {40, 24, 40, 0}), Type::Heading, {},
                              {.color = Colors().accent});
    // The status band covers the top quarter, and the button reaches up to 0.9 inside it. Text
    // held at the top keeps a short status clear of the button.
    gui.statusText->style.verticalAlign = VerticalAlign::Top;
    // Made without a caption: the text is handed to MainGui as buttonText below.
    Button& button = AddButton(canvas, "Sign In Button", Between({0.25f, 0.65f}, {0.75f, 0.9f}),
                               {.look = Look::Primary, .type = Type::Title});
    button.onClick.Add(&gui, &MainGui::Press);
    gui.button = button.object;
    gui.buttonText = TextOf(button);
    // The image starts without a sprite, and the notice fills the same area of the frame, so the
    // two are meant to take turns.
    SceneObject& frame = AddPanel(canvas, "Picture", Between({0.375f, 0.08f}, {0.625f, 0.6f}), Look::Well);
    gui.picture = AddPicture(frame, "Image", Fill(24, 24), nullptr);
    gui.noPicture =
        AddLabel(frame, "No Image", Fill(24, 24), Type::Body, "No image available", {.align = Align::Center});
}

// Every track, a tap away

void BuildTrackLauncher(SceneBuilder& scene) {
    AddBackdropCamera(scene);
    const DevWindow screen = AddDevWindow(scene, "TRACKS", {1760, 980});
    SceneObject& grid = AddGrid(screen.body, "Tracks", Fill(), {390, 118}, {.gap = 14});
    std::vector<TrackName> shown;
    // A named vector of the same type as allTracks, so that the choice in the loop yields a
    // reference to either. A temporary would make it a copy, and the addresses of tracks kept
    // below would point into it after the loop.
    std::vector<Track_SO> none;
    for (Track_SO& track : Database::Instance ? Database::Instance->allTracks : none) {
        // Several entries may carry the same track name; the first one gets the button and the
        // rest are passed over.
        if (std::ranges::find(shown, track.track.trackName) != shown.end()) continue;
        shown.push_back(track.track.trackName);
        const std::string name(EnumName(track.track.trackName));
        auto& demo = AddBox(grid, name, Sized(390, 118)).Add<LoadSceneDemo>();
        // Points into the database's own list, so the entry must stay where it is while this scene
        // is open.
        demo.track = &track;
        Button& button = AddButton(demo.object, "Button", Fill(), {.text = track.SceneName()});
        TextOf(button).style.size = 28;
        button.onClick.Add(&demo, &LoadSceneDemo::Loadd);
    }
    // Covers both a missing database and one without tracks.
    if (shown.empty()) {
        AddLabel(screen.body, "Missing", Fill(), Type::Body, "The tracks come with the game: open this from the menu.");
    }
}

// Frame rates

void BuildFrameRates(SceneBuilder& scene) {
    AddBackdropCamera(scene);
    const DevWindow screen = AddDevWindow(scene, "FRAME RATE", {1200, 760});
    SceneObject& counter = AddPanel(screen.body, "Counter", TopBand(110), Look::Well);
    // FPS2 is added to the label's own object, not to the panel around it.
    AddLabel(counter, "FPS2", Fill(24, 0), Type::Number, "FPS - ", {.align = Align::Center, .size = 64})
        .object.Add<FPS2>();
    scene.Add("Fps Overlay").Add<FpsOverlay_Quarlex>();
    scene.Add("Frame Rate Overlay").Add<FrameRateOverlayDisplay>();

    using Overlay = FrameRateOverlay;
    // AddAction wants a component as owner, and this one serves only as that: the handlers below
    // use static functions of the overlay, and AddAnswer makes a ShownText of its own.
    auto& owner = screen.window.Add<ShownText>();
    SceneObject& modes = AddRow(screen.body, "Modes", TopBand(96, {.top = 140}), {.gap = 16});
    for (const auto& [name, mode] :
         {std::pair{"OFF", Overlay::Mode::Off}, std::pair{"FRONT", Overlay::Mode::Foreground},
          std::pair{"BACK", Overlay::Mode::Background}}) {
        // A press sets the mode outright, so one mode replaces another. The readings further down
        // are switched one by one, and several can be on together.
        AddAction(modes, name, Sized(340, 96), name, owner, [mode] { Overlay::SetMode(mode); });
    }
    SceneObject& readings = AddRow(screen.body, "Readings", TopBand(96, {.top = 252}), {.gap = 16});
    for (const auto& [name, reading] :
         {std::pair{"NOW", Overlay::Reading::RealTime}, std::pair{"AVERAGE", Overlay::Reading::Average},
          std::pair{"MIN MAX", Overlay::Reading::MinimumMaximum}}) {
        // Asks for the present state at the press and sets the opposite, so it stays right even if
        // the reading was changed elsewhere.
        AddAction(readings, name, Sized(340, 96), name, owner,
                  [reading] { Overlay::SetReading(reading, !Overlay::IsOn(reading)); });
    }
    AddAnswer(screen.body, Fill({0, 372, 0, 0}), [] {
        const auto on = [](Overlay::Reading reading) { return Overlay::IsOn(reading) ? "on" : "off"; };
        // The mode's number is the index, so the words must stand in the order of Overlay::Mode,
        // and a new mode needs a word here.
        static constexpr const char* kModes[] = {"off", "in front", "in the background"};
        return fmt::format("The counter is {}. Now {}, average {}, least and most {}.", kModes[int(Overlay::GetMode())],
                           on(Overlay::Reading::RealTime), on(Overlay::Reading::Average),
                           on(Overlay::Reading::MinimumMaximum));
    });
}

// Rim pictures

void AddStudioLight(SceneBuilder& scene, bool hasFog = false) {
    // Light and surroundings sit on one object. The fog's density is given either way, but hasFog
    // decides whether it is on; the rim capture leaves it off.
    SceneObject& sun = scene.Add("Sun");
    sun.transform.SetRotation(Euler(35, 150, 0));
    sun.Add<Light>(LightDef{.color = Color::Hex(0xF2F6FF), .intensity = 1.3f, .castsShadows = false});
    sun.Add<Environment>(EnvironmentDef{.sky = {.zenith = Color::Hex(0x3A4250), .horizon = Color::Hex(0xBFC6D2)},
                                        .fog = {.isOn = hasFog, .density = 0.006f}});
}

void BuildRimCapture(SceneBuilder& scene) {
    AddStudioLight(scene);
    SceneObject& cameraObject = scene.Add("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform.SetPosition({0, 0.08f, 2.1f});
    cameraObject.transform.LookAt({0, 0, 0});
    Camera& camera = cameraObject.Add<Camera>();
    // From about 2.1 away, a view of 30 degrees takes in 2 * 2.1 * tan(15°), or roughly 1.1 units
    // of height around the origin, so a rim should fit within that.
    camera.fieldOfView = 30;
    camera.nearPlane = 0.05f;
    camera.farPlane = 20;
    camera.background = Color::Hex(0x9AA3B2);

    SceneObject& rims = scene.Add("Rims");
    auto& capture = rims.Add<RimTransparentCaptureSave>();
    capture.camera = camera;
    for (const DataNode& item : Assets::ReadData("tables/modifications.json")["rims"]["items"].Items()) {
        const std::string path = ModResourcePath(Mods::Rim, item["id"].As<int>());
        const auto model = Resources::Load<const ModModel>(path);
        // The child is named after the last part of the resource path. For a path without a slash,
        // npos + 1 wraps to 0 and the whole path is the name.
        SceneObject& rim = rims.AddChild(path.substr(path.rfind('/') + 1));
        rim.transform.SetLocalRotation(Euler(0, -65, 0));
        rim.Add<MeshRenderer>(model->mesh, model->materials);
        // The count is 1 only just after the first child was added, so the first rim is visible
        // and the others wait switched off in the same place.
        rim.SetActive(rims.ChildCount() == 1);
    }
}

// The proving ground

void AddGround(SceneBuilder& scene) {
    constexpr float kSize = 400;
    SceneObject& ground = scene.Add("Ground");
    ground.SetLayer(kGroundLayer);
    // The box is 1 thick and placed by its middle, so its top lies at height 0, where the markers
    // and cars expect it. The collider and the mesh must keep the same size for the cars to stand
    // on what is seen.
    ground.transform.SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>(BoxColliderDef{.size = {kSize, 1, kSize}});
    const auto asphalt = std::make_shared<Material>("Proving Ground", Shader::Lit, Color::Hex(0x3B3F46));
    ground.Add<MeshRenderer>(std::make_shared<Mesh>(art::Box({kSize, 1, kSize})), asphalt);
    // Cones every 20 m, so that speed and slides can be seen.
    const auto orange = std::make_shared<Material>("Marker", Shader::Lit, Color::Hex(0xFF6A1A));
    // One mesh and one material serve all 81 markers. They are plain boxes 0.8 high, hence the
    // height of 0.4 that rests them on the ground, and they get no collider, so they do not stop a
    // car.
    const auto cone = std::make_shared<Mesh>(art::Box({0.4f, 0.8f, 0.4f}));
    for (int x = -4; x <= 4; ++x) {
        for (int z = -4; z <= 4; ++z) {
            SceneObject& marker = scene.Add(fmt::format("Marker {} {}", x, z));
            // The indices -4 to 4 give places from -70 to 90. The extra 10 keeps the markers off
            // the cars' starting line: the nearest ones stand at 10 and -10 on both axes, while
            // the cars start at z 0.
            marker.transform.SetPosition({x * 20.0f + 10, 0.4f, z * 20.0f + 10});
            marker.Add<MeshRenderer>(cone, orange);
        }
    }
}

void BuildProvingGround(SceneBuilder& scene) {
    AddStudioLight(scene, true);
    AddGround(scene);
    SceneObject& follow = scene.Add("Camera Controller");
    follow.transform.SetPosition({0, 3, -8});
    auto& controller = follow.Add<VehicleCameraController>();
    CameraSmoothFollow& chase = controller.smoothFollow;
    chase.minDistance = 5.4f;
    chase.maxDistance = 6.9f;
    chase.minHeight = 2.1f;
    chase.maxHeight = 2.5f;
    chase.viewHeightRatio = 0.5f;
    // The camera hangs under the controller's object, so it moves along with it and needs no place
    // of its own.
    SceneObject& cameraObject = follow.AddChild("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.Add<Camera>().fieldOfView = 58;

    SceneObject& drivers = scene.Add("Vehicle Manager");
    drivers.Add<VehicleStandardInput>();
    auto& manager = drivers.Add<VehicleManager>();
    manager.cameraController = controller;
    // The order has meaning: the last car is the one that drives itself, and the hint at the
    // bottom of the screen names it, so a change here needs a change there.
    constexpr std::array kCars = {"Kestrel", "Ronin", "Halcyon"};
    for (std::size_t i = 0; i < kCars.size(); ++i) {
        const auto recipe = Resources::Load<ObjectTemplate>(std::string("Cars/") + kCars[i]);
        SceneObject& car = scene.Add(*recipe);
        car.name = kCars[i];
        // Puts the cars side by side at x -6, 0 and 6, a little above the ground so that they
        // settle onto it.
        car.transform.SetPosition({float(i) * 6 - 6, 0.3f, 0});
        auto& vehicle = car.Get<VehicleController>();
        // The last one drives itself; the others are the player's, one at a time.
        if (i + 1 == kCars.size()) {
            car.Add<VehicleRandomInput>();
        } else {
            // Only the player's cars join the manager's list; the self-driving one is left out and
            // gets its own input component instead.
            manager.vehicles.emplace_back(&vehicle);
        }
    }
    auto& telemetry = scene.Add("Telemetry").Add<VehicleTelemetry>();
    auto& ground = drivers.Add<ProvingGround>();
    // ProvingGround works through these two references, so they are set before the button that
    // calls NextCar is made.
    ground.manager = manager;
    ground.telemetry = telemetry;

    AddEventSystem(scene);
    SceneObject& canvas = AddScreen(scene, "Canvas");
    AddAction(
        canvas, "Next Car", BottomRight({340, 96}, {32, 32}), "NEXT CAR", ground, [&ground] { ground.NextCar(); },
        Look::Primary);
    AddLabel(canvas, "Hint", BottomLeft({1100, 60}, {32, 40}), Type::Caption,
             "ARROWS DRIVE, TAB CHANGES CAR, Y HIDES THE TELEMETRY. THE HALCYON DRIVES ITSELF.", {.hasShadow = true});
}

}  // namespace

// The span looks into a constant that lasts as long as the program, so callers may keep it.
std::span<const std::string_view> TestSceneNames() {
    return kTestScenes;
}

bool IsTestScene(std::string_view name) {
    return std::ranges::find(kTestScenes, name) != kTestScenes.end();
}

void RegisterTestScenes() {
    using Builder = void (*)(SceneBuilder&);
    const std::pair<std::string_view, Builder> builders[] = {
        {"Consent Test", BuildConsentTest},   {"Backend Test", BuildBackendTest},     {"Sign In Demo", BuildSignInDemo},
        {"Material Demo", BuildMaterialDemo}, {"Track Launcher", BuildTrackLauncher}, {"Frame Rates", BuildFrameRates},
        {"Rim Capture", BuildRimCapture},     {"Proving Ground", BuildProvingGround}};
    // Stops the build when a scene is added to one list and not the other. It compares the counts,
    // not the names.
    static_assert(std::size(builders) == kTestScenes.size());
    for (const auto& [name, build] : builders) {
        // The builder's pointer is copied into the handler, since the table is a local that ends
        // with this function. The debug check runs when a scene is built, not here, so the names
        // are registered in every build.
        Scenes::Register(std::string(name), {.build = [build](SceneBuilder& scene) {
                             // Whatever asks, a release build builds an empty scene.
                             if (!Build::IsDebug()) {
                                 Log::Error("only a debug build opens the developer's test scenes");
                                 return;
                             }
                             build(scene);
                         }});
    }
}

}  // namespace polvera
