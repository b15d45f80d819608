#pragma once
/// PlayerResource_SingleResource: one running value that every gain adds to and every drop takes from, whatever
/// the kind; it may go below zero.
#include "runner/resources/player_resource_base.h"

namespace Ostwick::Runner {

class PlayerResource_SingleResource final : public PlayerResourceBase {
 public:
  static void Describe(Engine::Type<PlayerResource_SingleResource>& type) { type.Base<PlayerResourceBase>(); }

  float CurrentValue() const { return _currentValueFloat; }
  /// Rounded up.
  int CurrentValueInt() const;

  void GainResource(const ResourceGain& gain) override;
  using PlayerResourceBase::DropResource;
  void DropResource(const ResourceDrop& drop, float amount) override;

 private:
  void Raise(const Engine::Ref<Runner::ResourceData>& data);

  float _currentValueFloat = 0;
};

}  // namespace Ostwick::Runner
