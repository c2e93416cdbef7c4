/*
 * Base for tests that draw a small picture and check the colour at a point of the world. A test
 * places cards with AddCard and Paint, then calls Seen, which takes a new picture each time and
 * projects the point through the camera, so changes between two calls show up.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "support/picture_test.h"

namespace polvera {

/// A camera at the origin that looks along z at a black background.
class RenderTest : public PictureTest {
protected:
    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

    RenderTest() {
        Screen::Resize(160, 120);
        // Without smoothing, a pixel near an edge is not mixed with its neighbours.
        Quality::Current().antiAliasing = 0;
        camera.background = kBlack;
    }

    static MaterialPtr Paint(Color color, Shader shader = Shader::Unlit, std::shared_ptr<Texture> texture = nullptr) {
        return std::make_shared<Material>("Paint", shader, color, std::move(texture));
    }

    /// A square that faces -z.
    static MeshRenderer& AddCard(Vec3 position, MaterialPtr material, float size = 1, SceneObject* parent = nullptr) {
        // Each card has a mesh of its own, so a test may rewrite its vertices without changing
        // other cards.
        auto mesh = std::make_shared<Mesh>();
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Taking 0.5 from uv centres the square on its object: size 2 spans -1 to 1.
            mesh->vertices.push_back({Vec3((uv - 0.5f) * size, 0), -kForward, uv});
        }
        mesh->parts = {{0, 1, 2, 0, 2, 3}};
        SceneObject& object = parent ? parent->AddChild("Card") : CreateObject("Card");
        object.transform.SetLocalPosition(position);
        return object.Add<MeshRenderer>(mesh, std::move(material));
    }

    static std::shared_ptr<Texture> Halves(Color left, Color right) {
        Bitmap bitmap(16, 16, left);
        // Covers columns 8 to 15 in 16 rows, 8 * 16 = 128 pixels; the left half keeps the fill
        // colour.
        for (int i = 0; i < 128; ++i) bitmap.At(8 + i % 8, i / 8) = Pixel::From(right);
        return std::make_shared<BitmapTexture>(bitmap);
    }

    /// Draws, and looks where the point is in the picture.
    Color Seen(Vec3 point) { return ColorAt(TakePicture(), camera.WorldToScreen(point)); }
    static auto Is(Color color) { return IsColor(color, 0.02f); }

    // Made by its initialiser, so it exists before the constructor body sets its background.
    Camera& camera = CreateObject("Camera").Add<Camera>();
};

}  // namespace polvera
