#pragma once
/// Tween: a handle to one running tween, to shape it while it is being made and to stop it later. Once the tween
/// has ended, or its system has gone, every operation does nothing and the questions answer false.
#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "modules/tween/ease.h"
#include "modules/tween/tween_options.h"

namespace Tweening {

class TweenSystem;
namespace Detail {
struct Extras;
}  // namespace Detail

class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  /// Seconds to wait before starting; the start value is read when the wait ends. Only before the tween starts.
  Tween& SetDelay(float seconds);
  /// loops is the number of plays in all (1 by default, and for 0); -1, or any negative, for endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// The end is a change from the start value. Only before the tween starts.
  Tween& SetRelative(bool relative = true);
  /// The tween adds its change each frame to whatever the value is then, so that several tweens of one value
  /// (and other code) add up. Only before the tween starts; the transform kinds only.
  Tween& SetBlendable(bool blendable = true);
  /// Counts real time, so that a time scale of 0 does not hold it.
  Tween& SetUnscaled(bool unscaled = true);
  /// The tween also ends, silently, when owner is destroyed: for callbacks that use owner.
  Tween& SetOwner(const Engine::Object& owner);

  /// When the tween starts, after its delay.
  Tween& OnStart(std::function<void()> action);
  /// Every frame the tween runs, from the one it starts in, after it has set its value.
  Tween& OnUpdate(std::function<void()> action);
  /// When each play but the last ends.
  Tween& OnStepComplete(std::function<void()> action);
  /// When the last play ends, or the tween is completed early. A tween whose target or owner is destroyed
  /// ends without it.
  Tween& OnComplete(std::function<void()> action);

  void Pause();
  void Play();
  /// Ends the tween where it is; with complete, first puts the value where the last play would end and calls
  /// OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  /// Not ended yet, paused or not.
  bool IsActive() const;
  bool IsPlaying() const;

 private:
  friend class TweenSystem;
  Tween(TweenSystem& system, std::uint32_t index, std::uint32_t generation);
  TweenSystem* System() const;
  Tween& SetCallback(std::function<void()> Detail::Extras::*callback, std::function<void()> action);

  Engine::Ref<TweenSystem> _system;
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

}  // namespace Tweening
