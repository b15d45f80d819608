/*
 * Registers color and raycastTarget as content fields; the tint is not among them.
 */
#include "engine/ui/graphic.h"

#include "engine/graphics/color_field.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Engine
