#pragma once
/// A screen-space canvas in a fresh Application, with helpers to place elements on it, to press the pointer and to
/// measure the triangles that the canvas hands the renderer.
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_types.h"
#include "engine/ui/ui_system.h"
#include "tests/support/harness.h"

namespace UiTesting {

using Engine::Vector2;

struct Placement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};
};

class UiHarness : public Testing::Harness {
 public:
  explicit UiHarness(Testing::HarnessOptions options = {}) : Testing::Harness(std::move(options)) {
    Engine::RegisterUiTypes(App().Types());
    root = &Object("Canvas");
    canvas = &root->AddComponent<Engine::Canvas>();
  }

  Engine::UiSystem& Ui() { return App().Service<Engine::UiSystem>(); }

  /// An object with a RectTransform under parent (the canvas when null).
  Engine::SceneObject& Element(const std::string& name, const Placement& placement,
                               Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = Object(name, parent != nullptr ? parent : root);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.sizeDelta = placement.size;
    rect.SetAnchoredPosition(placement.position);
    return object;
  }

  /// Where an element lies on the screen after the layout pass: lower-left corner and size, in pixels.
  Engine::Rect ScreenRect(Engine::SceneObject& object) {
    Ui().UpdateLayout();
    const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
    return Engine::Rect{Vector2(corners[0]), Vector2(corners[2]) - Vector2(corners[0])};
  }

  /// A press and a release in separate frames.
  void Tap(Vector2 down, Vector2 up) {
    App().GetPointer().Push({Engine::PointerAction::Down, down});
    Step();
    App().GetPointer().Push({Engine::PointerAction::Up, up});
    Step();
  }
  void Tap(Vector2 at) { Tap(at, at); }

  Engine::SceneObject* root = nullptr;
  Engine::Canvas* canvas = nullptr;
};

/// Pixels covered by the triangles of every batch of list.
inline float Area(const Engine::UiDrawList& list) {
  float area = 0;
  for (const auto& batch : list.batches) {
    for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
      const Vector2 a = batch.vertices[i].position;
      const Vector2 b = batch.vertices[i + 1].position;
      const Vector2 c = batch.vertices[i + 2].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
  }
  return area;
}

inline std::size_t VertexCount(const Engine::UiDrawList& list) {
  std::size_t count = 0;
  for (const auto& batch : list.batches) count += batch.vertices.size();
  return count;
}

}  // namespace UiTesting
