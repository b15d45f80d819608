#pragma once
/// CurrencyProviderBase: a component that prices levels in one currency, tells whether they are affordable and pays
/// for them.
#include <functional>
#include <string>

#include "arcade_idle/stats/currency_provider_data.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace ArcadeIdle::CurrencyProvider {

class CurrencyProviderBase : public Engine::Component {
 public:
  static void Describe(Engine::Type<CurrencyProviderBase>&) {}

  /// Raised when the amount of the currency may have changed.
  Engine::Event<> onCurrencyChange;

  virtual const Engine::Ref<CurrencyProviderData>& GetCurrencyProvider() const = 0;
  virtual const Engine::Ref<Engine::Texture>& GetCostSprite() const = 0;
  /// The price of level as shown to the player.
  virtual std::string GetCostString(int level) const = 0;
  virtual bool CanBuy(int level) const = 0;
  /// Pays the price of level and then calls onComplete, when given.
  virtual void Buy(int level, std::function<void()> onComplete) = 0;
};

}  // namespace ArcadeIdle::CurrencyProvider
