/*
 * Keeps the object tree consistent while it is reshaped. Each object is owned by one list, its
 * parent's children or its scene's roots, and the raw _parent pointer says which. Changes of
 * activity, parent or components are recorded here first and then passed to the World, but only
 * while the scene is in play.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
  // Children and components go first, while this object still stands.
  _children.clear();
  // Implicit destruction would run in reverse order of declaration and take _components before
  // _children, so both are cleared by hand.
  _components.clear();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("A layer is from 0 to 31, not " + std::to_string(layer));
  _layer = layer;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  if (_scene->_inPlay) _scene->App().GetWorld().Refresh(*this);
}

namespace {
// Reaches the private _scene through a member pointer that SetParent, which has access, hands in.
// The whole subtree must change, as each object holds its own scene pointer.
void MoveToScene(SceneObject& object, Scene& scene, Scene* SceneObject::*member) {
  object.*member = &scene;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) MoveToScene(object.Child(i), scene, member);
}
}  // namespace

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == _parent) return;
  // Starts at parent itself, so parent == this is caught too. Throwing here leaves the tree
  // untouched.
  for (SceneObject* above = parent; above != nullptr; above = above->_parent) {
    if (above == this) throw std::invalid_argument("An object cannot become a child of itself or of its children");
  }
  // World values are computed through _parent, so they must be read before it changes.
  const Vector3 position = _transform.Position();
  const Quaternion rotation = _transform.Rotation();
  const Vector3 scale = _transform.LossyScale();

  auto& from = _parent != nullptr ? _parent->_children : _scene->_roots;
  auto found = std::find_if(from.begin(), from.end(), [&](const auto& item) { return item.get() == this; });
  // Holding the object in self keeps it alive while its old slot is erased.
  std::unique_ptr<SceneObject> self = std::move(*found);
  from.erase(found);

  Scene& target = parent != nullptr ? *parent->_scene : *_scene;
  if (&target != _scene) MoveToScene(*this, target, &SceneObject::_scene);
  _parent = parent;
  (parent != nullptr ? parent->_children : target._roots).push_back(std::move(self));

  if (keepWorld) {
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);
    const Vector3 parentScale = parent != nullptr ? parent->_transform.LossyScale() : Vector3(1, 1, 1);
    // World scale 6 under a parent scale of 2 gives local 3; a parent scale of 0 gives 0 instead
    // of a division by zero.
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    _transform.SetLocalScale(
        {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
  }
  if (_scene->_inPlay) _scene->App().GetWorld().Refresh(*this);
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

// Empty and "." segments are skipped, so "A//./B" equals "A/B" and an empty path returns this
// object. Among children of the same name only the first is followed, without backtracking.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current != nullptr) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    const SceneObject* next = nullptr;
    for (const auto& child : current->_children) {
      if (child->_name == name) {
        next = child.get();
        break;
      }
    }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

std::size_t SceneObject::SiblingIndex() const {
  const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
  const std::size_t from = SiblingIndex();
  // The list holds at least this object, so size() - 1 cannot wrap.
  const std::size_t to = std::min(index, siblings.size() - 1);
  if (from == to) return;
  std::unique_ptr<SceneObject> moved = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // After the erase, to is still the final index: moving A to 2 in A B C D leaves B C D, then B C
  // A D.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

std::string SceneObject::Path() const { return _parent != nullptr ? _parent->Path() + "/" + _name : _name; }

std::string SceneObject::DebugName() const { return _scene->Name() + ":" + Path(); }

Component& SceneObject::AddComponent(const TypeInfo& type) {
  if (type.Kind() != TypeKind::Component) throw std::invalid_argument(type.Name() + " is not a component type");
  std::unique_ptr<Object> made = type.Create();
  // The cast also yields null when Create returned null, which covers types without a factory.
  if (dynamic_cast<Component*>(made.get()) == nullptr) {
    throw std::invalid_argument(type.Name() + " cannot be made: it is abstract");
  }
  auto* component = static_cast<Component*>(made.release());
  // Owner and type are set before OnLoaded, so the callback can already use them.
  component->_owner = this;
  component->_type = &type;
  _components.emplace_back(component);
  if (_scene->_inPlay) {
    // A callback may destroy the component, so held is tested before each listener and again
    // before the World is told.
    Ref<Component> held(component);
    Guarded(
        *component, [&] { component->OnLoaded(); }, "OnLoaded");
    for (SceneListener* listener : _scene->App().Listeners()) {
      if (!held) break;
      Guarded(*component, [&] { listener->ComponentAdded(*component); });
    }
    if (held) _scene->App().GetWorld().Added(*component);
  }
  return *component;
}

}  // namespace Engine
