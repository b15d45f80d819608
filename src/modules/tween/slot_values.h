#pragma once
/// How a tween reads, mixes and writes the value of its target's transform: whole, on one axis, or blended with
/// other tweens of the same value.
#include "engine/core/math.h"
#include "modules/tween/tween_slot.h"

namespace Tweening::Detail {

/// Exactly a at p = 0 and exactly b at p = 1.
inline float Mix(float a, float b, float p) { return a * (1 - p) + b * p; }
inline Engine::Vector3 Mix(const Engine::Vector3& a, const Engine::Vector3& b, float p) { return a * (1 - p) + b * p; }
/// Exactly from at p = 0 and exactly to at p = 1; not clamped, so that overshooting eases overshoot.
Engine::Quaternion Turn(const Engine::Quaternion& from, const Engine::Quaternion& to, float p);

/// The position (world or local, as the slot asks) or the local scale.
Engine::Vector3 ReadVector(const Slot& slot);
void WriteVector(const Slot& slot, const Engine::Vector3& value);
Engine::Quaternion ReadRotation(const Slot& slot);
void WriteRotation(const Slot& slot, const Engine::Quaternion& value);

/// Puts a vector value in place: whole, on one axis, or (blendable) as the change since last time.
void PlaceVector(Slot& slot, const Engine::Vector3& value);
/// Puts a rotation in place: whole, or (blendable) as the turn since last time.
void PlaceRotation(Slot& slot, const Engine::Quaternion& value);

/// The rotation at progress p of a rotation tween, as its rotate mode turns.
Engine::Quaternion RotationAt(const Slot& slot, float p);

}  // namespace Tweening::Detail
