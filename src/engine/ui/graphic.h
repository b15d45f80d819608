#pragma once
/// Graphic: the base of everything a canvas draws. It has a colour, may be a target of the pointer, and adds its
/// triangles to the canvas's mesh in its own rectangle.
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  Color color = Color::White;
  /// Whether the pointer can land on it: over it, the pointer is over the UI, and the press goes to its button.
  bool raycastTarget = true;

  /// A button's state colour, multiplied into color.
  const Color& Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }

  /// Adds the triangles for rect (the element's own rectangle) in color, which already holds the tint and the
  /// groups' alpha; fade is that alpha alone, for any other colour the graphic draws.
  virtual void Build(UiMesh& mesh, const Rect& rect, const Color& color, float fade) = 0;

 private:
  Color _tint = Color::White;
};

}  // namespace Engine
