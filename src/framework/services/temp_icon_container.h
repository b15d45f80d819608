#pragma once
/// TempIconContainer: a placeholder icon kept for builds that have no icon of their own yet; the game never reads it.
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace Vexmoor::Lite::Build {

class TempIconContainer final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<TempIconContainer>& type) { type.Field("tempIcon", &TempIconContainer::_tempIcon); }

  Engine::Ref<Engine::Texture> TempIcon() const { return _tempIcon; }

 private:
  Engine::Ref<Engine::Texture> _tempIcon;
};

}  // namespace Vexmoor::Lite::Build
