// The shell's signals are declared once for the project: every scene may fire and hear them, the boot scene too;
// an unheard required signal warns, an unheard optional one is silent, and an undeclared signal is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {
namespace {

using Ostwick::GameSignals;

// Stands for a signal that was never declared, so that the bus has something to refuse.
struct UndeclaredSignal {};

/// Hears the level load while enabled, as the screens do.
class LoadListener final : public Engine::Component {
 public:
  // Marks the bus for injection. OnEnable uses it without a null check, so it has to be filled in
  // before the component is enabled.
  static void Describe(Engine::Type<LoadListener>& type) { type.Inject(&LoadListener::_bus); }
  int heard = 0;

 private:
  // The handler takes no argument, since only the number of signals matters. OnDisable has to name
  // the same object and method to undo exactly this subscription.
  void OnEnable() override { _bus->Subscribe<Ostwick::LevelLoadSignal>(this, &LoadListener::Heard); }
  void OnDisable() override { _bus->Unsubscribe<Ostwick::LevelLoadSignal>(this, &LoadListener::Heard); }
  void Heard() { ++heard; }
  Ref<Injection::SignalBus> _bus;
};

/// Subscribes to a signal that no context declares.
class StrayListener final : public Engine::Component {
 public:
  static void Describe(Engine::Type<StrayListener>& type) { type.Inject(&StrayListener::_bus); }

 private:
  // Has no matching OnDisable, because the subscription is expected to be refused and so leaves
  // nothing to undo.
  void OnEnable() override { _bus->Subscribe<UndeclaredSignal>(this, &StrayListener::Heard); }
  void Heard() {}
  Ref<Injection::SignalBus> _bus;
};

class ShellSignalsTest : public ShellTest {
 protected:
  // Counts the warnings logged since the log was last cleared, whatever caused them.
  int Warnings() { return harness.App().GetLog().Count(Engine::LogLevel::Warning); }
};

TEST_F(ShellSignalsTest, TheBootSceneFiresAndHearsShellSignalsThatNoSceneInstallerDeclares) {
  Engine::Scene& boot = Load("boot");
  // The component is enabled as it is added, so it is already subscribed when the signals below
  // are fired, with no frame in between.
  auto& listener = boot.CreateObject("Listener").AddComponent<LoadListener>();
  auto* bus = Project().Resolve<Injection::SignalBus>().Get();
  Injection::Container* bootContainer = App().Service<Injection::Injector>().ContainerOf(boot);
  ASSERT_NE(bootContainer, nullptr);
  // Fires once through the boot scene's container and once through the project's. The count of 2
  // proves that both ways reach the one listener; a scene bus cut off from the project's would
  // lose one of them.
  bootContainer->Resolve<Injection::SignalBus>()->Fire(Ostwick::LevelLoadSignal{});
  bus->Fire(Ostwick::LevelLoadSignal{});
  EXPECT_EQ(listener.heard, 2);
  harness.ExpectNoErrors();
}

TEST_F(ShellSignalsTest, UnheardRequiredSignalsWarnAndUnheardOptionalOnesAreSilent) {
  struct Case {
    std::string name;
    std::function<void(Injection::SignalBus&)> fire;
    bool warns;
  };
  // Each name is also the text looked for in the log, so it has to match the signal's name as the
  // bus prints it. The required signals come first, then the optional ones.
  const Case cases[] = {
      {"LoadingScreenCompletedSignal", [](auto& bus) { bus.Fire(GameSignals::LoadingScreenCompletedSignal{}); }, true},
      {"ForceGlobalSaveSignal", [](auto& bus) { bus.Fire(GameSignals::ForceGlobalSaveSignal{}); }, true},
      {"LevelLoadSignal", [](auto& bus) { bus.Fire(Ostwick::LevelLoadSignal{}); }, true},
      {"LevelFailSignal", [](auto& bus) { bus.Fire(Ostwick::LevelFailSignal{}); }, true},
      {"ScoreUpdateSignal", [](auto& bus) { bus.Fire(Ostwick::ScoreUpdateSignal{}); }, true},
      {"ProgressUpdateSignal", [](auto& bus) { bus.Fire(Ostwick::ProgressUpdateSignal{0.5f}); }, false},
      {"GameMessageSignal",
       [](auto& bus) {
         bus.Fire(Ostwick::GameMessageSignal{"Go!", Engine::Color::Red});
       },
       false},
      {"GamePopupSignal", [](auto& bus) { bus.Fire(Ostwick::GamePopupSignal{}); }, false},
      {"CurrencyUpdateSignal", [](auto& bus) { bus.Fire(Ostwick::CurrencyUpdateSignal{}); }, false},
      {"EntityUpdateSignal", [](auto& bus) { bus.Fire(Ostwick::EntityUpdateSignal{}); }, false},
      {"GameGestureSignal", [](auto& bus) { bus.Fire(Ostwick::GameGestureSignal{}); }, false},
      {"CurrencyAddPopupSignal",
       [](auto& bus) {
         bus.Fire(Ostwick::CurrencyAddPopupSignal{{1, 2, 3}, 5});
       },
       false},
      {"CrossedWinSignal", [](auto& bus) { bus.Fire(Ostwick::CrossedWinSignal{}); }, false},
  };
  // No level is loaded. The project's game manager and level loader hear the other four required signals.
  Injection::SignalBus& bus = Bus();
  for (const auto& [name, fire, warns] : cases) {
    // Clearing drops the messages of startup and of the case before, so the count below belongs to
    // this signal alone.
    App().GetLog().Clear();
    fire(bus);
    EXPECT_EQ(Warnings(), warns ? 1 : 0) << name;
    // For an optional signal this asks for more than no warning: its name may not turn up in the
    // log at all.
    EXPECT_EQ(harness.Logged(name), warns) << name;
  }
}

TEST_F(ShellSignalsTest, ALevelThatAnnouncesItsLoadToNobodyWarnsAndRunsOn) {
  // Loading steps through the frame in which the level starts, so the level has announced itself
  // by the time this returns.
  Load("1");
  EXPECT_TRUE(harness.Logged("Signal Ostwick::LevelLoadSignal was fired with no subscriber"));
  // The warning must not stop the level: a tap on the playfield still sets it running.
  TapPlayfield();
  EXPECT_TRUE(Level().LevelRunning());
}

TEST_F(ShellSignalsTest, SubscribingToASignalNoContextDeclaresIsRefused) {
  App().Types().Register<StrayListener>("Test.StrayListener");
  Engine::Scene& boot = Load("boot");
  // The subscription is tried inside this call, when the component is enabled. The refusal reaches
  // the test as log text and not as an exception.
  boot.CreateObject("Stray").AddComponent<StrayListener>();
  EXPECT_TRUE(harness.Logged("Cannot subscribe to signal"));
  EXPECT_TRUE(harness.Logged("UndeclaredSignal"));
}

}  // namespace
}  // namespace ShellTesting
