// A container makes what it binds when first needed, looks up through its parents, and drives its services'
// lifecycle in a fixed order.
#include "modules/injection/container.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "modules/injection/injector.h"
#include "tests/modules/injection/injection_content.h"
#include "tests/support/harness.h"

namespace InjectionTesting {
namespace {

using Strings = std::vector<std::string>;

// Has no content at all; the tests only compare which instance they were given.
class Star final : public Engine::Object {};

/// Asks for itself while it is being made.
class Knot final : public Engine::Object {
 public:
  // The lookup happens in the initialiser list, so the second request for a Knot arrives before
  // the first one is finished.
  explicit Knot(Injection::Resolver& resolver) : self(resolver.Get<Knot>()) {}
  Ref<Knot> self;
};

/// Made by a factory at a speed of the caller's choice.
class Hero final : public Engine::Object {
 public:
  // Optional, so a hero can be made where no settings are bound; the reference then stays empty.
  static void Describe(Engine::Type<Hero>& type) { type.InjectOptional(&Hero::settings); }
  // The speed comes from the caller of Create, the resolver from the container side. The sound is
  // required, and a missing binding throws from here.
  Hero(float speed, Injection::Resolver& resolver) : speed(speed), sound(resolver.Get<Sound>()) {}
  float speed;
  Ref<Sound> sound;
  Ref<Settings> settings;
};
// The first template argument is the product, the others are the arguments that Create takes.
class HeroFactory final : public Injection::Factory<Hero, float> {};

class ContainerTest : public InjectionTest {
 protected:
  ContainerTest() {
    // The names given here are the ones that the error messages quote.
    App().Types().Register<Hero>("Test.Hero");
    App().Types().Register<Star>("Test.Star");
    App().Types().Register<Knot>("Test.Knot");
  }
  // Declared before scene, which takes its address as the parent and is destroyed before it.
  Container project{App().Types()};
  Container scene{App().Types(), &project};
};

TEST_F(ContainerTest, MakesASingleOnFirstNeedThroughItsConstructorThenInjectsIt) {
  Settings settings;
  project.Bind<Sound>().AsSingle();
  project.Bind<Haptics>().AsSingle();
  scene.Bind<Settings>().ToInstance(settings);
  EXPECT_TRUE(journal.empty()) << "nothing is made at binding";

  // Asked through the scene, though both singles are bound in the project, so the lookup has to
  // climb to the parent.
  Ref<Haptics> first = scene.Resolve<Haptics>();
  Ref<Haptics> second = scene.Resolve<Haptics>();

  // Two lookups but one entry: the constructor ran once and the second lookup got the same object.
  EXPECT_EQ(journal, Strings{"Haptics made"});
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->sound, project.Resolve<Sound>());
  // Made by the project container, it is injected from there: the scene's settings are out of its sight.
  EXPECT_FALSE(first->settings);
}

// Covers three askers. Sound is missing when asked for directly; Haptics is bound, but its
// constructor asks for the missing Sound and so becomes the asker; Knot is not bound at all, so
// its constructor is never reached.
TEST_F(ContainerTest, AMissingBindingNamesTheTypeAndTheAsker) {
  project.Bind<Haptics>().AsSingle();
  struct Case {
    std::function<void()> ask;
    std::string message;
  };
  const Case cases[] = {
      {[&] { (void)scene.Resolve<Sound>(); }, "No binding for Test.Sound, asked by code"},
      {[&] { (void)scene.Resolve<Haptics>(); }, "No binding for Test.Sound, asked by Test.Haptics"},
      {[&] { (void)scene.Resolve<Knot>(); }, "No binding for Test.Knot, asked by code"},
  };
  for (const auto& [ask, message] : cases) {
    try {
      ask();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for: " << message;
    } catch (const std::runtime_error& error) {
      // The message is a std::string, so this compares the text and not two pointers.
      EXPECT_EQ(error.what(), message);
    }
  }
  // The same missing binding that throws from Resolve gives an empty reference here.
  EXPECT_FALSE(scene.TryResolve<Sound>());
}

// Resolve starts making the Knot, whose constructor asks the container for a Knot again. The
// container has to notice the unfinished one and throw, or the calls would nest without end.
TEST_F(ContainerTest, ATypeThatNeedsItselfIsAnErrorNotARecursion) {
  project.Bind<Knot>().AsSingle();
  try {
    (void)project.Resolve<Knot>();
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Test.Knot needs itself while it is being made, asked by Test.Knot");
  }
}

TEST_F(ContainerTest, ListsGatherEveryContextNearestFirstWhileOneLookupWantsOneBinding) {
  Star far, near, other;
  project.Bind<Star>().ToInstance(far);
  scene.Bind<Star>().ToInstance(near);
  EXPECT_EQ(scene.Resolve<Star>(), &near) << "the nearest context decides";
  // Lookup of a single binding stops at the first context that has one, while the list goes on to
  // the parent and puts the nearer star first.
  EXPECT_EQ(scene.ResolveAll<Star>(), (std::vector<Ref<Star>>{&near, &far}));

  // Two bindings in the same container leave no nearest one to choose, so a single lookup must
  // throw instead of picking either.
  scene.Bind<Star>().ToInstance(other);
  EXPECT_THROW((void)scene.Resolve<Star>(), std::runtime_error);
}

TEST_F(ContainerTest, AnInstanceThatIsGoneGivesNothing) {
  auto star = std::make_unique<Star>();
  project.Bind<Star>().ToInstance(*star);
  // The container does not own a bound instance, so the star can go while its binding stays.
  // TryResolve then gives an empty reference.
  star.reset();
  EXPECT_FALSE(project.TryResolve<Star>());
  try {
    (void)project.Resolve<Star>();
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    // The wording differs from that of a missing binding: the type was bound, but its object no
    // longer exists.
    EXPECT_STREQ(error.what(), "The binding for Test.Star gave nothing, asked by code");
  }
}

TEST_F(ContainerTest, AFactoryMakesEachProductFromItsArgumentsAndTheContainer) {
  Settings settings;
  project.Bind<Sound>().AsSingle();
  project.Bind<Settings>().ToInstance(settings);
  project.BindFactory<HeroFactory>();
  // Found through the scene although bound in the project, so the products take their sound and
  // settings from there.
  HeroFactory& factory = *scene.Resolve<HeroFactory>();

  // Each product belongs to the caller, and the container keeps no shared instance, so two calls
  // give two heroes.
  std::unique_ptr<Hero> slow = factory.Create(1.5f);
  std::unique_ptr<Hero> fast = factory.Create(5);

  EXPECT_NE(slow.get(), fast.get());
  EXPECT_EQ(slow->speed, 1.5f);
  EXPECT_EQ(fast->speed, 5);
  EXPECT_EQ(fast->sound, project.Resolve<Sound>());
  EXPECT_EQ(fast->settings, &settings);
}

// Sound is bound in the middle without a lifecycle and must leave no trace in the journal. The
// second Dispose and the Tick after it must add nothing either, which the full comparison at the
// end proves.
TEST_F(ContainerTest, LifecycleServicesStartInBindingOrderAndAreDisposedInReverseOnce) {
  project.BindWithLifecycle<Phased<'a'>>().AsSingle();
  project.Bind<Sound>().AsSingle();
  project.BindWithLifecycle<Phased<'b'>>().AsSingle();
  project.BindWithLifecycle<Phased<'c'>>().AsSingle();

  project.Initialize();
  project.Tick();
  project.LateTick();
  project.Dispose();
  project.Dispose();
  project.Tick();

  EXPECT_EQ(journal, (Strings{"a initialize", "b initialize", "c initialize", "a tick", "b tick", "c tick",
                              "a late tick", "b late tick", "c late tick", "c dispose", "b dispose", "a dispose"}));
}

TEST_F(ContainerTest, QueuedObjectsAreInjectedWhenTheContextIsBuilt) {
  // Bound before the Haptics is constructed below, because the constructor asks for its sound at
  // once.
  project.Bind<Sound>().AsSingle();
  Injection::Resolver resolver(project, "test");
  // Adopt takes over ownership and hands back a reference that stays usable for the rest of the
  // test.
  Haptics& haptics = project.Adopt(std::make_unique<Haptics>(resolver));
  Settings settings;
  // Queued before the settings are bound: only the bindings present at InjectQueued matter, so
  // installers may queue and bind in either order.
  project.QueueForInjection(haptics);
  project.Bind<Settings>().ToInstance(settings);
  EXPECT_FALSE(haptics.settings) << "not before the context is built";

  project.InjectQueued();

  EXPECT_EQ(haptics.settings, &settings);
}

}  // namespace
}  // namespace InjectionTesting

