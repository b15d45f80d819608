#pragma once
/// ConfettiManager: bursts the level's confetti when the level is completed.
#include <array>
#include <string_view>
#include <utility>

#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "modules/injection/signal_bus.h"

namespace Project::Scripts::Managers {

class ConfettiManager final : public Engine::Component {
 public:
  static void Describe(Engine::Type<ConfettiManager>& type);

  /// Moments that confetti could mark; the manager itself plays on the level's completion alone.
  enum class PlayConfettiEvent { CrossedWin = 0, LevelWin = 1, Both = 2 };

  /// Played with the systems below it.
  Engine::Ref<Engine::ParticleSystem> confetti;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelComplete();

  Engine::Ref<Injection::SignalBus> _signalBus;
};

}  // namespace Project::Scripts::Managers

namespace Engine {
template <>
struct EnumNames<Project::Scripts::Managers::ConfettiManager::PlayConfettiEvent> {
  using E = Project::Scripts::Managers::ConfettiManager::PlayConfettiEvent;
  static constexpr std::array<std::pair<E, std::string_view>, 3> values{
      {{E::CrossedWin, "CrossedWin"}, {E::LevelWin, "LevelWin"}, {E::Both, "Both"}}};
};
}  // namespace Engine
