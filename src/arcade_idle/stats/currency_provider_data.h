#pragma once
/// CurrencyProviderData: a data asset naming a currency and its sprite, handed out by its currency provider.
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"

namespace ArcadeIdle::CurrencyProvider {

class CurrencyProviderData final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<CurrencyProviderData>& type) {
    type.Field("id", &CurrencyProviderData::id).Field("currencySprite", &CurrencyProviderData::currencySprite);
  }

  int id = 0;
  Engine::Ref<Engine::Texture> currencySprite;
};

}  // namespace ArcadeIdle::CurrencyProvider
