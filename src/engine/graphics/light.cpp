/*
 * Registers a light with the renderer while it is enabled, and only then.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"

namespace Engine {

void Light::OnEnable() { App().Service<Renderer>().Add(*this); }
void Light::OnDisable() { App().Service<Renderer>().Remove(*this); }

}  // namespace Engine
