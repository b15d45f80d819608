// The helpers for code outside the container: the service locator, the one-object-per-name guard, the singleton
// component base and the build number.
#include <gtest/gtest.h>

#include "framework/save/save_system.h"
#include "framework/save/save_system_json.h"
#include "framework/services/build_number_container.h"
#include "framework/services/only_one_instance_of_this_object.h"
#include "framework/services/service_locator.h"
#include "framework/services/singleton_behaviour.h"
#include "tests/framework/framework_fixture.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::Lite::AntiPattern::OnlyOneInstanceOfThisObject;
using Vexmoor::Lite::AntiPattern::ServiceLocator;
using Vexmoor::Lite::AntiPattern::SingletonBehaviour;
using Vexmoor::Lite::Utils::ISaveSystem;
using Vexmoor::Lite::Utils::SaveSystemJson;

// Checks the helpers that hand out shared objects by type, by object name or as singletons, and
// the build number container. Duplicates are made on purpose, and Engine::Ref handles, which read
// false once their object is destroyed, show which one survived; a frame is stepped before each
// such check. Keeper keeps the singleton base's defaults, persistent and removing just the
// duplicate component, while Loner overrides both, so that each strategy is covered. The last test
// leaves out the fixture, so that the container has to be made on the spot.
class Keeper final : public SingletonBehaviour<Keeper> {};

class Loner final : public SingletonBehaviour<Loner> {
 protected:
  bool IsPersistent() const override { return false; }
  DestroyStrategy MultipleInstanceDestroyStrategy() const override { return DestroyStrategy::WholeObject; }
};

using ServiceHelpersTest = FrameworkTest;

TEST_F(ServiceHelpersTest, TheLocatorKeepsTheFirstServiceOfATypeAndWarnsOfDuplicatesAndMisses) {
  ServiceLocator& locator = ServiceLocator::Instance();
  Engine::Ref<ISaveSystem> found;
  // Asked before anything is registered: a miss returns false, leaves the reference empty and logs
  // a warning instead of failing hard.
  EXPECT_FALSE(locator.TryGetService<ISaveSystem>(found));
  EXPECT_FALSE(found);
  EXPECT_TRUE(harness.Logged("Service of type Vexmoor::Lite::Utils::ISaveSystem not found!"));

  SaveSystemJson first(App(), "First", false);
  SaveSystemJson second(App(), "Second", false);
  locator.RegisterService<ISaveSystem>(first);
  // The second registration is refused with a log line and does not replace the first, as the
  // lookup below shows by comparing addresses.
  locator.RegisterService<ISaveSystem>(second);
  EXPECT_TRUE(harness.Logged("Service of type Vexmoor::Lite::Utils::ISaveSystem already registered!"));
  ASSERT_TRUE(locator.TryGetService<ISaveSystem>(found));
  EXPECT_EQ(found.Get(), static_cast<ISaveSystem*>(&first));
  EXPECT_EQ(&ServiceLocator::Instance(), &locator) << "one per Application";
}

TEST_F(ServiceHelpersTest, ASecondObjectOfAGuardedNameIsDestroyedAlsoAfterTheFirstHasGone) {
  Engine::SceneObject& first = harness.Object("Music");
  first.AddComponent<OnlyOneInstanceOfThisObject>();
  Engine::Ref<Engine::SceneObject> second(harness.Object("Music"));
  second->AddComponent<OnlyOneInstanceOfThisObject>();
  // A guarded object of another name shows that the guard compares names and does not simply allow
  // one component in all.
  Engine::Ref<Engine::SceneObject> other(harness.Object("Sounds"));
  other->AddComponent<OnlyOneInstanceOfThisObject>();
  harness.Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(other);

  App().Destroy(first);
  harness.Step();
  // No other "Music" object lives by now, yet the third still goes, because the guard remembers
  // the name and not the object. Code that recreates a guarded object under its old name will lose
  // it.
  Engine::Ref<Engine::SceneObject> third(harness.Object("Music"));
  third->AddComponent<OnlyOneInstanceOfThisObject>();
  harness.Step();
  EXPECT_FALSE(third) << "names are never forgotten";
}

