/*
 * Asks the screen manager for the one measure that the field selects and writes it with its label,
 * once at start.
 */
#include "framework/samples/show_screen_attribute.h"

#include <string>

namespace Vexmoor::Native::Samples {

void ShowScreenAttribute::OnStart() {
  // A value outside the three enumerators matches no case and leaves the text unchanged.
  switch (screenAttribute) {
    case ScreenAttribute::Height:
      screenAttributeText->text = "Screen Height: " + std::to_string(_screenManager->GetScreenHeight());
      break;
    case ScreenAttribute::Width:
      screenAttributeText->text = "Screen Width: " + std::to_string(_screenManager->GetScreenWidth());
      break;
    case ScreenAttribute::ScaleFactor:
      screenAttributeText->text = "Screen Scale Factor: " + std::to_string(_screenManager->GetScreenScaleFactor());
      break;
  }
}

}  // namespace Vexmoor::Native::Samples
