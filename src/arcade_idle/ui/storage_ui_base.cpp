/*
 * Mirrors a storage's table into rows. Each update event passes the whole table: an entry whose
 * resource already has a row rewrites its amount, and a new one gets a row made from the template.
 * An empty table only hides the panel, so its rows are there again at the next entry.
 */
#include "arcade_idle/ui/storage_ui_base.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace ArcadeIdle::Player {

namespace {

/// The whole units of amount; an amount that no int holds stops at the end of the range.
int WholeUnits(float amount) {
  constexpr float limit = static_cast<float>(std::numeric_limits<int>::max());  // 2^31, exact
  const float whole = std::floor(amount);
  // Written as a negation so that NaN also ends here and never reaches the cast. Floor rounds
  // downwards: 3.7 gives 3 and -0.5 gives -1.
  if (!(whole < limit)) return std::numeric_limits<int>::max();
  return whole < -limit ? std::numeric_limits<int>::min() : static_cast<int>(whole);
}

}  // namespace

void StorageUIBase::Describe(Engine::Type<StorageUIBase>& type) {
  type.Field("resourcesPanel", &StorageUIBase::resourcesPanel)
      .Field("resourcePanelUITemplate", &StorageUIBase::resourcePanelUITemplate)
      .Inject(&StorageUIBase::_storage);
}

void StorageUIBase::OnEnable() { WhileEnabled(_storage->OnResourceUpdated, &StorageUIBase::UpdateResources); }

void StorageUIBase::UpdateResources(const Resource::ResourceTable& resources) {
  Engine::SceneObject& panel = resourcesPanel->GetSceneObject();
  if (resources.Empty()) {
    panel.SetActive(false);
    return;
  }
  if (!panel.ActiveSelf()) panel.SetActive(true);
  for (const Resource::ResourceTable::Entry& entry : resources) {
    const int amount = WholeUnits(entry.amount);
    // A row that no longer exists leaves an empty Ref, which is skipped, so its resource gets a
    // new row.
    auto row = std::find_if(_resourcePanels.begin(), _resourcePanels.end(),
                            [&](const auto& known) { return known && known->GetResourceData() == entry.resource; });
    if (row != _resourcePanels.end()) {
      (*row)->SetAmount(amount);
      continue;
    }
    Engine::SceneObject& made = App().Instantiate(resourcePanelUITemplate->Root(), &panel);
    auto* panelUI = made.GetComponent<ResourcePanelUI>();
    if (panelUI == nullptr) throw std::runtime_error(DebugName() + ": the row template has no ResourcePanelUI");
    panelUI->Initialization(*entry.resource, amount);
    _resourcePanels.emplace_back(panelUI);
  }
}

}  // namespace ArcadeIdle::Player
