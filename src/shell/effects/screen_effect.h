#pragma once
/// ScreenEffect: what the screen image effects share. Each sits on a camera and, after the camera has drawn, draws
/// its image again through a material of the effect's shader, with the effect's values set on it each frame.
#include <memory>

#include "engine/graphics/image_effect.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"

class ScreenEffect : public Engine::ImageEffect {
 public:
  /// The effect's shader; without one the image passes through unchanged.
  Engine::Ref<Engine::Shader> curShader;

  /// The effect's own material, made from curShader on first use and destroyed when the effect is disabled.
  Engine::Material& ScreenMat();

  void OnRenderImage(const Engine::RenderImage& source, const Engine::RenderImage& destination) override;

  /// Switches the effect on or off, for a button.
  void Toggle() { SetEnabled(!Enabled()); }

 protected:
  /// The shader field and the toggle, which every effect's description starts with.
  template <typename Effect>
  static void DescribeEffect(Engine::Type<Effect>& type) {
    type.template Field<Engine::Ref<Engine::Shader>>("curShader", &Effect::curShader)
        .Action("Toggle", static_cast<void (Effect::*)()>(&Effect::Toggle));
  }

  /// Sets the effect's values on its material, in their order.
  virtual void SetShaderProperties(Engine::Material& material) const = 0;

  /// Without a shader, or with one the device cannot draw, the effect switches itself off.
  void OnStart() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Engine::Material> _screenMat;
};
