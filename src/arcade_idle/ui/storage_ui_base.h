#pragma once
/// StorageUIBase: a panel that lists the resources of a storage, one row each with icon and amount, from the
/// storage's first change after the panel is enabled.
#include <vector>

#include "arcade_idle/resource/resource_storage_base.h"
#include "arcade_idle/resource/resource_table.h"
#include "arcade_idle/ui/resource_panel_ui.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ArcadeIdle::Player {

class StorageUIBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<StorageUIBase>& type);

  /// Holds the rows; hidden while the storage's table has no entries.
  Engine::Ref<Engine::RectTransform> resourcesPanel;
  /// A row; its root carries a ResourcePanelUI.
  Engine::Ref<Engine::Template> resourcePanelUITemplate;

  /// Rows are made in table order and never removed: a resource down to 0 keeps its row, showing 0.
  void UpdateResources(const Resource::ResourceTable& resources);
  /// One for each resource seen so far, in the order they were made.
  const std::vector<Engine::Ref<ResourcePanelUI>>& ResourcePanels() const { return _resourcePanels; }

 protected:
  void OnEnable() override;

  Engine::Ref<Resource::ResourceStorageBase> _storage;

 private:
  std::vector<Engine::Ref<ResourcePanelUI>> _resourcePanels;
};

}  // namespace ArcadeIdle::Player