TEST_F(ServiceHelpersTest, ASingletonIsMadeOnFirstUseAndADuplicateDestroysItselfOrItsObject) {
  Keeper* made = Keeper::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetSceneObject().Name(), "<FrameworkTesting::(anonymous namespace)::Keeper>");
  EXPECT_EQ(&made->GetScene(), &App().PersistentScene()) << "a persistent singleton survives loads";
  EXPECT_EQ(Keeper::Instance(), made);

  Engine::SceneObject& holder = harness.Object("Holder");
  // Added while made is already the instance, so this one is the duplicate; its holder must
  // outlive it.
  Engine::Ref<Keeper> duplicate(holder.AddComponent<Keeper>());
  Engine::Ref<Engine::SceneObject> holderRef(holder);
  harness.Step();
  EXPECT_FALSE(duplicate) << "the Component strategy destroys the duplicate only";
  EXPECT_TRUE(holderRef);
  EXPECT_EQ(Keeper::Instance(), made);

  Engine::SceneObject& firstLoner = harness.Object("First");
  // Added by hand before Loner::Instance() was ever called: the lookup below must return this
  // component and not make another.
  Loner& held = firstLoner.AddComponent<Loner>();
  Engine::Ref<Engine::SceneObject> secondLoner(harness.Object("Second"));
  secondLoner->AddComponent<Loner>();
  harness.Step();
  EXPECT_FALSE(secondLoner) << "the WholeObject strategy destroys the duplicate's object";
  EXPECT_EQ(Loner::Instance(), &held);
  EXPECT_EQ(&held.GetScene(), &harness.Scene()) << "not persistent";

  App().Destroy(firstLoner);
  harness.Step();
  // The destroyed instance must not be handed out again, so the call makes a new one on a new
  // object, which does not bear the name "First".
  Loner* remade = Loner::Instance();
  ASSERT_NE(remade, nullptr) << "a destroyed instance is released";
  EXPECT_NE(remade->GetSceneObject().Name(), "First");
}

TEST_F(ServiceHelpersTest, AfterQuittingBeganASingletonIsNeitherGivenNorMade) {
  // Made before quitting, so the null below shows that even an existing instance is withheld;
  // Loner covers the case where none exists yet.
  ASSERT_NE(Keeper::Instance(), nullptr);
  harness.Quit();
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_EQ(Loner::Instance(), nullptr);
  EXPECT_EQ(App().PersistentScene().Find("<FrameworkTesting::(anonymous namespace)::Loner>"), nullptr);
}

TEST_F(ServiceHelpersTest, TheBuildNumberComesFromTheShippedContainer) {
  EXPECT_EQ(Vexmoor::Lite::Utils::BuildNumberContainer::Instance(App())->BuildNumber(), 1);
  EXPECT_FALSE(harness.Logged("no build number container"));
}

TEST(BuildNumberContainerTest, AMissingContainerIsMadeEmptyOnceWithItsLogLine) {
  Testing::Harness harness;  // no content at all
  // The bare harness does not register the framework's types, so the test does it before asking
  // for the container.
  Vexmoor::RegisterTypes(harness.App().Types());
  const auto container = Vexmoor::Lite::Utils::BuildNumberContainer::Instance(harness.App());
  EXPECT_EQ(container->BuildNumber(), 0);
  EXPECT_EQ(Vexmoor::Lite::Utils::BuildNumberContainer::Instance(harness.App()).Get(), container.Get());
  int lines = 0;
  for (const auto& line : harness.App().GetLog().Lines()) {
    // Counts exact matches instead of asking whether the line was logged, because the second
    // Instance call must not log or create again.
    lines += line.text == "VEXMOOR LITE: There's no build number container. Creating a new one." ? 1 : 0;
  }
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace FrameworkTesting