namespace {

// Separate types from the ones in InjectionTesting, whose namespace is closed above; this test
// uses the plain harness and registers only Composed.
class Settings : public Engine::Object {};
class Storage : public Engine::Object {};

/// Takes its services through one method, as components that compose themselves do.
class Composed : public Engine::Component {
 public:
  static void Describe(Engine::Type<Composed>& type) { type.Inject(&Composed::Construct); }
  // Takes one service as a Ref and the other as a plain reference, so both ways of declaring a
  // parameter are covered.
  void Construct(Engine::Ref<Settings> settings, Storage& storage) {
    _settings = std::move(settings);
    _storage = &storage;
    // Counts the calls, because setting the same members twice would otherwise go unnoticed.
    ++calls;
  }
  Engine::Ref<Settings> _settings;
  Engine::Ref<Storage> _storage;
  int calls = 0;
};

TEST(MethodInjectionTest, AnInjectedMethodGetsEachParameterInOrderOnce) {
  Testing::Harness harness;
  harness.App().Types().Register<Composed>("Composed");
  auto& injector = harness.App().Service<Injection::Injector>();
  Settings settings;
  Storage storage;
  // Both bindings must be in place before AddComponent, since the component is injected while it
  // is being added.
  injector.ProjectContainer().Bind<Settings>().ToInstance(settings);
  injector.ProjectContainer().Bind<Storage>().ToInstance(storage);
  auto& composed = harness.Object("composed").AddComponent<Composed>();
  EXPECT_EQ(composed.calls, 1);
  EXPECT_EQ(composed._settings.Get(), &settings);
  EXPECT_EQ(composed._storage.Get(), &storage);
}

}  // namespace
