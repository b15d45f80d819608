/*
 * Lays out a tree of UI and turns it into one draw list. UpdateLayout walks down from the canvas,
 * giving each active object its rectangle from its parent's; Elements then walks the same tree and
 * gathers enabled graphics with the state of the groups above them; BuildDrawList has each visible
 * one add its triangles. Elements reads transforms and rectangles as they stand, so the layout has
 * to run first for them to be current.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Engine {

namespace {

struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// The layout pass below an object whose own rectangle is rect.
void LayOutChildren(SceneObject& object, const Rect& rect);

void LayOut(SceneObject& object, const Rect& parentRect) {
  if (!object.ActiveInHierarchy()) return;
  Rect own;
  if (auto* rect = object.GetComponent<RectTransform>()) {
    rect->Place(parentRect);
    own = rect->LocalRect();
  } else {
    // Without a RectTransform the object passes its parent's rectangle on, moved into its own
    // space: a min of (-100, -50) under a local position of (30, 0) becomes (-130, -50).
    own = parentRect;
    own.min -= Vector2(object.GetTransform().LocalPosition());
  }
  LayOutChildren(object, own);
}

void LayOutChildren(SceneObject& object, const Rect& rect) {
  // Groups arrange before the recursion places the children, so each child is placed with the
  // arrangement already made.
  for (auto* group : object.GetComponents<LayoutGroup>()) {
    if (group->Enabled()) group->Arrange(rect);
  }
  for (SceneObject* child : object.Children()) LayOut(*child, rect);
}

// The state is passed by value, so a group affects its own object and what lies below but not its
// siblings. Groups with alpha 0.5 inside 0.5 give 0.25. An object's graphics are pushed before its
// children's, which yields the back-to-front order.
void Collect(const SceneObject& object, GroupState state, std::vector<UiElement>& elements) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  for (auto* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->Enabled()) continue;
    elements.push_back(UiElement{graphic, object.GetTransform().LocalToWorld(), RectTransform::RectOf(object),
                                 state.alpha, state.interactable, state.blocksRaycasts});
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), state, elements);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

void Canvas::OnEnable() { App().Service<UiSystem>().Add(*this); }

void Canvas::OnDisable() {
  if (auto* system = App().FindService<UiSystem>()) system->Remove(*this);
}

int Canvas::DrawOrder() const {
  constexpr int worldSpaceOrders = -1'000'000;
  // A world-space order of 5 becomes -999995, so the split from screen space holds while sorting
  // orders stay far smaller than a million.
  return renderMode == CanvasMode::WorldSpace ? worldSpaceOrders + sortingOrder : sortingOrder;
}

float Canvas::ScaleFactor() const {
  if (renderMode == CanvasMode::WorldSpace) return 1;
  const Vector2 screen = App().GetPointer().ScreenSize();
  // Keeps zero sizes out of the division and the logarithm below; written as a negation, it
  // catches NaN too.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
  // Blended in log space, so that a screen twice as wide and half as tall scales by 1 at a match of 0.5.
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  // For a reference of 1080x1920 on a 2160x1920 screen the logs are 1 and 0: a match of 0 scales
  // by 2, and 0.5 by about 1.41.
  return std::exp2(Math::Lerp(byWidth, byHeight, matchWidthOrHeight));
}

Rect Canvas::CanvasRect() const {
  if (IsScreenSpaceRoot()) {
    const Vector2 size = App().GetPointer().ScreenSize() / ScaleFactor();
    return Rect{-size * 0.5f, size};
  }
  if (const auto* rect = GetComponent<RectTransform>()) return rect->LocalRect();
  return Rect{};
}

bool Canvas::IsRoot() const {
  for (const SceneObject* parent = GetSceneObject().Parent(); parent != nullptr; parent = parent->Parent()) {
    if (parent->GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

void Canvas::UpdateLayout() {
  SceneObject& object = GetSceneObject();
  if (IsScreenSpaceRoot()) {
    const float scale = ScaleFactor();
    Transform& transform = GetTransform();
    // CanvasRect is centred on the origin, so the centre of the screen is where it belongs. On a
    // 2160x3840 screen at scale 2 its min is (-540, -960), which lands on pixel (0, 0).
    transform.SetPosition(Vector3(App().GetPointer().ScreenSize() * 0.5f, 0));
    transform.SetRotation(Math::Identity());
    transform.SetLocalScale(Vector3(scale, scale, 1));
    LayOutChildren(object, CanvasRect());
    return;
  }
  LayOut(object, object.Parent() != nullptr ? RectTransform::RectOf(*object.Parent()) : Rect{});
}

std::vector<UiElement> Canvas::Elements() const {
  std::vector<UiElement> elements;
  Collect(GetSceneObject(), GroupState{}, elements);
  return elements;
}

UiDrawList Canvas::BuildDrawList(const WorldToScreen* projection) const {
  UiMesh mesh;
  // Without a projection the list has no triangles but still carries its draw order.
  if (renderMode == CanvasMode::WorldSpace && projection == nullptr) return mesh.Take(DrawOrder());
  for (const UiElement& element : Elements()) {
    if (!(element.alpha > 0)) continue;
    const Graphic& graphic = *element.graphic;
    Color color = graphic.color;
    const Color& tint = graphic.Tint();
    color = Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * element.alpha};
    if (!(color.a > 0)) continue;
    mesh.SetTransform(element.toWorld, renderMode == CanvasMode::WorldSpace ? projection : nullptr);
    // The last argument leaves out the graphic's own alpha: with color, tint and groups all at
    // 0.5, color.a is 0.125 and the fade 0.25.
    element.graphic->Build(mesh, element.rect, color, element.alpha * tint.a);
  }
  return mesh.Take(DrawOrder());
}

}  // namespace Engine
