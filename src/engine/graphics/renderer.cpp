/*
 * Draws once per Stage::Draw: culling groups are evaluated, UI lists collected, and the frame is
 * built on a device tied to the surface's graphics context. Components register themselves in
 * lists of weak references, which are checked before use and swept of dead entries. Each camera
 * culls, collects, sorts and draws its items and then runs its image effects; after the last one
 * the picture is resolved, the UI laid over it and the result presented. A pending capture is read
 * back only after that, so it shows the finished frame.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/offscreen_surface.h"
#include "engine/graphics/render_component.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/render_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

// Adding an item twice changes nothing, and it keeps its first place. That order matters:
// MainLight takes the first enabled light, and cameras of equal depth draw in it.
template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  for (const auto& known : list) {
    if (known.Get() == &item) return;
  }
  list.emplace_back(&item);
}

// Also drops references whose object is already gone, so dead entries do not pile up between
// removals.
template <typename T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&](const Ref<T>& known) { return known.Get() == &item || !known; });
}

// Drops alpha; scale carries a light's intensity.
Vector3 Rgb(const Color& color, float scale = 1) { return Vector3(color.r, color.g, color.b) * scale; }

}  // namespace

Renderer::Renderer(Application& app) : _app(&app) {
  app.AtStage(Stage::Draw, *this, [this] { Draw(); });
}

Renderer::~Renderer() {
  // The device deletes its GL objects on destruction, which works only with their context current.
  // That is the surface's context if they match, or else the process's own; otherwise the device
  // is abandoned and deletes nothing.
  if (!_device) return;
  if (RenderSurface* surface = _surface.Get(); surface != nullptr && surface->Context() == _device->Context()) {
    surface->MakeCurrent();
  } else if (_device->Context() == OffscreenSurface::ProcessContext()) {
    OffscreenSurface::MakeProcessContextCurrent();
  } else {
    _device->Abandon();  // its context went with its window
  }
  // The device goes before the surface, while the context made current above can still be used for
  // its deletes.
  _device.reset();
  _ownSurface.reset();
}

// Only notes the surface; EnsureDevice changes the device at the next frame if the context
// differs. Clearing the capture flag keeps Draw from dropping this surface after a capture.
void Renderer::SetSurface(RenderSurface& surface) {
  _surface = Ref<RenderSurface>(&surface);
  _surfaceForCapture = false;
  // Passing in the surface the renderer already owns must not destroy it.
  if (_ownSurface.get() != &surface) _ownSurface.reset();
}

void Renderer::RenderOffscreen(glm::ivec2 size) {
  // Built before any member changes, so if this throws the current surface stays in use.
  auto surface = std::make_unique<OffscreenSurface>(size);
  _surface = Ref<RenderSurface>(surface.get());
  _ownSurface = std::move(surface);
  _surfaceForCapture = false;
}

// The device is kept, so a later surface with the same context can reuse what was uploaded.
void Renderer::ClearSurface() {
  _surface.Reset();
  _ownSurface.reset();
}

// Stores a copy, so the caller may change or reuse its list right away.
void Renderer::SubmitUi(const UiDrawList& list) { _ui.push_back(list); }

// Replaces a capture still pending, and clears the failure flag so that CaptureFailed speaks of
// this request.
void Renderer::CaptureNextFrame(std::filesystem::path file) {
  _capture = std::move(file);
  _captureFailed = false;
}

// Runs a whole Draw, so uiDrawing is raised and the UI lists submitted so far are used up, as in
// an ordinary frame.
void Renderer::CaptureNow(std::filesystem::path file) {
  CaptureNextFrame(std::move(file));
  Draw();
}

void Renderer::Add(Camera& camera) { AddOnce(_cameras, camera); }
void Renderer::Remove(Camera& camera) { RemoveFrom(_cameras, camera); }
void Renderer::Add(Light& light) { AddOnce(_lights, light); }
void Renderer::Remove(Light& light) { RemoveFrom(_lights, light); }
void Renderer::Add(RenderComponent& component) { AddOnce(_renderers, component); }
void Renderer::Remove(RenderComponent& component) { RemoveFrom(_renderers, component); }
void Renderer::Add(CullingGroup& group) { AddOnce(_cullingGroups, group); }
void Renderer::Remove(CullingGroup& group) { RemoveFrom(_cullingGroups, group); }

std::vector<Camera*> Renderer::Cameras() const {
  std::vector<Camera*> cameras;
  for (const auto& camera : _cameras) {
    if (Camera* live = camera.Get(); live != nullptr && live->IsActiveAndEnabled()) cameras.push_back(live);
  }
  return cameras;
}

Light* Renderer::MainLight() const {
  for (const auto& light : _lights) {
    if (Light* live = light.Get(); live != nullptr && live->IsActiveAndEnabled()) return live;
  }
  return nullptr;
}

template <typename T>
T* Renderer::BuiltIn(std::string_view path) {
  try {
    return _app->GetAssets().Load<T>(path).Get();
  } catch (const std::exception& error) {
    // Drawing asks for built-in content every frame, so each path is logged once. Loading is still
    // tried on every call, and content that turns up later is used.
    if (std::find(_missing.begin(), _missing.end(), path) == _missing.end()) {
      _missing.emplace_back(path);
      Log::Error("The renderer cannot draw without {}: {}", path, error.what());
    }
    return nullptr;
  }
}

Shader* Renderer::BuiltInShader(std::string_view path) { return BuiltIn<Shader>(path); }

Material* Renderer::BuiltInMaterial(std::string_view path) { return BuiltIn<Material>(path); }

void Renderer::Draw() {
  // Walks a copy, so the loop stays valid if evaluating a group adds or removes groups.
  for (const auto& group : std::vector<Ref<CullingGroup>>(_cullingGroups)) {
    if (CullingGroup* live = group.Get()) live->Evaluate();
  }
  std::erase_if(_cullingGroups, [](const Ref<CullingGroup>& group) { return !group; });
  uiDrawing.Raise();
  RenderSurface* surface = _surface.Get();
  // Headless with a capture pending: a temporary surface of the game screen's size is made for
  // this frame. If that fails, the capture is given up rather than tried again every frame.
  if (surface == nullptr && !_capture.empty()) {
    try {
      RenderOffscreen(glm::ivec2(_app->GetPointer().ScreenSize()));
      _surfaceForCapture = true;
      surface = _surface.Get();
    } catch (const std::exception& error) {
      Log::Error("Cannot save a screenshot to {}: {}", _capture.string(), error.what());
      _capture.clear();
      _captureFailed = true;
    }
  }
  if (surface != nullptr) {
    try {
      DrawFrame(*surface);
      if (!_capture.empty()) Capture(_capture);
    } catch (const std::exception& error) {
      Log::Exception("Drawing the frame: {}", error.what());
      // An error while drawing counts as a failed capture only if one was pending; an earlier
      // failure is kept.
      _captureFailed = _captureFailed || !_capture.empty();
    }
    _capture.clear();
  }
  // Returns to headless once the captured frame is done, whether or not it succeeded.
  if (_surfaceForCapture) {
    ClearSurface();
    _surfaceForCapture = false;
  }
  // Cleared even when nothing was drawn, or headless runs would gather lists without end.
  _ui.clear();
  _app->Service<DebugLines>().EndFrame();
}

// A device's objects belong to one context, so a surface with another context needs a new device.
// The old one is deleted in the process's context if it was made there, and abandoned otherwise.
// The new surface is made current only afterwards, as the deletes need the old context.
void Renderer::EnsureDevice(RenderSurface& surface) {
  if (_device && _device->Context() != surface.Context()) {
    if (_device->Context() == OffscreenSurface::ProcessContext()) {
      OffscreenSurface::MakeProcessContextCurrent();
    } else {
      _device->Abandon();
    }
    _device.reset();
  }
  surface.MakeCurrent();
  if (!_device) _device = std::make_unique<Gpu::Device>(surface.Context());
}

void Renderer::DrawFrame(RenderSurface& surface) {
  EnsureDevice(surface);
  Gpu::Device& device = *_device;
  device.SetCopyShader(BuiltInShader("shaders/blit"));
  const Vector2 screen = _app->GetPointer().ScreenSize();
  const Letterbox box = Letterbox::Fit(surface.DrawableSize(), screen);
  _stats = FrameStats{};
  // A minimised window can have an area of 0 pixels, and targets need at least 1 by 1.
  device.BeginFrame(glm::max(box.size, glm::ivec2(1)), _multisampling, _stats);
  // The number becomes the count of frames drawn only at the end, so a frame that throws is not
  // counted.
  const std::int64_t frame = _framesDrawn + 1;

  std::vector<Camera*> cameras = Cameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Clearing is otherwise left to the cameras; without this the previous frame's picture would
  // show through.
  if (cameras.empty()) device.BindWorking(Gpu::Clear::Everything, Color::Black);

  const Lighting& lighting = _app->Service<RenderSettings>().lighting;
  const WorldBend& bend = _app->Service<RenderSettings>().bend;
  const Light* light = MainLight();
  std::erase_if(_renderers, [](const Ref<RenderComponent>& renderer) { return !renderer; });
  std::vector<DrawItem> items;
  std::vector<Gpu::LineVertex> lines;
  for (const auto& line : _app->Service<DebugLines>().Lines()) {
    lines.push_back({line.from, line.color});
    lines.push_back({line.to, line.color});
  }
  Shader* lineShader = lines.empty() ? nullptr : BuiltInShader("shaders/lines");

  for (Camera* camera : cameras) {
    Gpu::PassUniforms pass;
    pass.worldToClip = camera->WorldToClip();
    pass.cameraPosition = camera->GetTransform().Position();
    pass.cameraRight = camera->GetTransform().Right();
    pass.cameraUp = camera->GetTransform().Up();
    if (light != nullptr) {
      // Negated, so it points from the surface towards the light.
      pass.lightDirection = -light->GetTransform().Forward();
      pass.lightColor = Rgb(light->color, light->intensity);
    }
    pass.ambient = Rgb(lighting.ambientLight);
    pass.fogColor = Rgb(lighting.fogColor);
    // The third component is the switch: 1 with fog, 0 without.
    pass.fog = Vector3(lighting.fogStart, lighting.fogEnd, lighting.fog ? 1.0f : 0.0f);
    pass.time = _app->GetTime().GetTime();
    pass.clipPlanes = Vector2(camera->nearClip, camera->farClip);
    pass.bend = bend;
    device.BindWorking(camera->clear == CameraClear::Color   ? Gpu::Clear::Everything
                       : camera->clear == CameraClear::Depth ? Gpu::Clear::Depth
                                                             : Gpu::Clear::Nothing,
                       camera->backgroundColor);
    device.BeginPass(pass);

    const Frustum frustum = Frustum::FromMatrix(pass.worldToClip);
    // The second value is how many pixels one world unit covers at distance 1. With a height of
    // 1080 and a field of view of 90 degrees it is 1080 / (2 * 1) = 540, so something one unit
    // high and 10 units away covers about 54 pixels.
    const DrawView view{pass.cameraPosition,
                        static_cast<float>(box.size.y) / (2 * std::tan(camera->fieldOfView * Math::Deg2Rad * 0.5f))};
    items.clear();
    for (const auto& reference : _renderers) {
      RenderComponent* renderer = reference.Get();
      if (renderer == nullptr || !renderer->IsActiveAndEnabled()) continue;
      if (!camera->SeesLayer(renderer->GetSceneObject().Layer())) continue;
      // On a bent world the bounds are bent too, so culling tests where the object is drawn, not
      // where it stands.
      if (!frustum.Intersects(bend.IsFlat() ? renderer->WorldBounds() : bend.Box(renderer->WorldBounds()))) {
        ++_stats.culled;
        continue;
      }
      renderer->MarkVisible(frame);
      renderer->Collect(items, view);
    }
    // Opaque items move to the front and both groups keep their order. Every collected item must
    // have a material, as it is read here without a check.
    auto blended = std::stable_partition(
        items.begin(), items.end(), [](const DrawItem& item) { return item.material->blend == BlendMode::Opaque; });
    // Only opaque items are batched, since blended ones depend on their order. The boundary is
    // taken anew from the result because batching can change how many opaque items there are.
    blended = _batcher.Batch(items, items.begin(), blended);
    const Vector3 forward = camera->GetTransform().Forward();
    // Farthest first, measured along the view direction: an item 10 units ahead is drawn before
    // one at 4, so the nearer one blends over it.
    std::stable_sort(blended, items.end(), [&](const DrawItem& a, const DrawItem& b) {
      return Math::Dot(a.sortPoint - pass.cameraPosition, forward) >
             Math::Dot(b.sortPoint - pass.cameraPosition, forward);
    });
    // Opaque items and their outlines fill the depth buffer before lines and blended items are
    // tested against it.
    for (auto item = items.begin(); item != blended; ++item) device.Draw(*item);
    for (auto item = items.begin(); item != blended; ++item) device.DrawOutline(*item);
    if (lineShader != nullptr) device.DrawLines(lines, *lineShader);
    for (auto item = blended; item != items.end(); ++item) device.Draw(*item);

    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : camera->GetSceneObject().GetComponents<ImageEffect>()) {
      if (effect->IsActiveAndEnabled()) effects.push_back(effect);
    }
    if (!effects.empty()) {
      RenderImage source = device.CopyWorkingForEffects();
      for (std::size_t i = 0; i < effects.size(); ++i) {
        // The last effect writes back to the working target, where the next camera or the resolve
        // expects the picture. Three effects go copy, image 0, image 1, working target; a single
        // one goes from the copy straight back.
        const RenderImage destination =
            i + 1 == effects.size() ? device.WorkingImage() : device.EffectImage(static_cast<int>(i));
        try {
          effects[i]->OnRenderImage(source, destination);
        } catch (const std::exception& error) {
          Log::Exception("{}: {}", effects[i]->DebugName(), error.what());
          // A failed effect is replaced by a plain copy, so the rest of the chain still gets a
          // picture.
          Blit(source, destination);
        }
        source = destination;
      }
    }
  }
  device.ResolveFrame();

  std::vector<const UiDrawList*> ui;
  ui.reserve(_ui.size());
  for (const auto& list : _ui) ui.push_back(&list);
  std::stable_sort(ui.begin(), ui.end(),
                   [](const UiDrawList* a, const UiDrawList* b) { return a->sortingOrder < b->sortingOrder; });
  if (!ui.empty()) {
    if (Shader* shader = BuiltInShader("shaders/ui")) device.DrawUi(ui, screen, *shader);
  }
  device.Present(box, surface.Framebuffer());
  device.Purge();
  _framesDrawn = frame;
}

// Catches its own errors, so a file that cannot be written is reported as a failed screenshot and
// not as a failed frame.
void Renderer::Capture(const std::filesystem::path& file) {
  try {
    WritePng(file, _device->ReadFrame());
    Log::Info("Saved the screen to {}", file.string());
  } catch (const std::exception& error) {
    Log::Error("Cannot save a screenshot to {}: {}", file.string(), error.what());
    _captureFailed = true;
  }
}

Image Renderer::ReadFrame() {
  RenderSurface* surface = _surface.Get();
  if (!_device || surface == nullptr) return {};
  // Another context may have become current since the last frame, and the read works on the
  // current one.
  surface->MakeCurrent();
  return _device->ReadFrame();
}

}  // namespace Engine
