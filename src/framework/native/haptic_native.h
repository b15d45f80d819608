#pragma once
/// IHapticNative: a back end that plays short vibrations of a few fixed kinds, and the kinds it knows.

namespace Vexmoor::Native {

enum class HapticNotificationType { Success = 0, Warning = 1, Error = 2 };
enum class HapticImpactType { Light = 0, Medium = 1, Heavy = 2 };

class IHapticNative {
 public:
  virtual ~IHapticNative() = default;
  virtual bool HapticSupported() const = 0;
  virtual void HapticSelection() = 0;
  virtual void HapticNotification(HapticNotificationType type) = 0;
  virtual void HapticImpact(HapticImpactType type) = 0;
  virtual void HapticCancel() = 0;
};

}  // namespace Vexmoor::Native
