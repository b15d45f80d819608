#pragma once
/// ResourcePanelUI: one row of a storage panel: a resource's icon and its amount in the short number form.
#include "arcade_idle/resource/resource_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace ArcadeIdle::Player {

class ResourcePanelUI : public Engine::Component {
 public:
  static void Describe(Engine::Type<ResourcePanelUI>& type);

  Engine::Ref<Engine::UiImage> previewImg;
  Engine::Ref<Engine::Text> amountText;

  /// Shows the resource's preview sprite and the amount.
  void Initialization(Resource::ResourceData& resourceData, int amount);
  const Engine::Ref<Resource::ResourceData>& GetResourceData() const { return _resourceData; }
  int Amount() const { return _amount; }
  /// Writes the amount to the text: plain digits below 1000, else K, M or B with one decimal.
  void SetAmount(int amount);
  void UpdateResource(int toAmount) { SetAmount(toAmount); }

 private:
  Engine::Ref<Resource::ResourceData> _resourceData;
  int _amount = 0;
};

}  // namespace ArcadeIdle::Player
