#pragma once
/// The two kinds of installer: each binds what it sets up into the container of the context that lists it.
#include "engine/scene/scene_object.h"  // before assets.h, whose Template needs SceneObject complete
//
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace Injection {

class Container;

/// An installer stored as a data asset; the project's installers and a scene's first ones are of this kind.
class AssetInstaller : public Engine::Asset {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

/// An installer placed in a scene as a component; it runs after the scene's asset installers.
class ComponentInstaller : public Engine::Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Injection
