#pragma once
/// The UI's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Engine {

/// Registers Canvas, RectTransform, CanvasGroup, Image (UiImage), RawImage, Text, Button, RowLayout and ColumnLayout.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace Engine
