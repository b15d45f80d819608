#pragma once
/// TweenSystem: the one service that runs every tween of an application, in the frame's Tweens stage, on scaled
/// game time unless a tween asks for real time.
///
/// A tween starts in the first Tweens stage after it is made, or after its delay: it reads its start value then,
/// and has run no time yet. Each later frame advances it by that frame's time. A tween ends silently once its
/// target or owner is destroyed. Running tweens are plain records in one pool; a frame in which no tween is made
/// allocates nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "modules/tween/tween.h"
#include "modules/tween/tween_slot.h"

namespace Engine {
class Application;
}

namespace Tweening {

class TweenSystem final : public Engine::Object {
 public:
  explicit TweenSystem(Engine::Application& app);
  ~TweenSystem() override;

  /// Starts what request describes; the makers in tweens.h fill it.
  Tween Add(Detail::TweenRequest request);

  /// Ends every tween whose target is target (exactly that object, not its components or children); with
  /// complete, each first lands on its end and calls OnComplete. Tweens made meanwhile by those callbacks are left
  /// alone. Returns how many ended.
  int Kill(const Engine::Object& target, bool complete = false);
  int KillAll(bool complete = false);

  /// Tweens not ended yet.
  std::size_t Count() const { return _live; }

  std::string DebugName() const override { return "TweenSystem"; }

 private:
  friend class Tween;
  using Slot = Detail::Slot;

  void Advance(float scaledSeconds, float unscaledSeconds);
  void Step(std::uint32_t index, float seconds);
  bool Begin(std::uint32_t index);
  void Run(std::uint32_t index);
  bool Apply(std::uint32_t index, float progress);
  void NextLoop(Slot& slot);
  bool Alive(const Slot& slot) const;

  void KillSlot(std::uint32_t index, bool complete);
  void CompleteNow(std::uint32_t index);
  void Finish(std::uint32_t index);
  void EndSilently(std::uint32_t index);
  void ReleaseIfIdle(std::uint32_t index);
  void Release(std::uint32_t index);

  std::uint32_t AcquireSlot();
  Detail::Extras& ExtrasOf(std::uint32_t index);
  /// The live slot that a handle names, or nullptr.
  Slot* Find(std::uint32_t index, std::uint32_t generation);
  const Slot* Find(std::uint32_t index, std::uint32_t generation) const;

  /// Runs one of the tween's callbacks; one that throws is logged and ends the tween.
  void Call(std::uint32_t index, std::function<void()> Detail::Extras::*callback);
  /// Runs action at a callback's edge: what it throws is logged with the target's name. False when it threw.
  template <typename F>
  bool Guarded(std::uint32_t index, F&& action);

  Engine::Application* _app;
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _free;
  std::vector<std::unique_ptr<Detail::Extras>> _extras;
  std::vector<std::int32_t> _freeExtras;
  /// Tweens made during Advance, started at its end (index and generation).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> _born;
  std::uint64_t _nextSerial = 1;
  std::size_t _live = 0;
  std::size_t _dead = 0;  ///< Ended, and not yet reused.
  bool _advancing = false;
  int _callbackDepth = 0;
};

}  // namespace Tweening
