// The resource row and the demo that shows it.
#include "runner/resources/resource_ui.h"

#include "engine/core/text.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "runner/resources/demo_resource_visualizer.h"

namespace Ostwick::Runner {

void ResourceUI::LoadUI(const Runner::ResourceData& data, const ResourceEntity& entity) const {
  image->sprite = data.Preview();
  value->text = Engine::FormatFloat(entity.Value());
}

void Demo_ResourceVisualizer::Describe(Engine::Type<Demo_ResourceVisualizer>& type) {
  type.Field("resourceUITemplate", &Demo_ResourceVisualizer::resourceUITemplate)
      .Field("playerResource", &Demo_ResourceVisualizer::playerResource);
}

void Demo_ResourceVisualizer::OnEnable() {
  if (playerResource) WhileEnabled(playerResource->OnResourceUpdated, &Demo_ResourceVisualizer::OnResourceUpdate);
}

void Demo_ResourceVisualizer::OnResourceUpdate(const Runner::ResourceData& data, const ResourceEntity& entity) {
  for (const auto& row : _addedResourceUIs) {
    if (!row) continue;
    // Hidden now, so that the old row is not drawn under the new one until it goes at the end of the frame.
    row->GetSceneObject().SetActive(false);
    App().Destroy(row->GetSceneObject());
  }
  _addedResourceUIs.clear();
  Engine::SceneObject& copy = App().Instantiate(resourceUITemplate->Root(), &GetSceneObject());
  auto* row = copy.GetComponent<ResourceUI>();
  if (row == nullptr) return;
  row->LoadUI(data, entity);
  _addedResourceUIs.emplace_back(row);
}

}  // namespace Ostwick::Runner
