#pragma once
/// Star: a star of the end-of-level row: an empty star with a fill over it that runs from empty to full with a
/// punch of its scale.
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "shell/score/i_star.h"

namespace Ostwick {

class Star final : public Engine::Component, public IStar {
 public:
  static void Describe(Engine::Type<Star>& type);

  /// The empty star, drawn under the fill.
  Engine::Ref<Engine::UiImage> starGap;
  /// A filled image: its fill amount is how full the star is.
  Engine::Ref<Engine::UiImage> starFill;

  void FillStar(float timeToFill, std::function<void()> completeEvent) override;

 private:
  void OnStart() override;
};

}  // namespace Ostwick
