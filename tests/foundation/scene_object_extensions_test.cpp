// The scene-object helpers on real objects of a scene in play: what counts as alive, hiding, layers, clearing
// lists at the end of the frame, material copies and objects made to carry a component.
#include "foundation/utils/scene_object_extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "foundation/utils/scene_object_utils.h"
#include "tests/support/harness.h"

namespace {

using namespace Vexmoor::Utils;

// Runs the scene-object helpers on live objects made through a harness, with an empty component as
// the thing to add, find and destroy. The fixture gives each test one object, and tests hang
// children or components on it as needed. Destruction is only asked for by the helpers and takes
// effect in the harness's step, so checks for something being gone come after that step. Positions
// are read in world space, which is why several tests first move a parent away from the origin.
class Marker : public Engine::Component {
 public:
  static void Describe(Engine::Type<Marker>&) {}
};

class SceneObjectHelpers : public testing::Test {
 protected:
  Testing::Harness harness;
  // Declared after harness because its initializer uses it; swapping the two would call a harness
  // that is not yet built.
  Engine::SceneObject& object = harness.Object("object");
};

TEST_F(SceneObjectHelpers, GetOrAddComponentKeepsALiveOneAndReplacesADestroyedOne) {
  Marker& added = SceneObjectExtensions::GetOrAddComponent<Marker>(object);
  EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Marker>(object), &added);
  EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);

  // A Ref can still be asked about its target after destruction, while the plain reference added
  // must not be used after the step.
  Engine::Ref<Marker> old = added;
  harness.App().Destroy(added);
  harness.Step();
  EXPECT_EQ(SceneObjectExtensions::NullIfDestroyed(old), nullptr);
  Marker& fresh = SceneObjectExtensions::GetOrAddComponent<Marker>(object);
  EXPECT_EQ(SceneObjectExtensions::NullIfDestroyed(Engine::Ref<Marker>(fresh)), &fresh);
}

TEST_F(SceneObjectHelpers, HideDetachesToTheRootFarAwayAndUnhideKeepsThePlace) {
  Engine::SceneObject& child = harness.Object("child", &object);
  // With the parent away from the origin, a child placed at hidePosition only relative to that
  // parent would fail the position check.
  object.GetTransform().SetPosition({3, 0, 0});
  SceneObjectExtensions::Hide(child);
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_EQ(child.GetTransform().Position(), SceneObjectExtensions::hidePosition);
  EXPECT_TRUE(child.HiddenInHierarchy());
  SceneObjectExtensions::Unhide(child);
  EXPECT_FALSE(child.HiddenInHierarchy());
  // Unhiding does not bring back the earlier position, so a caller has to place the object again.
  EXPECT_EQ(child.GetTransform().Position(), SceneObjectExtensions::hidePosition);
}

TEST_F(SceneObjectHelpers, TheStashIsInactiveAndMadeAgainInTheNextScene) {
  object.GetTransform().SetPosition({1, 2, 3});
  SceneObjectExtensions::HideVisualInstantiateReady(object);
  ASSERT_NE(object.Parent(), nullptr);
  EXPECT_EQ(object.Parent()->Name(), "HIDESTASH");
  EXPECT_FALSE(object.Parent()->ActiveSelf());
  EXPECT_FALSE(object.ActiveInHierarchy()) << "it neither runs nor shows";
  // Moving under the stash keeps the world position, so the object need not be placed again.
  EXPECT_EQ(object.GetTransform().Position(), Engine::Vector3(1, 2, 3));

  Engine::SceneManager& scenes = harness.App().Scenes();
  Engine::Scene& next = scenes.CreateScene("next");
  // The new scene becomes active before the old one is unloaded, and the step lets the unload
  // happen. A stash remembered from the first call would belong to the wrong scene, so the second
  // call has to make one in next.
  scenes.SetActiveScene(next);
  scenes.UnloadSceneAsync(harness.Scene());
  harness.Step();
  Engine::SceneObject& later = next.CreateObject("later");
  SceneObjectExtensions::HideVisualInstantiateReady(later);
  ASSERT_NE(later.Parent(), nullptr);
  EXPECT_EQ(&later.Parent()->GetScene(), &next);
}

TEST_F(SceneObjectHelpers, SetLayerReachesDescendantsOnlyWhenRecursive) {
  Engine::SceneObject& child = harness.Object("child", &object);
  Engine::SceneObject& grandchild = harness.Object("grandchild", &child);
  for (bool recursive : {false, true}) {
    // Both passes start from layer 0, so a 5 on a descendant can only come from this pass's call.
    for (Engine::SceneObject* each : {&object, &child, &grandchild}) each->SetLayer(0);
    SceneObjectExtensions::SetLayer(object, 5, recursive);
    EXPECT_EQ(object.Layer(), 5);
    EXPECT_EQ(child.Layer(), recursive ? 5 : 0);
    EXPECT_EQ(grandchild.Layer(), recursive ? 5 : 0);
  }
}

