/*
 * Carries values between a slot and its target's transform. The slot's kind and local flag choose
 * the property to read or write, and PlaceVector and PlaceRotation decide how much of it the tween
 * replaces. Blending rests on previous and previousRotation holding what this tween placed last,
 * so they are updated with each blended write.
 */
#include "modules/tween/slot_values.h"

#include "engine/scene/transform.h"

namespace Tweening::Detail {

using Engine::Quaternion;
using Engine::Vector3;
namespace Math = Engine::Math;

// The ends are returned as given because slerp and normalize could round them. Between them slerp
// takes the shorter arc.
Quaternion Turn(const Quaternion& from, const Quaternion& to, float p) {
  if (p == 0) return from;
  if (p == 1) return to;
  return glm::normalize(glm::slerp(from, to, p));
}

Vector3 ReadVector(const Slot& slot) {
  const Engine::Transform& transform = *slot.transform;
  switch (slot.kind) {
    case Kind::Scale:
    case Kind::PunchScale: return transform.LocalScale();
    default: return slot.local ? transform.LocalPosition() : transform.Position();
  }
}

void WriteVector(const Slot& slot, const Vector3& value) {
  Engine::Transform& transform = *slot.transform;
  switch (slot.kind) {
    case Kind::Scale:
    case Kind::PunchScale: transform.SetLocalScale(value); return;
    default:
      if (slot.local) {
        transform.SetLocalPosition(value);
      } else {
        transform.SetPosition(value);
      }
  }
}

Quaternion ReadRotation(const Slot& slot) {
  return slot.local ? slot.transform->LocalRotation() : slot.transform->Rotation();
}

void WriteRotation(const Slot& slot, const Quaternion& value) {
  if (slot.local) {
    slot.transform->SetLocalRotation(value);
  } else {
    slot.transform->SetRotation(value);
  }
}

// Blended, a 7 in the transform with 2 placed last and 3 now becomes 8, which keeps the 5 that
// came from elsewhere. On a single axis the other two are written back as just read, so one tween
// of x and another of y can share a position.
void PlaceVector(Slot& slot, const Vector3& value) {
  if (!slot.blendable && slot.axis == Detail::AllAxes) {
    WriteVector(slot, value);
    return;
  }
  Vector3 current = ReadVector(slot);
  if (slot.axis == Detail::AllAxes) {
    current += value - slot.previous;
  } else if (slot.blendable) {
    current[slot.axis] += value[slot.axis] - slot.previous[slot.axis];
  } else {
    current[slot.axis] = value[slot.axis];
  }
  slot.previous = value;
  WriteVector(slot, current);
}

void PlaceRotation(Slot& slot, const Quaternion& value) {
  if (!slot.blendable) {
    WriteRotation(slot, value);
    return;
  }
  const Quaternion current = ReadRotation(slot);
  // The change goes on the right, so it is a turn in the object's current frame. If nothing else
  // has turned the object, current and the inverse cancel and value remains.
  WriteRotation(slot, glm::normalize(current * Math::Inverse(slot.previousRotation) * value));
  slot.previousRotation = value;
}

Quaternion RotationAt(const Slot& slot, float p) {
  if (slot.quaternionEnd) return Turn(slot.startRotation, slot.endRotation, p);
  switch (slot.rotateMode) {
    case RotateMode::Shortest: return Turn(slot.startRotation, slot.endRotation, p);
    case RotateMode::Beyond360: return Math::Euler(Mix(slot.start, slot.end, p));
    // Scaling the angles before making the quaternion keeps whole turns: 720 degrees about one
    // axis turns twice, where a slerp to that end would not move.
    case RotateMode::LocalAxisAdd: return slot.startRotation * Math::Euler(slot.end * p);
    case RotateMode::WorldAxisAdd: return Math::Euler(slot.end * p) * slot.startRotation;
  }
  return slot.startRotation;
}

}  // namespace Tweening::Detail
