#pragma once
/// IMbpSetter: gives one renderer its own shader values through a property block, leaving the shared material as it
/// is.
namespace Ostwick {

class IMbpSetter {
 public:
  virtual ~IMbpSetter() = default;
  /// Writes the setter's values into the renderer's block of its material slot.
  virtual void SetPropertyBlock() = 0;
  /// Starts the setter's values from the material's own, while authoring.
  virtual void GetPropertiesFromShader() = 0;
};

}  // namespace Ostwick
