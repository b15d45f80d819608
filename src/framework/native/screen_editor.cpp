/*
 * Takes both measures from the screen size that the application's pointer reports at the call,
 * cast to int.
 */
#include "framework/native/screen_editor.h"

#include "engine/scene/application.h"

namespace Vexmoor::Native {

int ScreenEditor::GetScreenWidth() const { return static_cast<int>(_app->GetPointer().ScreenSize().x); }

int ScreenEditor::GetScreenHeight() const { return static_cast<int>(_app->GetPointer().ScreenSize().y); }

}  // namespace Vexmoor::Native
