/*
 * Tints the target graphic from the button's state in each late frame, and runs a click in three
 * steps: the calls from content, then onClick, then the UiSystem's onButtonClicked. SetPressed
 * only stores the flag, so the colour follows at the next OnLateFrame.
 */
#include "engine/ui/button.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/graphics/color_field.h"
#include "engine/scene/application.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
  type.Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("calls", &Button::calls)
      .Action("Click", &Button::Click);
}

Graphic* Button::Target() const {
  if (Graphic* graphic = targetGraphic.Get()) return graphic;
  return GetComponent<Graphic>();
}

void Button::SetPressed(bool pressed) { _pressed = pressed; }

void Button::OnLateFrame() {
  // The tint follows the state, whoever changed it this frame.
  if (Graphic* graphic = Target()) {
    graphic->SetTint(!interactable ? disabledColor : _pressed ? pressedColor : normalColor);
  }
}

// Clearing the flag keeps a button disabled while held from coming back pressed.
void Button::OnDisable() {
  _pressed = false;
  if (Graphic* graphic = Target()) graphic->SetTint(interactable ? normalColor : disabledColor);
}

void Button::Click() {
  const std::string name = GetSceneObject().DebugName();
  for (const ButtonCall& call : calls) call.Run(name);
  // A std::exception from a listener ends here in the log, so onButtonClicked is still raised
  // after it.
  try {
    onClick.Raise();
  } catch (const std::exception& error) {
    Log::Exception("{}: {}", DebugName(), error.what());
  }
  App().Service<UiSystem>().onButtonClicked.Raise(*this);
}

}  // namespace Engine
