/*
 * Ties each graphics component and asset class to the name content uses for it, in whichever
 * TypeRegistry the caller passes; the strings are part of the content format, so changing one
 * breaks content that already uses it.
 */
#include "engine/graphics/register_types.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/graphics/sprite_renderer.h"

namespace Engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Register<Camera>("Camera");
  types.Register<Light>("Light");
  types.Register<Material>("Material");
  types.Register<MeshFilter>("MeshFilter");
  types.Register<MeshRenderer>("MeshRenderer");
  types.Register<SpriteRenderer>("SpriteRenderer");
  types.Register<ParticleSystem>("ParticleSystem");
  types.Register<SceneLighting>("SceneLighting");
}

}  // namespace Engine
