/*
 * Runs tweens from a pool of reused slots, with one Advance for each Tweens stage. Add fills a
 * slot without starting it; Step then waits out the delay, Begin reads the start value and works
 * out the end, Run moves the play on, and Apply writes the value. An ended tween goes from Live to
 * Dead, and Release frees its slot once no pass or callback can still be using it. Callbacks may
 * make tweens and so move _slots in memory, which is why a slot is fetched again by index after
 * one has run.
 */
#include "modules/tween/tween_system.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"
#include "modules/tween/motion_shapes.h"
#include "modules/tween/slot_values.h"

namespace Tweening {

using Detail::Extras;
using Detail::Kind;
using Detail::Mix;
using Detail::PlaceRotation;
using Detail::PlaceVector;
using Detail::ReadRotation;
using Detail::ReadVector;
using Detail::RotationAt;
using Detail::State;
using Detail::WriteVector;
using Engine::Quaternion;
using Engine::Vector3;
namespace Math = Engine::Math;

namespace {

/// Seconds by which summed frame times may fall short of a duration through float rounding; frames are far
/// longer, so a tween never ends a frame early because of it.
constexpr float EndTolerance = 1e-5f;

/// Slots ahead of the one being run whose targets are fetched early.
constexpr std::uint32_t PrefetchAhead = 8;

/// Counts one more finished play, and turns a yoyo round.
void EndPlay(Detail::Slot& slot) {
  // With Yoyo, one finished play makes the next run backward, and two make it run forward again.
  ++slot.loopsDone;
  slot.backward = slot.loopType == LoopType::Yoyo && slot.loopsDone % 2 == 1;
}

}  // namespace

TweenSystem::TweenSystem(Engine::Application& app) : _app(&app) {
  _slots.reserve(64);
  _free.reserve(64);
  // Both times are passed on, because each slot picks its own by its unscaled flag.
  app.AtStage(Engine::Stage::Tweens, *this, [this] {
    const Engine::Time& time = _app->GetTime();
    Advance(time.DeltaTime(), time.UnscaledDeltaTime());
  });
}

TweenSystem::~TweenSystem() = default;

// Only records the request, so setters chained on the returned handle can still change it. The
// slot reference holds throughout, since ExtrasOf may grow _extras but not _slots.
Tween TweenSystem::Add(Detail::TweenRequest request) {
  const std::uint32_t index = AcquireSlot();
  Slot& slot = _slots[index];
  slot.state = State::Live;
  slot.kind = request.kind;
  slot.ease = request.ease;
  slot.rotateMode = request.rotateMode;
  slot.axis = request.axis;
  slot.local = request.local;
  slot.fresh = true;
  slot.quaternionEnd = request.quaternionEnd;
  slot.serial = _nextSerial++;
  slot.count = request.count;
  slot.power = request.power;
  // Negative and NaN durations become 0, which Run treats as a play that is over at once.
  slot.duration = request.duration > 0 ? request.duration : 0;
  slot.transform = request.transform;
  slot.target = std::move(request.target);
  slot.anchor = slot.target ? slot.target->GetAnchor() : nullptr;
  slot.given = request.end;
  slot.endRotation = request.endRotation;
  if (request.kind == Kind::Value || request.kind == Kind::Path) {
    Extras& extras = ExtrasOf(index);
    extras.getter = std::move(request.getter);
    extras.setter = std::move(request.setter);
    extras.points = std::move(request.points);
    extras.subdivisions = request.count;
    if (request.kind == Kind::Path) extras.path.Reserve(extras.points.size(), request.count);
  }
  ++_live;
  const std::uint32_t generation = slot.generation;
  // A slot taken during a pass may lie before or after the index being run. The loop in Advance
  // skips waiting slots, and _born starts them all after it, so the position makes no difference.
  if (_advancing) {
    slot.waiting = true;
    _born.emplace_back(index, generation);
  }
  return Tween(*this, index, generation);
}

int TweenSystem::Kill(const Engine::Object& target, bool complete) {
  // Completing a tween may call back into code that makes new ones for the same target, perhaps in
  // slots still ahead. Their serials start at before, so the loop passes them by.
  const std::uint64_t before = _nextSerial;
  int killed = 0;
  for (std::uint32_t index = 0; index < _slots.size(); ++index) {
    const Slot& slot = _slots[index];
    if (slot.state != State::Live || slot.serial >= before || slot.target.Get() != &target) continue;
    KillSlot(index, complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  // The same limit as in Kill: with before at 7, only tweens with serials under 7 end.
  const std::uint64_t before = _nextSerial;
  int killed = 0;
  for (std::uint32_t index = 0; index < _slots.size(); ++index) {
    const Slot& slot = _slots[index];
    if (slot.state != State::Live || slot.serial >= before) continue;
    KillSlot(index, complete);
    ++killed;
  }
  return killed;
}

void TweenSystem::Advance(float scaledSeconds, float unscaledSeconds) {
  // Dead slots count as work too, since a pass frees those that ended inside a callback.
  if (_live == 0 && _dead == 0) return;
  _advancing = true;
  for (std::uint32_t index = 0; index < _slots.size(); ++index) {
    if (index + PrefetchAhead < _slots.size()) {
      // Targets lie all over the heap; asking for them early hides most of the wait.
      const Slot& ahead = _slots[index + PrefetchAhead];
      __builtin_prefetch(ahead.anchor);
      __builtin_prefetch(ahead.transform);
    }
    Slot& slot = _slots[index];
    if (slot.state != State::Live) {
      if (slot.state == State::Dead) Release(index);
      continue;
    }
    if (slot.waiting) continue;
    const float seconds = slot.unscaled ? unscaledSeconds : scaledSeconds;
    // Most tweens in most frames: under way, no callbacks, the whole value set outright.
    if (slot.started && !slot.paused && slot.extras < 0 && !slot.blendable && slot.axis == Detail::AllAxes &&
        (slot.kind == Kind::Position || slot.kind == Kind::Scale) && slot.anchor != nullptr &&
        slot.anchor->target != nullptr) {
      // Stored only while the play goes on. At its end the slot is left as it was and Step adds
      // the same seconds itself. A duration of 0 fails the test below, so the division never meets
      // it.
      const float elapsed = slot.elapsed + seconds;
      if (elapsed < slot.duration - EndTolerance) {
        slot.elapsed = elapsed;
        const float t = elapsed / slot.duration;
        WriteVector(slot, Mix(slot.start, slot.end, Evaluate(slot.ease, slot.backward ? 1 - t : t)));
        continue;
      }
    }
    Step(index, seconds);
  }
  // Tweens made by callbacks above start now, wherever their slots lie; their own callbacks may make more.
  // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list grows meanwhile
  for (std::size_t born = 0; born < _born.size(); ++born) {
    const auto [index, generation] = _born[born];
    // Null if a callback killed the tween after it was made.
    if (Slot* slot = Find(index, generation)) {
      slot->waiting = false;
      // No time is charged, but a tween without a delay begins and sets its first value in this
      // same frame.
      Step(index, 0);
    }
  }
  _born.clear();
  _advancing = false;
}

void TweenSystem::Step(std::uint32_t index, float seconds) {
  Slot* slot = &_slots[index];
  if (slot->paused) return;
  if (!Alive(*slot)) {
    EndSilently(index);
    return;
  }
  // A tween made earlier in the frame would otherwise be charged the whole frame, including time
  // before it existed.
  if (slot->fresh) {
    slot->fresh = false;
    seconds = 0;
  }
  if (!slot->started) {
    if (slot->delay > 0) {
      slot->delay -= seconds;
      if (slot->delay > EndTolerance) return;
      // The part of the frame beyond the delay goes to the play. A delay of 0.05 with frames of
      // 0.02 goes to 0.03, 0.01 and -0.01, so the play starts 0.01 seconds in.
      seconds = slot->delay < 0 ? -slot->delay : 0;
      slot->delay = 0;
    }
    if (!Begin(index)) return;
    // OnStart may have made tweens and moved _slots, which leaves the old pointer dangling.
    slot = &_slots[index];
    if (slot->state != State::Live) return;
  }
  slot->elapsed += seconds;
  Run(index);
}

// Runs once for each tween, when its delay is over or when it is completed early. False means that
// the tween ended on the way, through a failed getter or in OnStart, and the caller must stop.
bool TweenSystem::Begin(std::uint32_t index) {
  Slot& slot = _slots[index];
  slot.started = true;
  slot.elapsed = 0;
  switch (slot.kind) {
    case Kind::Position:
    case Kind::Scale:
    case Kind::Jump:
      slot.start = ReadVector(slot);
      if (slot.axis == Detail::AllAxes) {
        slot.end = slot.relative ? slot.start + slot.given : slot.given;
      } else {
        // The other axes only copy the start, as PlaceVector uses the chosen one alone.
        slot.end = slot.start;
        slot.end[slot.axis] = slot.relative ? slot.start[slot.axis] + slot.given[slot.axis] : slot.given[slot.axis];
      }
      break;
    case Kind::PunchPosition:
    case Kind::PunchScale: slot.start = ReadVector(slot); break;
    case Kind::Rotation:
      slot.startRotation = ReadRotation(slot);
      if (slot.quaternionEnd) {
        if (slot.relative) slot.endRotation = slot.startRotation * slot.endRotation;
      } else if (slot.rotateMode == RotateMode::Shortest || slot.rotateMode == RotateMode::Beyond360) {
        slot.start = Math::EulerAngles(slot.startRotation);
        slot.end = slot.relative ? slot.start + slot.given : slot.given;
        // Shortest turns by endRotation and Beyond360 by the angles in end, so both are filled in.
        slot.endRotation = Math::Euler(slot.end);
      } else {
        slot.end = slot.given;  // a turn to add, whether relative or not
      }
      break;
    case Kind::PunchRotation: slot.startRotation = ReadRotation(slot); break;
    case Kind::Path: {
      Extras& extras = *_extras[static_cast<std::size_t>(slot.extras)];
      // Built here rather than in Add, so that the path leaves from where the target is after the
      // delay.
      extras.path.Build(slot.transform->Position(), extras.points, extras.subdivisions);
      slot.start = Vector3(0);
      break;
    }
    case Kind::Value: {
      Extras& extras = *_extras[static_cast<std::size_t>(slot.extras)];
      float start = 0;
      // The getter is foreign code that may throw or make tweens, so the slot is looked up again
      // after it.
      if (!Guarded(index, [&] { start = extras.getter(); })) {
        EndSilently(index);
        return false;
      }
      Slot& again = _slots[index];
      // A value tween uses x alone; y and z stay 0, which lets NextLoop treat it like a position.
      again.start.x = start;
      again.end.x = again.relative ? start + again.given.x : again.given.x;
      break;
    }
  }
  Slot& started = _slots[index];
  // The first blended change is measured from here, so a blendable tween adds only its own
  // movement and not the start value.
  started.previous = started.start;
  started.previousRotation = started.startRotation;
  Call(index, &Extras::onStart);
  return _slots[index].state == State::Live;
}

// Each round settles one play, so a long frame can finish several. With a duration of 1 and
// elapsed at 2.3, two plays end in full with their callbacks, and the third stands at 0.3.
void TweenSystem::Run(std::uint32_t index) {
  for (;;) {
    Slot& slot = _slots[index];
    if (slot.elapsed < slot.duration - EndTolerance) {
      const float t = slot.elapsed / slot.duration;
      if (!Apply(index, Evaluate(slot.ease, slot.backward ? 1 - t : t))) return;
      Call(index, &Extras::onUpdate);
      return;
    }
    // This play has ended.
    const float endProgress = slot.backward ? 0.0f : 1.0f;
    // Turns a yoyo round at once, so endProgress has to be taken before it. In the other order
    // each yoyo play would end on the wrong side.
    EndPlay(slot);
    const bool last = slot.loops >= 0 && slot.loopsDone >= slot.loops;
    if (!Apply(index, endProgress)) return;
    Call(index, &Extras::onUpdate);
    // OnUpdate may have killed the tween or thrown, and then neither OnComplete nor another loop
    // may follow.
    if (_slots[index].state != State::Live) return;
    if (last) {
      Finish(index);
      return;
    }
    Call(index, &Extras::onStepComplete);
    Slot& looping = _slots[index];
    if (looping.state != State::Live) return;
    looping.elapsed = looping.duration > 0 ? looping.elapsed - looping.duration : 0;
    // A play may end up to EndTolerance short of its duration, which would leave a slightly
    // negative time.
    if (looping.elapsed < 0) looping.elapsed = 0;
    NextLoop(looping);
    if (looping.duration <= 0) return;  // an endless loop of no length plays once a frame
  }
}

// False only when a setter threw; the tween has then been ended, and the caller must leave the
// slot alone.
bool TweenSystem::Apply(std::uint32_t index, float p) {
  Slot& slot = _slots[index];
  switch (slot.kind) {
    case Kind::Position:
    case Kind::Scale: PlaceVector(slot, Mix(slot.start, slot.end, p)); return true;
    case Kind::PunchPosition:
    case Kind::PunchScale:
      PlaceVector(slot, slot.start + slot.given * PunchOffset(p, slot.count, slot.power));
      return true;
    case Kind::Rotation: PlaceRotation(slot, RotationAt(slot, p)); return true;
    case Kind::PunchRotation:
      PlaceRotation(slot, slot.startRotation * Math::Euler(slot.given * PunchOffset(p, slot.count, slot.power)));
      return true;
    case Kind::Jump: {
      Vector3 value = Mix(slot.start, slot.end, p);
      // JumpHeight is 0 outside 0 to 1, so an overshooting ease carries on along the straight path
      // without dipping below it.
      value.y += slot.power * JumpHeight(p, slot.count);
      PlaceVector(slot, value);
      return true;
    }
    case Kind::Path:
      // The path's At holds to its ends, so an overshooting ease does not leave the curve. start
      // is the shift gathered by incremental loops.
      WriteVector(slot, _extras[static_cast<std::size_t>(slot.extras)]->path.At(p) + slot.start);
      return true;
    case Kind::Value: {
      const float value = Mix(slot.start.x, slot.end.x, p);
      Extras& extras = *_extras[static_cast<std::size_t>(slot.extras)];
      if (Guarded(index, [&] { extras.setter(value); })) return true;
      EndSilently(index);
      return false;
    }
  }
  return true;
}

// Only Incremental changes the range. previous is left alone for every loop type, so a blended
// Restart first takes back what the last play added.
void TweenSystem::NextLoop(Slot& slot) {
  if (slot.loopType != LoopType::Incremental) return;
  switch (slot.kind) {
    case Kind::Position:
    case Kind::Scale:
    case Kind::Jump:
    case Kind::Value: {
      // A range from 0 to 10 becomes 10 to 20, then 20 to 30.
      const Vector3 change = slot.end - slot.start;
      slot.start = slot.end;
      slot.end += change;
      return;
    }
    case Kind::Rotation:
      if (slot.quaternionEnd || slot.rotateMode == RotateMode::Shortest) {
        // The turn from start to end in the start's own frame; multiplied onto the new start from
        // the right, it repeats the same turn.
        const Quaternion change = Math::Inverse(slot.startRotation) * slot.endRotation;
        slot.startRotation = slot.endRotation;
        slot.endRotation = glm::normalize(slot.endRotation * change);
      } else if (slot.rotateMode == RotateMode::Beyond360) {
        const Vector3 change = slot.end - slot.start;
        slot.start = slot.end;
        slot.end += change;
      } else {
        slot.startRotation = RotationAt(slot, 1);
      }
      return;
    case Kind::Path: {
      const CatmullRomPath& path = _extras[static_cast<std::size_t>(slot.extras)]->path;
      // The samples stay as built; only the shift that Apply adds grows, by the distance between
      // the path's ends.
      slot.start += path.At(1) - path.At(0);
      return;
    }
    case Kind::PunchPosition:
    case Kind::PunchScale:
    case Kind::PunchRotation: return;  // a punch ends where it began
  }
}

bool TweenSystem::Alive(const Slot& slot) const {
  if (slot.target.Get() == nullptr) return false;
  // SetOwner makes the record before it sets hasOwner, so extras is a valid index whenever the
  // flag is set.
  return !slot.hasOwner || _extras[static_cast<std::size_t>(slot.extras)]->owner.Get() != nullptr;
}

void TweenSystem::KillSlot(std::uint32_t index, bool complete) {
  if (complete) {
    CompleteNow(index);
  } else {
    EndSilently(index);
  }
}

// Jumps to where the last play ends. The plays between are only counted and shifted, with no
// values written and no OnUpdate or OnStepComplete. A tween still in its delay begins first, since
// its end may depend on the start value.
void TweenSystem::CompleteNow(std::uint32_t index) {
  if (!Alive(_slots[index])) {
    EndSilently(index);
    return;
  }
  if (!_slots[index].started) {
    _slots[index].fresh = false;
    _slots[index].delay = 0;
    if (!Begin(index)) return;
    if (_slots[index].state != State::Live) return;
  }
  Slot& slot = _slots[index];
  // An endless tween has no last play, so the current one is completed. For 2 yoyo plays the loop
  // below runs once and sets backward, and the value lands on the start; 3 incremental plays from
  // 0 to 10 land on 30.
  const int lastLoop = slot.loops >= 0 ? slot.loops - 1 : slot.loopsDone;
  while (slot.loopsDone < lastLoop) {
    EndPlay(slot);
    NextLoop(slot);
  }
  if (!Apply(index, slot.backward ? 0.0f : 1.0f)) return;
  Finish(index);
}

void TweenSystem::Finish(std::uint32_t index) {
  Slot& slot = _slots[index];
  // Marked Dead before OnComplete runs, so inside it the handle already answers inactive and a
  // Kill through it finds nothing.
  slot.state = State::Dead;
  --_live;
  ++_dead;
  Call(index, &Extras::onComplete);
  ReleaseIfIdle(index);
}

void TweenSystem::EndSilently(std::uint32_t index) {
  Slot& slot = _slots[index];
  // Keeps the counts right when a tween that has already ended gets here again, as when OnComplete
  // throws after Finish has counted it.
  if (slot.state != State::Live) return;
  slot.state = State::Dead;
  --_live;
  ++_dead;
  ReleaseIfIdle(index);
}

void TweenSystem::ReleaseIfIdle(std::uint32_t index) {
  // While a pass or a callback runs, the slot and its callbacks may still be in use; the next pass reuses it.
  if (!_advancing && _callbackDepth == 0 && _slots[index].state == State::Dead) Release(index);
}

void TweenSystem::Release(std::uint32_t index) {
  Slot& slot = _slots[index];
  --_dead;
  if (slot.extras >= 0) {
    Extras& extras = *_extras[static_cast<std::size_t>(slot.extras)];
    // Cleared member by member, so that the path keeps its memory for the next tween given this
    // record. Dropping the functions also lets go of what they captured.
    extras.onStart = nullptr;
    extras.onUpdate = nullptr;
    extras.onStepComplete = nullptr;
    extras.onComplete = nullptr;
    extras.getter = nullptr;
    extras.setter = nullptr;
    extras.owner.Reset();
    extras.points.clear();
    extras.path.Clear();
    _freeExtras.push_back(slot.extras);
  }
  // The generation outlives the reset. A handle holding 4 stops matching once the slot is at 5,
  // even when another tween has moved in.
  const std::uint32_t generation = slot.generation + 1;
  slot = Slot{};
  slot.generation = generation;
  _free.push_back(index);
}

std::uint32_t TweenSystem::AcquireSlot() {
  if (!_free.empty()) {
    const std::uint32_t index = _free.back();
    _free.pop_back();
    return index;
  }
  _slots.emplace_back();
  // Every slot may be free at once; room for that now keeps later releases from allocating.
  _free.reserve(_slots.capacity());
  return static_cast<std::uint32_t>(_slots.size() - 1);
}

Extras& TweenSystem::ExtrasOf(std::uint32_t index) {
  Slot& slot = _slots[index];
  // Once given, a record stays with the slot until Release, and the tween no longer takes the
  // short path in Advance.
  if (slot.extras < 0) {
    if (!_freeExtras.empty()) {
      slot.extras = _freeExtras.back();
      _freeExtras.pop_back();
    } else {
      _extras.push_back(std::make_unique<Extras>());
      // Room for every record to be free at once, so that Release need not allocate here either.
      _freeExtras.reserve(_extras.capacity());
      slot.extras = static_cast<std::int32_t>(_extras.size() - 1);
    }
  }
  return *_extras[static_cast<std::size_t>(slot.extras)];
}

TweenSystem::Slot* TweenSystem::Find(std::uint32_t index, std::uint32_t generation) {
  if (index >= _slots.size()) return nullptr;
  Slot& slot = _slots[index];
  // A Dead slot does not match either, although its generation changes only at Release.
  return slot.state == State::Live && slot.generation == generation ? &slot : nullptr;
}

const TweenSystem::Slot* TweenSystem::Find(std::uint32_t index, std::uint32_t generation) const {
  return const_cast<TweenSystem*>(this)->Find(index, generation);
}

void TweenSystem::Call(std::uint32_t index, std::function<void()> Extras::*callback) {
  const Slot& slot = _slots[index];
  if (slot.extras < 0) return;  // most tweens have no callbacks
  // The record stays put while the callback runs: records live behind pointers and are reused only when no
  // callback runs. The callback is moved out so that it may replace itself.
  Extras& extras = *_extras[static_cast<std::size_t>(slot.extras)];
  if (!(extras.*callback)) return;
  std::function<void()> action = std::move(extras.*callback);
  const bool ok = Guarded(index, action);
  // Put back only if the callback has not set a new one. This must come before EndSilently, which
  // may release the record and hand it to another tween.
  if (!(extras.*callback)) extras.*callback = std::move(action);
  if (!ok) EndSilently(index);
}

template <typename F>
bool TweenSystem::Guarded(std::uint32_t index, F&& action) {
  // While the depth is above 0, ReleaseIfIdle leaves Dead slots alone, so the running function's
  // slot and record are not reused under it. Calls may nest, hence a count and not a flag.
  ++_callbackDepth;
  bool ok = true;
  try {
    action();
  } catch (const std::exception& error) {
    ok = false;
    // Fetched by index only now, as the action may have moved _slots. The target may be gone too,
    // and then a plain name is logged.
    const Engine::Object* target = _slots[index].target.Get();
    Engine::Log::Exception("{} (tween): {}", target != nullptr ? target->DebugName() : "tween", error.what());
  } catch (...) {
    ok = false;
    const Engine::Object* target = _slots[index].target.Get();
    Engine::Log::Exception("{} (tween): unknown exception", target != nullptr ? target->DebugName() : "tween");
  }
  // Lowered before the caller ends a failed tween, so that outside a pass its slot can be released
  // at once.
  --_callbackDepth;
  return ok;
}

}  // namespace Tweening
