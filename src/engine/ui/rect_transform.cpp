/*
 * Converts between anchors and the position held by the Transform. Sizes are worked out on demand
 * by climbing the parents until a screen-space root canvas, a plain object outside every canvas or
 * the top of the hierarchy ends the climb. The stored reference point records which parent shape
 * the current position belongs to, so whatever writes the position for a new parent rectangle must
 * also update it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::_anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

void RectTransform::OnLoaded() {
  const Vector2 reference = AnchorReference(ParentRect());
  Transform& transform = GetTransform();
  const Vector3 local = transform.LocalPosition();
  transform.SetLocalPosition(Vector3(reference + _anchoredPosition, local.z));
  _reference = reference;
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The pivot picks the point between the two anchors: anchors 0 and 1 with pivot 0.5 give the
  // middle of the parent.
  return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Vector2 RectTransform::AnchoredSize(const Rect& parentRect) const {
  // Anchors 0 and 1 in a parent 800 wide with a sizeDelta of -20 give 780.
  return parentRect.size * (anchorMax - anchorMin) + sizeDelta;
}

Vector2 RectTransform::AnchoredPosition() const {
  // The recorded reference is preferred, so the answer stays right between a change of the parent
  // and the next Place.
  const Vector2 reference = _reference ? *_reference : AnchorReference(ParentRect());
  return Vector2(GetTransform().LocalPosition()) - reference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 reference = AnchorReference(ParentRect());
  Transform& transform = GetTransform();
  transform.SetLocalPosition(Vector3(reference + position, transform.LocalPosition().z));
  _reference = reference;
}

Vector2 RectTransform::Size() const { return AnchoredSize(ParentRect()); }

Rect RectTransform::LocalRect() const {
  const Vector2 size = Size();
  return Rect{-pivot * size, size};
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = GetSceneObject().Parent();
  return parent != nullptr ? RectOf(*parent) : Rect{};
}

Rect RectTransform::RectOf(const SceneObject& object) {
  // Tested before the RectTransform, so a screen-space root canvas answers with its canvas
  // rectangle even if it also has one.
  if (const auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsScreenSpaceRoot()) {
    return canvas->CanvasRect();
  }
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->LocalRect();
  const SceneObject* parent = object.Parent();
  // Outside every canvas a plain object is a point at its own origin: a world-space canvas below it, on a moving
  // drone say, keeps its place relative to it.
  if (parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr) return Rect{};
  Rect passed = RectOf(*parent);
  // Moves the parent's rectangle into this object's space, whose origin lies at its local
  // position.
  passed.min -= Vector2(object.GetTransform().LocalPosition());
  return passed;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect rect = LocalRect();
  const Matrix4 toWorld = GetTransform().LocalToWorld();
  const Vector2 max = rect.Max();
  auto world = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0, 1)); };
  return {world(rect.min.x, rect.min.y), world(rect.min.x, max.y), world(max.x, max.y), world(max.x, rect.min.y)};
}

void RectTransform::Place(const Rect& parentRect) {
  const Vector2 reference = AnchorReference(parentRect);
  // The first call only records the reference. Later, if it moves from 400 to 500, a position of
  // 430 becomes 530 and the anchored offset stays 30.
  if (_reference && *_reference != reference) {
    // The parent changed shape: the pivot keeps its offset from the anchors.
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(reference - *_reference, 0));
  }
  _reference = reference;
}

void RectTransform::PlaceByLayout(const Rect& parentRect, Vector2 pivotPosition, Vector2 size) {
  // The inverse of AnchoredSize, so SizeIn for the same parent returns this size again.
  sizeDelta = size - parentRect.size * (anchorMax - anchorMin);
  Transform& transform = GetTransform();
  transform.SetLocalPosition(Vector3(pivotPosition, transform.LocalPosition().z));
  // Recorded so that a following Place with the same rectangle does not shift the child.
  _reference = AnchorReference(parentRect);
}

}  // namespace Engine
