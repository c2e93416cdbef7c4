/*
 * Draws small scenes of coloured cards and reads pixels back to check the camera, culling,
 * targets, level of detail, batching, grading, quality settings and debug lines. A test places
 * cards, changes a setting and takes a picture through TakePicture or Seen, which gives the colour
 * where a world point appears. LastFrame holds the statistics of the latest picture, so it is read
 * before another one is taken. Black is what shows where nothing is drawn, unless a test sets a
 * background.
 */
#include "engine/render/color_grading.h"
#include "engine/render/debug_lines.h"
#include "engine/render/lod_group.h"
#include "engine/render/static_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "render_fixture.h"

namespace polvera {
namespace {

using CameraPicture = RenderTest;

TEST_F(CameraPicture, RightIsRightUpIsUpAndOnlyFrontsShow) {
    MeshRenderer& card = AddCard({2, 1.5f, 5}, Paint(kRed));
    // Rows count from the top, so (122, 29) is right of and above the middle at (80, 60), where
    // the card should appear.
    const auto topRight = [&] { return TakePicture().At(122, 29).ToColor(); };
    EXPECT_THAT(topRight(), Is(kRed));
    card.transform.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(topRight(), Is(kRed)) << "a mirror image keeps its front";
    card.transform.SetRotation(Euler(0, 180, 0));
    EXPECT_THAT(topRight(), Is(kBlack));
    card.materials[0]->Set("_TwoSided", 1.0f);
    EXPECT_THAT(topRight(), Is(kRed));

    // An orthographic size of 3 spans 60 rows, 20 pixels per metre at any distance, so the card
    // stays about 40 right and 30 up.
    card.transform.SetPosition({2, 1.5f, 500});
    camera.orthographicSize = 3;
    EXPECT_THAT(topRight(), Is(kRed));
}

TEST_F(CameraPicture, MaskDistanceAndFrustumCull) {
    AddCard({0, 0, 10}, Paint(kRed)).object.SetLayer(11);
    AddCard({0, 0, 20}, Paint(kGreen), 3);
    AddCard({0, 0, -5}, Paint(kBlue));
    AddCard({50, 0, 5}, Paint(kBlue));
    camera.layerCullDistances[11] = 11;
    EXPECT_THAT(Seen(kForward), Is(kRed));
    // The two blue cards, one behind the camera and one far to the side, are culled; the green one
    // is drawn although the red one hides it.
    EXPECT_EQ(Graphics::Get().LastFrame().drawCalls, 2);
    EXPECT_EQ(Graphics::Get().LastFrame().triangles, 4);

    camera.layerCullDistances[11] = 9;
    EXPECT_THAT(Seen(kForward), Is(kGreen));
    camera.layerCullDistances[11] = 0;
    camera.cullingMask = LayerMask::AllBut({11});
    EXPECT_THAT(Seen(kForward), Is(kGreen));
}

TEST_F(CameraPicture, OnlyTheHighestCameraThatSeesAnythingDraws) {
    AddCard({0, 0, 5}, Paint(kRed));
    auto& other = CreateObject("Other").Add<Camera>();
    other.transform.SetRotation(Euler(0, 180, 0));
    other.background = kBlue;
    // Neither camera has been given an order yet. The one that wins sees no card, so the picture
    // is its blue background with no draw calls.
    EXPECT_THAT(Seen(kForward), Is(kBlue));
    EXPECT_EQ(Graphics::Get().LastFrame().drawCalls, 0);
    camera.order = 1;
    EXPECT_THAT(Seen(kForward), Is(kRed));
    // A camera with an empty mask sees nothing and gives way to the lower one.
    camera.cullingMask = {};
    EXPECT_THAT(Seen(kForward), Is(kBlue));
}

TEST_F(CameraPicture, WorldCanvasesFollowTheCullingMask) {
    SceneObject& sign = CreateObject("Sign");
    sign.SetLayer(20);
    sign.Add<Canvas>(CanvasMode::World).rect.Place({.sizeDelta = {1, 1}});
    sign.transform.SetPosition({1, 0, 5});
    sign.AddChild("Face").Add<Image>(nullptr, kGreen);
    EXPECT_THAT(Seen({1, 0, 5}), Is(kGreen));
    camera.cullingMask = LayerMask::AllBut({20});
    EXPECT_THAT(Seen({1, 0, 5}), Is(kBlack));
}

TEST_F(CameraPicture, ATargetIsOwedItsSkippedDrawAndThenKeepsThePicture) {
    constexpr Color kOchre{0.8f, 0.5f, 0.2f};
    auto& studio = CreateObject("Studio").Add<Camera>();
    studio.transform.SetPosition({100, 0, 0});
    studio.target = std::make_shared<RenderTarget>(32, 32, 2);
    studio.background = kBlue;
    const MeshRenderer& subject = AddCard({100, 2, 4}, Paint(kOchre), 4);
    // The card is flat, so a depth scale of zero must not keep it from being drawn.
    AddCard({0, 0, 4}, Paint(kWhite, Shader::Unlit, studio.target), 4).transform.SetLocalScale({1, 1, 0});

    RunFrames(1);
    // The studio is switched off before any picture is taken; the draw for the frame in which it
    // was on is still owed.
    studio.SetEnabled(false);
    RunFrames(3);
    EXPECT_THAT(Seen({0, 1, 4}), Is(kOchre));
    EXPECT_THAT(Seen({0, -1, 4}), Is(kBlue));

    subject.materials[0]->Set(Material::kColor, kGreen);
    RunFrames(1);
    EXPECT_THAT(Seen({0, 1, 4}), Is(kOchre));
    // The switched-off camera does not pick up the new colour until it is asked to draw.
    studio.Render();
    EXPECT_THAT(Seen({0, 1, 4}), Is(kGreen));
}

TEST_F(CameraPicture, APreviewAskedForWithoutADeviceKeepsItsClearBackground) {
    camera.SetEnabled(false);
    camera.target = std::make_shared<RenderTarget>(32, 32);
    camera.background = kClear;
    AddCard({0, 1, 4}, Paint(kRed.WithAlpha(0.5f), Shader::Blended), 2);
    camera.Render();
    // This camera is gone before its requested draw can be made, and the next picture must cope
    // with that.
    auto& doomed = CreateObject("Doomed").Add<Camera>();
    doomed.Render();
    doomed.object.DestroyNow();

    TakePicture();
    const Bitmap preview = camera.target->Read();
    EXPECT_THAT(preview.At(16, 8).ToColor(), Is(kRed));
    // Half alpha over a clear background stores 0.5 * 255, about 128, while the red keeps its full
    // strength.
    EXPECT_NEAR(preview.At(16, 8).a, 128, 2);
    EXPECT_EQ(preview.At(16, 24).a, 0);
}

TEST_F(CameraPicture, DetailFollowsHeightOnTheScreen) {
    SceneObject& wheel = CreateObject("Wheel");
    auto& group = wheel.Add<LodGroup>();
    group.SetLevels({{0.4f, {AddCard({}, Paint(kRed), 1, &wheel)}}, {0.1f, {AddCard({}, Paint(kGreen), 1, &wheel)}}});
    const auto at = [&](float distance) {
        wheel.transform.SetPosition({0, 0, distance});
        return Seen(kForward);
    };
    // The card's share of the screen height falls with distance: it passes 0.4 between 2.1 and 2.3
    // and is under 0.1 at 9, where no level is left.
    EXPECT_THAT(at(2.1f), Is(kRed));
    EXPECT_THAT(at(2.3f), Is(kGreen));
    EXPECT_THAT(at(9), Is(kBlack));
    // A bias of 2 doubles the share, so 4 m counts like 2 m.
    Quality::Current().lodBias = 2;
    EXPECT_THAT(at(4), Is(kRed));
    camera.maximumLodLevel = 1;
    EXPECT_THAT(at(2), Is(kGreen));
    // A forced level overrides both the distance and the camera's limit.
    group.forcedLevel = 0;
    EXPECT_THAT(at(20), Is(kRed));
}

TEST_F(CameraPicture, BatchingKeepsThePictureAndWhatTheGameChanges) {
    CreateObject("Sun").Add<Light>().transform.SetRotation(Euler(20, 40, 0));
    SceneObject& scenery = CreateObject("Scenery");
    scenery.transform.SetPose({-3, 0, 8}, Euler(0, 10, 0));
    const MaterialPtr paint = Paint(kRed, Shader::Lit);
    for (int i = 1; i <= 4; ++i) {
        Transform& card = AddCard({float(i) * 1.2f, 0, 1}, paint, 1, &scenery).transform;
        card.SetLocalRotation(Euler(0, float(i) * 10, 0));
        // Odd cards are mirrored, which reverses their winding; the batch must still show their
        // fronts.
        card.SetLocalScale({i % 2 ? -1 : 1, 2, 1});
    }
    AddCard({500, 0, 0}, paint, 1, &scenery);
    SceneObject& decoration = AddCard({1, 2, 1}, paint, 1, &scenery).object;
    decoration.tag = "Decoration";
    const Ref<MeshRenderer> water = AddCard({3, 2, 0}, paint, 1, &scenery);
    const Bitmap before = TakePicture();

    BatchStatic(scenery, {.leavesOut = [&](const SceneObject& each) { return &each == &water->object; }});
    const Bitmap after = TakePicture();
    for (const SceneObject* child : scenery.Children()) {
        if (child->name == "Batch" || child->transform.Position().x > 100) continue;
        const Vec2 place = camera.WorldToScreen(child->transform.Position());
        EXPECT_THAT(ColorAt(after, place), Is(ColorAt(before, place)));
    }
    // One batch of four cards, the tagged decoration and the water make three draws; six cards of
    // two triangles make 12.
    EXPECT_EQ(Graphics::Get().LastFrame().drawCalls, 3);
    EXPECT_EQ(Graphics::Get().LastFrame().triangles, 12) << "the far cell is culled";
    EXPECT_TRUE(water);
    decoration.SetActive(false);
    EXPECT_THAT(Seen(decoration.transform.Position()), Is(kBlack));
}

TEST_F(CameraPicture, BatchedSceneryLeavesOutWhatFacesAwayButNotOneVisiblePixel) {
    CreateObject("Sun").Add<Light>().transform.SetRotation(Euler(30, 60, 0));
    SceneObject& scenery = CreateObject("Scenery");
    scenery.transform.SetLocalScale({-1, 1, 1.5f});  // mirrored and stretched: the eye is judged in the mesh's space
    const MaterialPtr paint = Paint(kWhite, Shader::Lit);
    for (int i = 0; i < 12; ++i) {  // closed boxes of cards, each card facing out
        SceneObject& box = scenery.AddChild("Box");
        box.transform.SetLocalPosition({float(i % 4) * 2.5f - 4, float(i / 4) * 1.5f - 1.5f, 6});
        for (const Vec3& angles :
             {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0)}) {
            const Quat turn = Euler(angles);
            // An unturned card faces -z, so the offset of -0.5 along z puts it on the box's near
            // side, facing out; the turn carries both place and facing.
            AddCard(turn * Vec3(0, 0, -0.5f), paint, 1, &box).transform.SetLocalRotation(turn);
        }
    }
    const std::pair<Vec3, Vec3> views[] = {
        {{0, 0, 0}, {0, 0, 0}}, {{3, 2, 3}, {20, -30, 0}}, {{0, 0, 16}, {0, 180, 0}}, {{-6, 1, 9}, {0, 90, 0}}};
    std::vector<Bitmap> before;
    for (const auto& [place, angles] : views) {
        camera.transform.SetPose(place, Euler(angles));
        before.push_back(TakePicture());
    }

