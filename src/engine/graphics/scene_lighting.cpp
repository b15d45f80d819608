/*
 * Assigns the whole lighting block on enable, so the SceneLighting enabled last wins.
 */
#include "engine/graphics/scene_lighting.h"

#include "engine/scene/application.h"

namespace Engine {

void SceneLighting::OnEnable() { App().Service<RenderSettings>().lighting = lighting; }

}  // namespace Engine
