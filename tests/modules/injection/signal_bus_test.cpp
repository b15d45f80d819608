// The signal bus: declared signals only, synchronous fires, warnings for unheard required signals, and
// subscriptions that end with their owner or their removal, even in the middle of a fire.
#include "modules/injection/signal_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/modules/injection/injection_content.h"

namespace InjectionTesting {
namespace {

using Injection::SignalBus;
using Injection::Subscribers;

/// Counts what it hears; may be told to unsubscribe another listener when it hears.
class Ear final : public Engine::Object {
 public:
  explicit Ear(std::string name) : name(std::move(name)) {}
  void OnScore(const ScoreSignal& signal) {
    journal.push_back(name + " heard " + std::to_string(signal.score));
    // The line is journalled before the other listener is removed, and the removal runs while the
    // bus is still inside the fire. The bus pointer is used only when silence is set, so a test
    // must set bus as well.
    if (silence != nullptr) bus->Unsubscribe<ScoreSignal>(silence, &Ear::OnScore);
  }
  void OnWin() { journal.push_back(name + " saw the win"); }

  std::string name;
  SignalBus* bus = nullptr;
  Ear* silence = nullptr;
};

// Declared in neither container, so both subscribing to it and firing it must throw.
struct UndeclaredSignal {};

class SignalBusTest : public InjectionTest {
 protected:
  // Only the project installs a bus, and the scene reaches one through its parent. PathSignal is
  // declared in the scene alone, which lets the tests tell the two scopes apart. Signals declared
  // without Subscribers::Optional are the ones that warn when nobody hears them.
  SignalBusTest() {
    project.InstallSignalBus();
    project.DeclareSignal<LevelLoadSignal>();
    project.DeclareSignal<CrossedWinSignal>(Subscribers::Optional);
    project.DeclareSignal<ScoreSignal>();
    scene.DeclareSignal<PathSignal>(Subscribers::Optional);
    // Emptied last, so that the tests count only the lines their own fires write.
    App().GetLog().Clear();
  }
  SignalBus& ProjectBus() { return *project.Resolve<SignalBus>(); }
  SignalBus& SceneBus() { return *scene.Resolve<SignalBus>(); }

  Container project{App().Types()};
  // Holds a pointer to project, so it must be declared after it: members are destroyed in reverse
  // order, and the parent then outlives the child.
  Container scene{App().Types(), &project};
};

TEST_F(SignalBusTest, ASignalNobodyHearsWarnsOnlyWhenItsSubscribersAreRequired) {
  SceneBus().Fire<LevelLoadSignal>();
  SceneBus().Fire<CrossedWinSignal>();
  SceneBus().Fire<PathSignal>();

  const auto& lines = App().GetLog().Lines();
  // Three fires go unheard, but only LevelLoadSignal requires a subscriber, so one line is
  // expected.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, Engine::LogLevel::Warning);
  EXPECT_NE(lines[0].text.find("LevelLoadSignal"), std::string::npos) << lines[0].text;
}

TEST_F(SignalBusTest, UndeclaredSignalsAreRefusedAndAChildsDeclarationsStayInTheChild) {
  Ear ear("ear");
  struct Case {
    std::function<void()> act;
    std::string fragment;
  };
  // The first two cases use a signal declared nowhere. The last two use one the scene declares,
  // but through the project's bus, which must not see a child's declarations.
  const Case cases[] = {
      {[&] { SceneBus().Subscribe<UndeclaredSignal>(&ear, &Ear::OnWin); }, "Cannot subscribe to signal"},
      {[&] { SceneBus().Fire<UndeclaredSignal>(); }, "Cannot fire signal"},
      {[&] { ProjectBus().Subscribe<PathSignal>(&ear, &Ear::OnWin); }, "Cannot subscribe to signal"},
      {[&] { ProjectBus().Fire<PathSignal>(); }, "Cannot fire signal"},
  };
  for (const auto& [act, fragment] : cases) {
    try {
      act();
      ADD_FAILURE() << "no error: " << fragment;
    } catch (const std::logic_error& error) {
      EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("not declared"), std::string::npos) << error.what();
    }
  }
  // The same subscription that the project's bus refused above is accepted where the signal is
  // declared.
  EXPECT_NO_THROW(SceneBus().Subscribe<PathSignal>(&ear, &Ear::OnWin));
}

TEST_F(SignalBusTest, ASubscriberInASceneHearsTheProjectFireItsDeclaredSignals) {
  Ear ear("ear");
  // Subscribed through the scene but fired through the project below: both must reach the same
  // declaration for the 7 to be heard.
  SceneBus().Subscribe<ScoreSignal>(&ear, &Ear::OnScore);
  SceneBus().Subscribe<CrossedWinSignal>(&ear, &Ear::OnWin);

  ProjectBus().Fire(ScoreSignal{7});
  SceneBus().Fire<CrossedWinSignal>();

  EXPECT_EQ(journal, (std::vector<std::string>{"ear heard 7", "ear saw the win"}));
}

TEST_F(SignalBusTest, AHandlerRemovedDuringAFireIsNotCalled) {
  Ear first("first"), second("second");
  first.bus = &ProjectBus();
  first.silence = &second;
  // The order matters: first must hear before second, so that its handler removes second while
  // second's turn is still to come.
  ProjectBus().Subscribe<ScoreSignal>(&first, &Ear::OnScore);
  ProjectBus().Subscribe<ScoreSignal>(&second, &Ear::OnScore);

  ProjectBus().Fire(ScoreSignal{1});
  // The second fire removes nobody, so the missing "second heard 2" shows that the earlier removal
  // lasts beyond the fire it happened in.
  first.silence = nullptr;
  ProjectBus().Fire(ScoreSignal{2});

  EXPECT_EQ(journal, (std::vector<std::string>{"first heard 1", "first heard 2"}));
}

TEST_F(SignalBusTest, ASubscriptionEndsWithItsOwnerOrItsRemoval) {
  auto gone = std::make_unique<Ear>("gone");
  Ear removed("removed");
  ProjectBus().Subscribe<ScoreSignal>(gone.get(), &Ear::OnScore);
  ProjectBus().Subscribe<ScoreSignal>(&removed, &Ear::OnScore);
  // The owner is destroyed without unsubscribing. A subscription that outlived it would call a
  // method on a dead object in the fire below.
  gone.reset();
  ProjectBus().Unsubscribe<ScoreSignal>(&removed, &Ear::OnScore);

  ProjectBus().Fire(ScoreSignal{3});

  EXPECT_TRUE(journal.empty());
  // The single warning also shows that ended subscriptions no longer count as listeners.
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Warning), 1) << "nobody is left to hear a required signal";
}

}  // namespace
}  // namespace InjectionTesting
