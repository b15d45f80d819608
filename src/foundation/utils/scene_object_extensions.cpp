/*
 * Changes scene objects, materials and renderers in place, mostly handing the same reference back
 * so that calls can be chained. Hiding works through the hierarchy flag, alone or with a move: to
 * a far position at the scene root, or under a shared inactive stash. That stash is looked up
 * through a service of the object's application, which makes it on first use and remembers it for
 * later calls.
 */
#include "foundation/utils/scene_object_extensions.h"

#include "engine/scene/scene_manager.h"

namespace Vexmoor::Utils::SceneObjectExtensions {

namespace {

/// The stash that HideVisualInstantiateReady puts objects under, for the Application alive now. It belongs to the
/// scene it was made in and goes with it.
class HideStash final : public Engine::Object {
 public:
  explicit HideStash(Engine::Application& app) : _app(&app) {}

  Engine::Transform& Get() {
    // A stash already marked for destruction still resolves through the handle, so it is refused
    // here; objects put under it would go with it.
    if (Engine::SceneObject* alive = hideStash.Get(); alive != nullptr && !alive->IsDestroying()) {
      return alive->GetTransform();
    }
    Engine::Scene* active = _app->Scenes().ActiveScene();
    // With no active scene the stash goes into the persistent one.
    Engine::Scene& scene = active != nullptr ? *active : _app->PersistentScene();
    Engine::SceneObject& stash = scene.CreateObject("HIDESTASH");
    stash.SetHiddenInHierarchy(true);
    stash.SetActive(false);
    hideStash = stash;
    return stash.GetTransform();
  }

  std::string DebugName() const override { return "HideStash"; }

 private:
  Engine::Application* _app;  // owns this service
  Engine::Ref<Engine::SceneObject> hideStash;
};

// Leaves object itself untouched; SetLayer sets that one first.
void SetLayerBelow(Engine::SceneObject& object, int layer) {
  for (Engine::SceneObject* child : object.Children()) {
    child->SetLayer(layer);
    SetLayerBelow(*child, layer);
  }
}

}  // namespace

void ClearChildren(Engine::Transform& transform) {
  Engine::SceneObject& object = transform.GetSceneObject();
  // Destruction waits for the end of the frame, so the children may still be found right after
  // this returns.
  for (Engine::SceneObject* child : object.Children()) object.GetScene().App().Destroy(*child);
}

Engine::SceneObject& SetLayer(Engine::SceneObject& object, int layer, bool recursive) {
  object.SetLayer(layer);
  if (recursive) SetLayerBelow(object, layer);
  return object;
}

Engine::SceneObject& HideInHierarchy(Engine::SceneObject& object) {
  object.SetHiddenInHierarchy(true);
  return object;
}

Engine::SceneObject& Unhide(Engine::SceneObject& object) {
  object.SetHiddenInHierarchy(false);
  return object;
}

Engine::SceneObject& Hide(Engine::SceneObject& object) {
  object.SetHiddenInHierarchy(true);
  object.GetTransform().SetPosition(hidePosition);
  // Passing true keeps the world placement, so the position set above survives leaving the parent.
  // Neither the old position nor the old parent is recorded, so Unhide cannot bring them back.
  object.SetParent(nullptr, true);
  return object;
}

Engine::SceneObject& HideVisualInstantiateReady(Engine::SceneObject& object) {
  object.SetHiddenInHierarchy(true);
  Engine::Transform& stash = object.GetScene().App().Service<HideStash>().Get();
  object.SetParent(&stash.GetSceneObject(), true);
  return object;
}

Engine::Material& ChangeColor(Engine::Material& material, const Engine::Color& color) {
  material.SetMainColor(color);
  return material;
}

Engine::Material& ChangeColor(Engine::Material& material, const std::function<Engine::Color(Engine::Color)>& op) {
  material.SetMainColor(op(material.GetMainColor()));
  return material;
}

Engine::Material& ChangeTexture(Engine::Material& material, Engine::Ref<Engine::Texture> texture) {
  material.SetTexture("_MainTex", std::move(texture));
  return material;
}

void Recolor(Engine::MeshRenderer& renderer, const Engine::Color& color) {
  for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
    const Engine::Material* shared = renderer.SharedMaterial(slot);
    // An empty slot gets a default material, so every slot ends up with its own; a clone is
    // recoloured before the renderer takes ownership.
    std::unique_ptr<Engine::Material> copy = shared != nullptr ? shared->Clone() : std::make_unique<Engine::Material>();
    copy->SetMainColor(color);
    renderer.SetMaterial(std::move(copy), slot);
  }
}

}  // namespace Vexmoor::Utils::SceneObjectExtensions
