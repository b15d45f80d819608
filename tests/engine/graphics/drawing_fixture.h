/*
 * Draws real frames offscreen and lets tests compare single pixels with expected colours. The
 * constructor prepares the application and a camera; a test then adds lights with Sun, makes a
 * material with NewMaterial, hands it to Place, and calls Frame for an image that At samples and
 * Near compares. The helpers work on the one harness of the fixture, so objects placed earlier
 * remain in later frames.
 */
#pragma once
// A small offscreen screen with a camera, a light and helpers to place meshes and read back pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/register_types.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "tests/support/harness.h"

namespace GraphicsTesting {

// Channels are ints from 0 to 255, so differences can go below zero without wrapping.
struct Rgb {
  int r, g, b;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Rgb.
inline void PrintTo(const Rgb& color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
}

/// Within tolerance on every channel, out of 255.
inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 6) {
  // The limit itself still passes: with a tolerance of 6, 206 is near 200 and 207 is not.
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class DrawingTest : public ::testing::Test {
 protected:
  static constexpr int width = 90;
  static constexpr int height = 160;

  DrawingTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets()}) {
    // Types and loaders are registered before the first component or asset is asked for.
    Engine::RegisterGraphicsTypes(App().Types());
    Engine::AddGraphicsLoaders(App().GetAssets());
    // The pointer's screen and the render target get the same size, so a screen point and a pixel
    // share one set of coordinates.
    App().GetPointer().SetScreenSize({width, height});
    renderer().RenderOffscreen({width, height});
    // Keeps ambient light out of the colours a test works out.
    App().Service<Engine::RenderSettings>().lighting.ambientLight = Engine::Color::Black;
    auto& eye = harness.Object("camera");
    eye.SetTag("MainCamera");
    camera = &eye.AddComponent<Engine::Camera>();
    // Opaque black, so a pixel that no shape covers reads as 0, 0, 0.
    camera->backgroundColor = Engine::Color{0, 0, 0, 1};
  }

  Engine::Application& App() { return harness.App(); }
  Engine::Renderer& renderer() { return App().Service<Engine::Renderer>(); }

  /// A light shining along direction.
  Engine::Light& Sun(const Engine::Vector3& direction) {
    auto& object = harness.Object("sun");
    // Turns the object so that its forward axis lies along the direction. Each call adds another
    // light and leaves earlier ones in place.
    object.GetTransform().SetRotation(Engine::Math::LookRotation(direction));
    return object.AddComponent<Engine::Light>();
  }

  /// A new material of a shipped shader, kept by the fixture.
  Engine::Material& NewMaterial(std::string_view shader = "shaders/toon") {
    // The vector holds pointers, so it may grow without moving the materials, and references
    // returned earlier stay good.
    materials.push_back(std::make_unique<Engine::Material>(App().GetAssets().Load<Engine::Shader>(shader)));
    return *materials.back();
  }

  Engine::MeshRenderer& Place(Engine::PrimitiveMesh shape, const Engine::Vector3& position, Engine::Material& material,
                              const Engine::Vector3& scale = {1, 1, 1}) {
    auto& object = harness.Object("shape");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<Engine::MeshFilter>().mesh = shape;
    auto& meshRenderer = object.AddComponent<Engine::MeshRenderer>();
    meshRenderer.materials = {Engine::Ref<Engine::Material>(&material)};
    return meshRenderer;
  }

  /// Draws one frame and reads it back.
  Engine::Image Frame() {
    // Steps the application by a whole frame, so its other work moves on too, not just the
    // drawing.
    harness.Step();
    return renderer().ReadFrame();
  }

  /// The pixel at x, y counted from the bottom left, as screen points are.
  static Rgb At(const Engine::Image& image, int x, int y) {
    // Image rows run from the top down, so y is flipped: in a 90 by 160 image, x 45 and y 0 give
    // row 159 and byte (159 * 90 + 45) * 4 = 57420. Nothing checks the range, so x and y must lie
    // inside the image.
    const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return Rgb{image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
  }
  static Rgb At(const Engine::Image& image, const Engine::Vector3& screen) {
    // The casts cut off the fraction, so 45.9 falls in pixel 45; z is not used.
    return At(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  Testing::Harness harness;
  Engine::Camera* camera = nullptr;
  std::vector<std::unique_ptr<Engine::Material>> materials;
};

}  // namespace GraphicsTesting
