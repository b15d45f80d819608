#pragma once
/// The plain records the tween system keeps for each running tween; only the system and the makers of tweens use
/// them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "modules/tween/catmull_rom_path.h"
#include "modules/tween/ease.h"
#include "modules/tween/tween_options.h"

namespace Engine {
class Transform;
}

namespace Tweening::Detail {

enum class Kind : std::uint8_t {
  Position,
  Scale,
  Rotation,
  PunchPosition,
  PunchScale,
  PunchRotation,
  Jump,
  Path,
  Value,
};

/// Every axis, or the one axis 0, 1 or 2.
inline constexpr std::int8_t AllAxes = -1;

/// What a maker asks for; the system turns it into a slot.
struct TweenRequest {
  Kind kind = Kind::Position;
  Engine::Ref<Engine::Object> target;
  Engine::Transform* transform = nullptr;  ///< Lives as long as target.
  bool local = false;
  std::int8_t axis = AllAxes;
  Engine::Vector3 end{0};  ///< The end, the change when relative, the punch, or Euler degrees.
  Engine::Quaternion endRotation{1, 0, 0, 0};
  bool quaternionEnd = false;
  RotateMode rotateMode = RotateMode::Shortest;
  float duration = 0;
  float power = 0;  ///< A jump's height, or a punch's elasticity.
  int count = 0;    ///< Jumps, a punch's vibrato, or a path's subdivisions.
  Ease ease = DefaultEase;
  std::function<float()> getter;
  std::function<void(float)> setter;
  std::vector<Engine::Vector3> points;
};

/// What a few tweens need and most do not: callbacks, a value's accessors, a path, an extra owner.
struct Extras {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<float()> getter;
  std::function<void(float)> setter;
  Engine::Ref<const Engine::Object> owner;
  std::vector<Engine::Vector3> points;
  CatmullRomPath path;
  int subdivisions = 0;
};

enum class State : std::uint8_t {
  Free,
  Live,
  Dead,  ///< Ended, waiting for the system to reuse the slot at a point where no callback of it runs.
};

/// One running tween. Progress p of a loop runs the value from start (p = 0) to end (p = 1). What a frame of a
/// tween under way reads fills exactly the first cache line; the rest is read when a tween starts, loops or ends.
struct alignas(64) Slot {
  State state = State::Free;
  Kind kind = Kind::Position;
  Ease ease = DefaultEase;
  std::int8_t axis = AllAxes;
  bool local : 1 = false;
  bool started : 1 = false;
  bool paused : 1 = false;
  bool blendable : 1 = false;
  bool unscaled : 1 = false;
  bool fresh : 1 = false;     ///< Not yet seen by a Tweens stage: its first stage runs it no time.
  bool waiting : 1 = false;   ///< Made during a Tweens stage; started at its end.
  bool backward : 1 = false;  ///< A yoyo's play that runs from end to start.
  std::int32_t extras = -1;
  float duration = 0;
  float elapsed = 0;         ///< Seconds into the current loop.
  Engine::Vector3 start{0};  ///< For a path: how far incremental loops have shifted it.
  Engine::Vector3 end{0};
  Engine::Transform* transform = nullptr;
  const Engine::Detail::Anchor* anchor = nullptr;  ///< target's, kept alive by target, read without its checks

  Engine::Ref<Engine::Object> target;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Shortest;
  bool relative = false;
  bool quaternionEnd = false;
  bool hasOwner = false;
  int loops = 1;  ///< Plays in all; -1 for endless.
  int loopsDone = 0;
  int count = 0;
  float delay = 0;
  float power = 0;
  std::uint32_t generation = 0;
  std::uint64_t serial = 0;     ///< Order of making, so that kills leave tweens made by their callbacks alone.
  Engine::Vector3 previous{0};  ///< What a blendable tween last added.
  Engine::Vector3 given{0};     ///< The end as asked for, before the start value is known.
  Engine::Quaternion startRotation{1, 0, 0, 0};
  Engine::Quaternion endRotation{1, 0, 0, 0};
  Engine::Quaternion previousRotation{1, 0, 0, 0};
};
static_assert(offsetof(Slot, target) == 64, "what a frame reads should fill one cache line");

}  // namespace Tweening::Detail
