/*
 * Passes every play request to a haptic manager of its own, which starts from the saved choice. A
 * toggle changes that manager first and then stores the state it reports.
 */
#include "shell/haptics/haptics_manager.h"

namespace Ostwick {

using Vexmoor::Lite::Utils::ISaveSystem;
using Vexmoor::Lite::Utils::SaveMode;

HapticsManager::HapticsManager(ISaveSystem& saveSystem)
    : _saveSystem(&saveSystem),
      _hapticManager(std::make_unique<Vexmoor::Native::HapticManager>(saveSystem.GetValue<bool>(hapticsOnKey, true))) {}

// Dereferences the resolved store at once, so ISaveSystem must be bound before this is made.
HapticsManager::HapticsManager(Injection::Resolver& resolver) : HapticsManager(*resolver.Get<ISaveSystem>()) {}

HapticsManager::~HapticsManager() = default;

void HapticsManager::ToggleHaptics() {
  _hapticManager->ToggleHaptic();
  // Reads the state back instead of negating a copy, so the stored value matches the manager's.
  _saveSystem->SetValue<bool>(hapticsOnKey, _hapticManager->HapticEnabled(), SaveMode::Force);
}

void HapticsManager::PlayHapticNotification(Vexmoor::Native::HapticNotificationType type) {
  _hapticManager->HapticNotification(type);
}

void HapticsManager::PlayHapticSelection() { _hapticManager->HapticSelection(); }

void HapticsManager::PlayHapticImpact(Vexmoor::Native::HapticImpactType type) { _hapticManager->HapticImpact(type); }

}  // namespace Ostwick