    BatchStatic(scenery);
    TakePicture();  // the batches are sorted once they have been drawn unchanged
    for (std::size_t i = 0; i < std::size(views); ++i) {
        camera.transform.SetPose(views[i].first, Euler(views[i].second));
        const Bitmap after = TakePicture();
        // The first differing index equals the pixel count only when the pictures are identical,
        // so a failure names the pixel.
        EXPECT_EQ(std::ranges::mismatch(after.pixels, before[i].pixels).in1 - after.pixels.begin(),
                  std::ssize(after.pixels))
            << "view " << i;
        const DrawStats& drawn = Graphics::Get().LastFrame();
        EXPECT_GT(drawn.culledTriangles, 0) << "view " << i;
        // 12 boxes of 6 cards with 2 triangles each make 144.
        EXPECT_LE(drawn.triangles + drawn.culledTriangles, 12 * 12) << "view " << i;
    }
}

TEST_F(CameraPicture, GradingBlendsTwoTables) {
    AddCard({0, 0, 3}, Paint({0.8f, 0.4f, 0}));
    auto& grading = camera.object.Add<ColorGrading>();
    grading.table = ColorTable::From([](Color c) { return Color{c.b, c.r, c.g}; });
    grading.blendTable = ColorTable::From([](Color) { return kRed; });
    EXPECT_THAT(Seen(kForward), Is({0, 0.8f, 0.4f}));
    grading.blendAmount = 0.25f;
    // A quarter of red (1, 0, 0) and three quarters of (0, 0.8, 0.4) give (0.25, 0.6, 0.3).
    EXPECT_THAT(Seen(kForward), Is({0.25f, 0.6f, 0.3f}));
    grading.SetEnabled(false);
    EXPECT_THAT(Seen(kForward), Is({0.8f, 0.4f, 0}));
}

TEST_F(CameraPicture, QualitySoftensEdgesAndTexturesButNotTheInterface) {
    const auto greyPixels = [&] {
        // With a white card on black, red values in between come from softened edges.
        return std::ranges::count_if(TakePicture().pixels, [](Pixel p) { return p.r > 30 && p.r < 225; });
    };
    MeshRenderer& card = AddCard({0, 0, 3}, Paint(kWhite));
    card.transform.SetRotation(Euler(0, 0, 15));
    EXPECT_EQ(greyPixels(), 0);
    Quality::Current().antiAliasing = 2;
    EXPECT_GT(greyPixels(), 50);
    Quality::Current() = {.renderScale = 0.5f, .antiAliasing = 0};
    EXPECT_GT(greyPixels(), 50);

    card.materials = {Paint(kWhite, Shader::Unlit, Halves(kRed, kBlue))};
    EXPECT_THAT(Seen({-0.25f, 0, 3}), Is(kRed));
    Quality::Current().textureLimit = 4;
    // With so small a limit the red and blue halves have merged into their mean.
    EXPECT_THAT(Seen({-0.25f, 0, 3}), Is({0.5f, 0, 0.5f}));

    card.SetEnabled(false);
    SceneObject& canvas = CreateObject("Canvas");
    // Canvas units equal pixels, so the centred 22 by 22 panel has its edges exactly between
    // pixels and stays free of grey even at half render scale.
    canvas.Add<Canvas>().referenceSize = Screen::Size();
    SceneObject& panel = canvas.AddChild("Panel");
    panel.Add<RectTransform>(Placement{.sizeDelta = {22, 22}});
    panel.Add<Image>();
    RunFrames(1);
    EXPECT_THAT(Seen(kForward), Is(kWhite));
    EXPECT_EQ(greyPixels(), 0);
}

}  // namespace
}  // namespace polvera

namespace polvera {
namespace {

TEST_F(CameraPicture, DebugLinesShowOverNearerThingsAtTheSameWidthAndLastOneFrame) {
    AddCard({0, 0, 2}, Paint(kRed), 4);
    // Horizontal lines through the middle of the picture, behind the card: one near, one far.
    for (const float depth : {5.0f, 50.0f}) {
        Screen::Resize(160, 120);
        DebugLines::Add({-depth, 0, depth}, {depth, 0, depth}, kGreen);
        const Bitmap picture = TakePicture();
        int covered = 0;
        // The red card has no green in it, so this counts the line's rows in one column.
        for (int y = 0; y < picture.height; ++y) covered += picture.At(80, y).ToColor().g > 0.5f;
        EXPECT_EQ(covered, int(DebugLines::kPixelWidth)) << depth;
        EXPECT_THAT(ColorAt(picture, {80, 100}), Is(kRed));
        RunFrames(1);
        EXPECT_THAT(ColorAt(TakePicture(), {80, 59.5f}), Is(kRed)) << "gone with the next frame";
    }
}

}  // namespace
}  // namespace polvera
