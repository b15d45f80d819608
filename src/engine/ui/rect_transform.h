#pragma once
/// RectTransform: the rectangle of a UI object, placed by anchors in its parent's rectangle. The object's Transform
/// stays the one truth for where it is: the anchored position is read from it and written to it, so tweens and
/// code that move the Transform move the rectangle too.
#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace Engine {

class RectTransform : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  /// Fractions of the parent's rectangle that the corners of this one hang from; equal anchors give a fixed size.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  /// The point of this rectangle, as a fraction of its size, that sits at the Transform's position.
  Vector2 pivot{0.5f, 0.5f};
  /// Canvas units added to the size that the anchors span.
  Vector2 sizeDelta{100, 100};

  /// The pivot's offset from the anchors' reference point, in canvas units.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  /// In canvas units; sets sizeDelta so that the anchors give this size in the parent as it is now.
  Vector2 Size() const;
  /// The size the anchors give in a parent of this rectangle.
  Vector2 SizeIn(const Rect& parentRect) const { return AnchoredSize(parentRect); }
  /// This rectangle in the object's own space (origin at the pivot), in canvas units.
  Rect LocalRect() const;
  /// The rectangle of the parent in the parent's own space: its RectTransform's, or the canvas's. An object without
  /// a RectTransform passes its parent's on; the root of the hierarchy has an empty one.
  Rect ParentRect() const;
  /// Lower left, upper left, upper right, lower right, in world space.
  std::array<Vector3, 4> WorldCorners() const;

  /// The layout pass: follows the parent's rectangle, keeping the anchored position.
  void Place(const Rect& parentRect);
  /// A layout group puts this rectangle's pivot at position (in the parent's space) with this size.
  void PlaceByLayout(const Rect& parentRect, Vector2 pivotPosition, Vector2 size);

  /// The rectangle of any object: its RectTransform's, or what it passes on.
  static Rect RectOf(const SceneObject& object);

 protected:
  void OnLoaded() override;

 private:
  Vector2 AnchorReference(const Rect& parentRect) const;
  Vector2 AnchoredSize(const Rect& parentRect) const;

  /// What content gives; put into the Transform when loaded.
  Vector2 _anchoredPosition{0, 0};
  /// The anchors' reference point that the Transform's position was last read against (parent's space). A copy
  /// starts without one, and keeps the position its Transform was given.
  std::optional<Vector2> _reference;
};

}  // namespace Engine
