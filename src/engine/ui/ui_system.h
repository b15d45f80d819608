#pragma once
/// UiSystem: the application's UI as a whole. It knows every canvas, gives presses of the pointer to buttons, says
/// whether the pointer is over the UI, and each frame that the renderer draws hands it the canvases' triangles.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/ui_draw.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Application;
class Button;

class UiSystem final : public Object {
 public:
  explicit UiSystem(Application& app);
  ~UiSystem() override;

  /// Canvases enable and disable themselves here.
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  /// Enabled root canvases in drawing order (Canvas::DrawOrder), equal ones in the order they were enabled.
  std::vector<Canvas*> Canvases() const;

  void UpdateLayout() const;
  /// Whether an element that takes the pointer lies under it now: a raycast target that its groups let block the
  /// pointer and leave interactable, on a screen-space canvas. World-space canvases never count.
  bool IsPointerOverUi();
  /// The topmost element of a screen-space canvas that blocks the pointer at a screen point (pixels), if any.
  std::optional<UiElement> ElementAt(Vector2 screenPoint) const;

  /// Every enabled root canvas's triangles, in drawing order. World-space canvases are seen through the main
  /// camera, and left out while there is none.
  std::vector<UiDrawList> BuildDrawLists();

  /// Raised for every click of any button, after its own actions.
  Event<Button&> onButtonClicked;

  std::string DebugName() const override { return "UiSystem"; }

 private:
  void OnInput();
  /// Hands the renderer this frame's lists, when it is going to draw a frame at all.
  void Submit();
  void Press(Vector2 screenPoint);
  void Release(Vector2 screenPoint);
  Button* ButtonAt(Vector2 screenPoint) const;

  Application* _app;
  std::vector<Ref<Canvas>> _canvases;
  Ref<Button> _pressed;
  bool _submitting = false;
};

/// UiSystem::IsPointerOverUi of the application, false when it has no UI.
bool IsPointerOverUi(Application& app);

}  // namespace Engine
