#pragma once
/// Demo_ResourceVisualizer: shows the resource of a player's last update as one row below itself.
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "runner/resources/player_resource_base.h"

namespace Ostwick::Runner {

class ResourceUI;

class Demo_ResourceVisualizer final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Demo_ResourceVisualizer>& type);

  /// A row whose root carries a ResourceUI.
  Engine::Ref<Engine::Template> resourceUITemplate;
  Engine::Ref<PlayerResourceBase> playerResource;

  /// The rows shown: at most one, the last update's.
  const std::vector<Engine::Ref<ResourceUI>>& AddedResourceUIs() const { return _addedResourceUIs; }

 private:
  void OnEnable() override;
  void OnResourceUpdate(const Runner::ResourceData& data, const ResourceEntity& entity);

  std::vector<Engine::Ref<ResourceUI>> _addedResourceUIs;
};

}  // namespace Ostwick::Runner