TEST_F(SceneObjectHelpers, ClearingAsksForDestructionAtTheEndOfTheFrame) {
  Engine::SceneObject& a = harness.Object("a", &object);
  Engine::SceneObject& b = harness.Object("b", &object);
  // The list holds components, yet clearing it destroys the objects that carry them, as the child
  // count of 0 shows.
  std::vector<Engine::Ref<Marker>> markers{a.AddComponent<Marker>(), b.AddComponent<Marker>()};
  // Watched through a Ref because the plain reference a dangles once the step has destroyed its
  // object.
  Engine::Ref<Engine::SceneObject> watchA = a;
  SceneObjectExtensions::ClearSceneObjects(markers);
  EXPECT_TRUE(markers.empty());
  EXPECT_TRUE(watchA) << "still reachable until the end of the frame";
  harness.Step();
  EXPECT_FALSE(watchA);
  EXPECT_EQ(object.ChildCount(), 0u);

  harness.Object("c", &object);
  harness.Object("d", &object);
  SceneObjectExtensions::ClearChildren(object.GetTransform());
  harness.Step();
  EXPECT_EQ(object.ChildCount(), 0u);

  // This call destroys the listed items themselves, where ClearSceneObjects took their carriers,
  // and it returns the emptied list.
  std::vector<Engine::Ref<Marker>> own{object.AddComponent<Marker>()};
  EXPECT_TRUE(SceneObjectExtensions::ClearEngineObjectList(own).empty());
  harness.Step();
  EXPECT_EQ(object.GetComponent<Marker>(), nullptr) << "the component alone goes";
  EXPECT_FALSE(object.IsDestroying());
}

TEST_F(SceneObjectHelpers, RecolorMakesNewCopiesEachCallAndLeavesTheSharedMaterials) {
  // Each material is allocated on its own so that its address stays fixed while the vector grows;
  // the renderer's entries and the address checks below depend on that.
  std::vector<std::unique_ptr<Engine::Material>> shared;
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  for (int i = 0; i < 3; ++i) {
    shared.push_back(std::make_unique<Engine::Material>());
    shared.back()->SetMainColor(Engine::Color::White);
    renderer.materials.emplace_back(*shared.back());
  }
  const Engine::Color red{1, 0, 0, 1};
  SceneObjectExtensions::Recolor(renderer, red);
  std::vector<Engine::Material*> first;
  for (int i = 0; i < 3; ++i) {
    first.push_back(&renderer.GetMaterial(i));
    EXPECT_EQ(first.back()->GetMainColor(), red);
    EXPECT_EQ(shared[static_cast<std::size_t>(i)]->GetMainColor(), Engine::Color::White);
  }
  SceneObjectExtensions::Recolor(renderer, red);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(renderer.GetMaterial(i).GetMainColor(), red);
    // A differing address shows that the renderer holds a copy, so recoloring it cannot reach
    // other users of the shared material.
    EXPECT_NE(&renderer.GetMaterial(i), shared[static_cast<std::size_t>(i)].get());
  }
  harness.ExpectNoErrors();
}

TEST_F(SceneObjectHelpers, ChangeColorTakesAValueOrAFunctionOfTheCurrentOne) {
  Engine::Material material;
  SceneObjectExtensions::ChangeColor(material, Engine::Color{0.2f, 0.4f, 0.6f, 1});
  // The function receives the color set by the call before: red goes from 0.2 to 0.4 and alpha
  // from 1 to 0.5, while green and blue pass through.
  SceneObjectExtensions::ChangeColor(material, [](Engine::Color c) { return Engine::Color{c.r * 2, c.g, c.b, 0.5f}; });
  EXPECT_EQ(material.GetMainColor(), (Engine::Color{0.4f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(SceneObjectHelpers, MadeObjectsAreNamedAfterTheComponentUnlessGivenAName) {
  object.GetTransform().SetPosition({10, 0, 0});
  Marker& plain = SceneObjectUtils::CreateComponentObject<Marker>();
  EXPECT_EQ(plain.GetSceneObject().Name(), "Marker");
  EXPECT_EQ(plain.GetSceneObject().Parent(), nullptr);
  Marker& under = SceneObjectUtils::CreateComponentObject<Marker>(&object.GetTransform(), "Named");
  EXPECT_EQ(under.GetSceneObject().Name(), "Named");
  EXPECT_EQ(under.GetSceneObject().Parent(), &object);
  // A local position of zero under a parent at 10 reads as 10 in world space; keeping the world
  // position instead would have left the object at the origin.
  EXPECT_EQ(under.GetTransform().Position(), Engine::Vector3(10, 0, 0)) << "its local placement is kept";
  Marker& hidden = SceneObjectUtils::CreateInvisibleComponentInstance<Marker>("Quiet");
  EXPECT_TRUE(hidden.GetSceneObject().HiddenInHierarchy());
}

}  // namespace
