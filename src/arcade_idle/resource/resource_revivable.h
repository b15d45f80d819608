#pragma once
/// ResourceRevivable: a growable plant that grows back to full by itself a while after it has been used up.
#include "arcade_idle/resource/resource_growable.h"

namespace ArcadeIdle::Resource {

class ResourceRevivable : public ResourceGrowable {
 public:
  static void Describe(Engine::Type<ResourceRevivable>& type);

  /// Seconds of game time from completion to full growth.
  float reviveAfter = 2;

 protected:
  void ResourceComplete() override;
};

}  // namespace ArcadeIdle::Resource
