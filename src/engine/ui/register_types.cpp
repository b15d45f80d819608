/*
 * Ties each UI component class to its registered name, which differs from the class name only for
 * UiImage. The abstract LayoutGroup has no entry; RowLayout and ColumnLayout name it as their base
 * in Describe.
 */
#include "engine/ui/register_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& types) {
  types.Register<Canvas>("Canvas");
  types.Register<RectTransform>("RectTransform");
  types.Register<CanvasGroup>("CanvasGroup");
  types.Register<UiImage>("Image");
  types.Register<RawImage>("RawImage");
  types.Register<Text>("Text");
  types.Register<Button>("Button");
  types.Register<RowLayout>("RowLayout");
  types.Register<ColumnLayout>("ColumnLayout");
}

}  // namespace Engine
