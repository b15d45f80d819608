#pragma once
/// Renderer: the process-wide service that draws, in Stage::Draw, every camera of the open scenes in the order of
/// their depth, then the UI's draw lists over them, into its surface (a window or an image in memory). Without a
/// surface (headless) it draws nothing, unless a frame is to be captured: that frame is then drawn offscreen.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/graphics/draw_batcher.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/render_surface.h"
#include "engine/graphics/ui_draw.h"

namespace Engine {

class Application;
class Camera;
class CullingGroup;
class Light;
class Material;
class RenderComponent;
class Shader;
namespace Gpu {
class Device;
}

/// What the last frame drawn cost.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;  ///< Renderers left out by a camera's frustum, summed over cameras.
};

class Renderer final : public Object {
 public:
  explicit Renderer(Application& app);
  ~Renderer() override;

  /// Frames go to surface from now on (a window). The renderer drops what it made on the device of another context.
  void SetSurface(RenderSurface& surface);
  /// Frames go to an image in memory of this many pixels, in a context of the process's own (tests, screenshots).
  /// Throws std::runtime_error when no graphics context can be made.
  void RenderOffscreen(glm::ivec2 size);
  /// Back to headless: nothing is drawn.
  void ClearSurface();
  RenderSurface* Surface() const { return _surface.Get(); }

  /// Draws list over this frame's 3D view; lists go from the lowest sortingOrder up, equal ones in the order given.
  /// Lists are kept until the frame is drawn, and dropped when nothing is drawn.
  void SubmitUi(const UiDrawList& list);
  /// Raised in Stage::Draw just before the UI is drawn, also headless: the last moment to SubmitUi for this frame.
  Event<> uiDrawing;

  /// Smooth edges by drawing 4 samples a pixel; on by default.
  void SetMultisampling(bool enabled) { _multisampling = enabled; }

  /// Saves the next frame drawn as a PNG of the game's screen (bars left out); headless, that frame is drawn
  /// offscreen at the game screen's size. Failures are logged as errors.
  void CaptureNextFrame(std::filesystem::path file);
  bool CapturePending() const { return !_capture.empty(); }
  /// Whether the last capture asked for could not be drawn or saved.
  bool CaptureFailed() const { return _captureFailed; }
  /// Draws the open scenes now and saves them, as CaptureNextFrame would have on the next frame.
  void CaptureNow(std::filesystem::path file);

  /// The game's area of the last frame drawn, rows from the top; empty when nothing has been drawn.
  Image ReadFrame();
  const FrameStats& LastFrame() const { return _stats; }
  /// Frames drawn so far.
  std::int64_t FramesDrawn() const { return _framesDrawn; }

  // Kept up to date by the components themselves, in the order they were enabled.
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Light& light);
  void Remove(Light& light);
  void Add(RenderComponent& component);
  void Remove(RenderComponent& component);
  void Add(CullingGroup& group);
  void Remove(CullingGroup& group);
  /// Enabled cameras, in the order they were enabled.
  std::vector<Camera*> Cameras() const;
  /// The light the scene is lit with: the first enabled one.
  Light* MainLight() const;

  /// What renderers without a material draw with ("materials/default"), and the shaders the renderer itself needs
  /// ("shaders/sprite" and the like); nullptr, with an error logged once, when the content lacks it.
  Material* BuiltInMaterial(std::string_view path);
  Shader* BuiltInShader(std::string_view path);

 private:
  void Draw();
  void DrawFrame(RenderSurface& surface);
  void Capture(const std::filesystem::path& file);
  void EnsureDevice(RenderSurface& surface);
  template <typename T>
  T* BuiltIn(std::string_view path);

  Application* _app;
  Ref<RenderSurface> _surface;
  std::unique_ptr<RenderSurface> _ownSurface;
  bool _surfaceForCapture = false;
  std::unique_ptr<Gpu::Device> _device;
  DrawBatcher _batcher;
  std::vector<UiDrawList> _ui;
  std::vector<Ref<Camera>> _cameras;
  std::vector<Ref<Light>> _lights;
  std::vector<Ref<RenderComponent>> _renderers;
  std::vector<Ref<CullingGroup>> _cullingGroups;
  std::vector<std::string> _missing;  // built-in content already reported missing
  std::filesystem::path _capture;
  bool _captureFailed = false;
  bool _multisampling = true;
  FrameStats _stats;
  std::int64_t _framesDrawn = 0;
};

}  // namespace Engine
