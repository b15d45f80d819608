#pragma once
/// Button: takes a press of the pointer and calls its actions when the pointer is let go over it again. Its target
/// graphic shows whether it is pressed or can be pressed at all.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button_call.h"

namespace Engine {

class Graphic;

class Button : public Component {
 public:
  static void Describe(Type<Button>& type);

  bool interactable = true;
  /// The graphic tinted by the button's state; the first graphic of its object when content names none.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Run in order on each click, before onClick.
  std::vector<ButtonCall> calls;

  /// Raised on each click, after the calls.
  Event<> onClick;

  /// Held down by the pointer now.
  bool IsPressed() const { return _pressed; }
  /// Runs the calls and onClick, as a click does.
  void Click();

  /// The pointer went down on it, or up after that.
  void SetPressed(bool pressed);

 private:
  Graphic* Target() const;
  void OnLateFrame() override;
  void OnDisable() override;

  bool _pressed = false;
};

}  // namespace Engine
