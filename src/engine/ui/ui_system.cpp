#include "engine/ui/ui_system.h"

#include <algorithm>
#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Engine {

namespace {

/// The point of the element's own plane that lies under a screen point, or nullopt when the plane is seen edge on.
std::optional<Vector2> ToLocal(const Matrix4& toWorld, Vector2 screenPoint) {
  // Solves toWorld * (x, y, 0, 1) = (screenPoint, any z) for x and y.
  const float a = toWorld[0][0], b = toWorld[1][0], c = toWorld[0][1], d = toWorld[1][1];
  const float determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vector2 offset = screenPoint - Vector2(toWorld[3][0], toWorld[3][1]);
  return Vector2((d * offset.x - b * offset.y) / determinant, (a * offset.y - c * offset.x) / determinant);
}

}  // namespace

UiSystem::UiSystem(Application& app) : _app(&app) {
  app.AtStage(Stage::Input, *this, [this] { OnInput(); });
}

UiSystem::~UiSystem() = default;

void UiSystem::Add(Canvas& canvas) {
  if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.emplace_back(canvas);
}

void UiSystem::Remove(Canvas& canvas) {
  std::erase_if(_canvases, [&](const Ref<Canvas>& known) { return !known || known == &canvas; });
}

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : _canvases) {
    if (Canvas* live = canvas.Get(); live != nullptr && live->IsActiveAndEnabled() && live->IsRoot()) {
      roots.push_back(live);
    }
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->DrawOrder() < b->DrawOrder(); });
  return roots;
}

void UiSystem::UpdateLayout() const {
  for (Canvas* canvas : Canvases()) canvas->UpdateLayout();
}

std::optional<UiElement> UiSystem::ElementAt(Vector2 screenPoint) const {
  UpdateLayout();
  const std::vector<Canvas*> canvases = Canvases();
  for (const Canvas* canvas : std::views::reverse(canvases)) {
    if (!canvas->IsScreenSpaceRoot()) continue;
    const std::vector<UiElement> elements = canvas->Elements();
    for (const UiElement& element : std::views::reverse(elements)) {
      if (!element.graphic->raycastTarget || !element.blocksRaycasts) continue;
      const std::optional<Vector2> local = ToLocal(element.toWorld, screenPoint);
      if (local && element.rect.Contains(*local)) return element;
    }
  }
  return std::nullopt;
}

bool UiSystem::IsPointerOverUi() {
  const std::optional<UiElement> element = ElementAt(_app->GetPointer().Position());
  return element && element->interactable;
}

Button* UiSystem::ButtonAt(Vector2 screenPoint) const {
  const std::optional<UiElement> element = ElementAt(screenPoint);
  if (!element || !element->interactable) return nullptr;
  for (SceneObject* object = &element->graphic->GetSceneObject(); object != nullptr; object = object->Parent()) {
    for (Button* button : object->GetComponents<Button>()) {
      if (button->IsActiveAndEnabled()) return button->interactable ? button : nullptr;
    }
    if (object->GetComponent<Canvas>() != nullptr && object->GetComponent<Canvas>()->IsRoot()) break;
  }
  return nullptr;
}

void UiSystem::Press(Vector2 screenPoint) {
  if (Button* pressed = _pressed.Get()) pressed->SetPressed(false);
  _pressed = ButtonAt(screenPoint);
  if (Button* pressed = _pressed.Get()) pressed->SetPressed(true);
}

void UiSystem::Release(Vector2 screenPoint) {
  Button* pressed = _pressed.Get();
  _pressed = nullptr;
  if (pressed == nullptr) return;
  pressed->SetPressed(false);
  // A click is a press and a release on the same button, which may have been switched off meanwhile.
  if (ButtonAt(screenPoint) == pressed) pressed->Click();
}

void UiSystem::OnInput() {
  // The renderer may be made after the UI; the lists go to it from the first frame that both exist.
  if (!_submitting) {
    if (Renderer* renderer = _app->FindService<Renderer>()) {
      renderer->uiDrawing.Add(*this, [this] { Submit(); });
      _submitting = true;
    }
  }
  const Pointer& pointer = _app->GetPointer();
  if (pointer.WentDown() && pointer.WentUp()) {
    // Both in one frame: the pointer ends down when the release came first.
    if (pointer.IsDown()) {
      Release(pointer.Position());
      Press(pointer.PressPosition());
    } else {
      Press(pointer.PressPosition());
      Release(pointer.Position());
    }
  } else if (pointer.WentDown()) {
    Press(pointer.PressPosition());
  } else if (pointer.WentUp()) {
    Release(pointer.Position());
  }
}

void UiSystem::Submit() {
  Renderer* renderer = _app->FindService<Renderer>();
  // Headless, nothing is drawn: the lists would cost and show nothing.
  if (renderer == nullptr || (renderer->Surface() == nullptr && !renderer->CapturePending())) return;
  for (const UiDrawList& list : BuildDrawLists()) renderer->SubmitUi(list);
}

std::vector<UiDrawList> UiSystem::BuildDrawLists() {
  UpdateLayout();
  WorldToScreen projection;
  if (const Camera* camera = Camera::Main(*_app)) {
    // Used within this call only.
    projection = [camera](const Vector3& world) -> std::optional<Vector3> {
      Vector3 screen = camera->WorldToScreenPoint(world);
      if (!(screen.z > 0)) return std::nullopt;
      return screen;
    };
  }
  std::vector<UiDrawList> lists;
  for (Canvas* canvas : Canvases()) lists.push_back(canvas->BuildDrawList(projection ? &projection : nullptr));
  return lists;
}

bool IsPointerOverUi(Application& app) {
  UiSystem* system = app.FindService<UiSystem>();
  return system != nullptr && system->IsPointerOverUi();
}

}  // namespace Engine
