#pragma once
/// Ostwick::HapticsManager: the game's one way to vibrate. It keeps its own haptic manager, made with the player's
/// saved choice, and can flip that choice and save it at once. One for the whole run.
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/native/haptic_manager.h"
#include "framework/save/save_system.h"
#include "modules/injection/resolver.h"

namespace Ostwick {

class HapticsManager final : public Engine::Object {
 public:
  /// The save store key of the choice; absent means on.
  static constexpr std::string_view hapticsOnKey = "Settings:HapticsOn";

  /// Reads the saved choice now; what is stored later by anything else is not seen.
  explicit HapticsManager(Vexmoor::Lite::Utils::ISaveSystem& saveSystem);
  /// The container's way: the save store is its binding of ISaveSystem.
  explicit HapticsManager(Injection::Resolver& resolver);
  ~HapticsManager() override;

  bool HapticEnabled() const { return _hapticManager->HapticEnabled(); }
  bool HapticSupported() const { return _hapticManager->HapticSupported(); }
  /// Flips the choice and writes it to the save file at once.
  void ToggleHaptics();

  // Dropped while haptics are off or the device has none.
  void PlayHapticNotification(Vexmoor::Native::HapticNotificationType type);
  void PlayHapticSelection();
  void PlayHapticImpact(Vexmoor::Native::HapticImpactType type);

 private:
  Engine::Ref<Vexmoor::Lite::Utils::ISaveSystem> _saveSystem;
  std::unique_ptr<Vexmoor::Native::HapticManager> _hapticManager;
};

}  // namespace Ostwick
