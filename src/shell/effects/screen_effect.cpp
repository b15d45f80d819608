#include "shell/effects/screen_effect.h"

Engine::Material& ScreenEffect::ScreenMat() {
  if (!_screenMat) _screenMat = std::make_unique<Engine::Material>(curShader);
  return *_screenMat;
}

void ScreenEffect::OnStart() {
  if (!curShader || !curShader->IsSupported()) SetEnabled(false);
}

void ScreenEffect::OnRenderImage(const Engine::RenderImage& source, const Engine::RenderImage& destination) {
  if (!curShader) {
    Blit(source, destination);
    return;
  }
  Engine::Material& material = ScreenMat();
  SetShaderProperties(material);
  // A shader the device fails to compile is drawn as a plain copy, and the effect then stays off.
  Blit(source, destination, &material);
  if (!curShader->IsSupported()) SetEnabled(false);
}

void ScreenEffect::OnDisable() { _screenMat.reset(); }
