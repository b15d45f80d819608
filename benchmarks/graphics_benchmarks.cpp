// How long the renderer takes over a frame of the game's kind on the software renderer: 200 lit, outlined boxes and
// spheres filling a 540x960 screen, and one label over them, without multisampling.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "benchmarks/quiet_options.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/register_types.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"

namespace {

std::filesystem::path ShippedAssets() {
  if (const char* folder = std::getenv("SKARVEL_ASSETS")) return folder;
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

void Draw(benchmark::State& state) {
  Engine::ApplicationOptions options = Benchmarks::QuietOptions();
  options.assetsFolder = ShippedAssets();
  Engine::Application app(options);
  Engine::RegisterGraphicsTypes(app.Types());
  Engine::AddGraphicsLoaders(app.GetAssets());
  app.GetPointer().SetScreenSize({540, 960});
  auto& renderer = app.Service<Engine::Renderer>();
  renderer.RenderOffscreen({540, 960});
  renderer.SetMultisampling(false);

  auto& scene = app.Scenes().CreateScene("bench");
  auto& eye = scene.CreateObject("camera");
  eye.GetTransform().SetPosition({0, 0, -20});
  eye.AddComponent<Engine::Camera>().fieldOfView = 50;
  auto& sun = scene.CreateObject("sun");
  sun.GetTransform().SetEulerAngles({40, 60, 0});
  sun.AddComponent<Engine::Light>();

  const auto shader = app.GetAssets().Load<Engine::Shader>("shaders/toon");
  std::vector<std::unique_ptr<Engine::Material>> materials;
  const Engine::Color colours[] = {
      {1, 0.45f, 0.35f, 1}, {0.2f, 0.8f, 0.75f, 1}, {1, 0.82f, 0.25f, 1}, {0.6f, 0.45f, 0.95f, 1}};
  for (const auto& colour : colours) {
    auto& material = *materials.emplace_back(std::make_unique<Engine::Material>(shader));
    material.SetMainColor(colour);
    material.SetFloat("_Outline", 0.05f);
  }
  // A grid of 10 by 20, as wide and tall as the view at its distance.
  for (int i = 0; i < 200; ++i) {
    auto& object = scene.CreateObject("shape");
    const int column = i % 10;
    const int row = i / 10;
    object.GetTransform().SetPosition(
        {-8.1f + 1.8f * static_cast<float>(column), -16.2f + 1.7f * static_cast<float>(row), 5});
    object.GetTransform().SetEulerAngles({15.0f * static_cast<float>(i % 7), 20.0f * static_cast<float>(i % 5), 0});
    object.GetTransform().SetLocalScale({1.6f, 1.6f, 1.6f});
    object.AddComponent<Engine::MeshFilter>().mesh =
        i % 2 == 0 ? Engine::PrimitiveMesh::Box : Engine::PrimitiveMesh::Sphere;
    object.AddComponent<Engine::MeshRenderer>().materials = {Engine::Ref<Engine::Material>(materials[i % 4].get())};
  }

  // The label: a textured quad, as the UI hands over a line of text.
  Engine::Texture glyphs(64, 16, std::vector<std::uint8_t>(std::size_t{64} * 16 * 4, 255));
  Engine::UiDrawList label;
  Engine::UiBatch batch;
  batch.texture = Engine::Ref<Engine::Texture>(&glyphs);
  const Engine::Color ink = Engine::Color::White;
  batch.vertices = {{{170, 860}, {0, 1}, ink}, {{370, 860}, {1, 1}, ink}, {{370, 910}, {1, 0}, ink},
                    {{170, 860}, {0, 1}, ink}, {{370, 910}, {1, 0}, ink}, {{170, 910}, {0, 0}, ink}};
  label.batches.push_back(batch);

  for (int i = 0; i < 3; ++i) {  // shaders compiled and buffers filled before timing
    renderer.SubmitUi(label);
    app.Step();
  }
  glFinish();
  for (auto _ : state) {
    renderer.SubmitUi(label);
    app.Step();
    glFinish();  // the frame is done only when the device has drawn it
  }
  state.counters["draw calls"] = renderer.LastFrame().drawCalls;
  state.counters["triangles"] = renderer.LastFrame().triangles;
}
BENCHMARK(Draw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
