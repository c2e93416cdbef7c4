/*
 * Builds a small car from plain scene objects, with a two-material body, two brake flares and two
 * headlight flares, and calls its VehicleVisuals directly without running a frame. The fixture
 * prepares both kinds of light and sets the camera at heading 0. Each test of that car then calls
 * BrakesOn or LookFrom and checks the material's intensity and the flares' state.
 */
#include "engine/render/flare.h"
#include "engine/render/renderer.h"
#include "game/car/vehicle/vehicle_visuals.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

class VisualsTest : public EngineTest {
protected:
    VisualsTest() {
        camera = &CreateObject("Camera");
        camera->tag = "MainCamera";
        SceneObject& car =
            Instantiate({"Car", [](SceneObject& root) {
                             root.AddChild("Body").AddChild("body").Add<MeshRenderer>(
                                 nullptr, std::vector{std::make_shared<Material>("Paint", Shader::Lit),
                                                      std::make_shared<Material>("Car brakelights", Shader::Lit)});
                             SceneObject& brakeLights = root.AddChild("BrakeLights");
                             SceneObject& headLights = root.AddChild("HeadLights");
                             for (SceneObject* lights : {&brakeLights, &headLights})
                                 for (int i = 0; i < 2; ++i)
                                     lights->AddChild("Flare").Add<Flare>(
                                         std::make_shared<Material>("Glow", Shader::Additive), 0.4f);
                             root.Add<VehicleVisuals>();
                         }});
        visuals = &car.Get<VehicleVisuals>();
        visuals->InitializeHeadLights();
        visuals->InitializeRearLight();
        LookFrom(0);
    }

    /// Degrees between the camera's heading and the car's.
    void LookFrom(float angle) {
        camera->transform.SetRotation(Euler(0, angle, 0));
        // HeadLightsActive sets the flares from the camera's angle, so it has to run again after
        // each turn; no frame runs here to do it.
        visuals->HeadLightsActive();
    }
    // The fallback of -1 keeps a missing property apart from an intensity of 0, which is what an
    // unlit light must show.
    float BrakeIntensity() const { return visuals->brakeLight->Get<float>("_Intensity", -1); }

    SceneObject* camera = nullptr;
    VehicleVisuals* visuals = nullptr;
};

TEST_F(VisualsTest, BrakeLightsFollowTheBrakeWhileSeenFromBehind) {
    ASSERT_TRUE(visuals->brakeLight);
    EXPECT_EQ(visuals->brakeLight->name, "Car brakelights (Instance)");
    EXPECT_EQ(BrakeIntensity(), 0) << "unlit on a day track";
    ASSERT_EQ(visuals->brakeLightsFlares.size(), 2u);
    // Light braking still gives a flare brightness of 0.5, while 0.8 is passed on as it is. The
    // material's intensity is 3 for both.
    for (const auto& [brake, brightness] : {std::pair(0.3f, 0.5f), std::pair(0.8f, 0.8f)}) {
        visuals->BrakesOn(brake);
        EXPECT_EQ(BrakeIntensity(), 3);
        for (const Ref<Flare>& flare : visuals->brakeLightsFlares) EXPECT_FLOAT_EQ(flare->brightness, brightness);
    }
    visuals->BrakesOn(0);
    EXPECT_TRUE(visuals->brakesOn) << "a release first passes through the lit branch";
    visuals->BrakesOn(0);
    EXPECT_FALSE(visuals->brakesOn);
    EXPECT_EQ(BrakeIntensity(), 0);
    EXPECT_EQ(visuals->brakeLightsFlares[0]->brightness, 0);

    LookFrom(150);
    visuals->BrakesOn(1);
    EXPECT_FALSE(visuals->brakesOn) << "nothing lights while the camera faces the car";
}

TEST_F(VisualsTest, HeadlightFlaresRampWithTheCamerasAngle) {
    visuals->isHeadLightActive = true;
    visuals->headLightsFlare = {};
    for (Flare* flare : visuals->object.Child("HeadLights").FindAllInChildren<Flare>())
        visuals->headLightsFlare.emplace_back(flare);
    visuals->minAngleDifferefence = 120;
    // Puts the line of slope constant_a at 0.1 for 120 degrees. The 0.4 expected at 125 then means
    // 0.06 a degree; at 150 that line would reach 1.9, so the expected 1 is a cap.
    visuals->constant_b = 0.1f - visuals->constant_a * 120;
    struct Case {
        float angle;
        bool enabled;
        float brightness;
    };
    // The angle of 125 comes again after 110, so flares that were switched off must also come back
    // on.
    for (const Case& c : {Case{125, true, 0.4f}, Case{110, false, 0}, Case{125, true, 0.4f}, Case{150, true, 1}}) {
        SCOPED_TRACE(c.angle);
        LookFrom(c.angle);
        for (const Ref<Flare>& flare : visuals->headLightsFlare) {
            EXPECT_EQ(flare->IsEnabled(), c.enabled);
            EXPECT_NEAR(flare->brightness, c.brightness, 1e-3f);
        }
    }
}

// This object has neither a body nor light children, so each call must cope with finding nothing;
// getting through them all is part of the check.
TEST_F(VisualsTest, ACarWithoutLightsIsLeftAlone) {
    VehicleVisuals& bare = CreateObject("Bare").Add<VehicleVisuals>();
    bare.InitializeHeadLights();
    bare.InitializeRearLight();
    bare.BrakesOn(1);
    bare.HeadLightsActive();
    bare.BrakesOn(0);
    EXPECT_FALSE(bare.brakeLight);
    EXPECT_TRUE(bare.brakeLightsFlares.empty());
}

}  // namespace
}  // namespace polvera
