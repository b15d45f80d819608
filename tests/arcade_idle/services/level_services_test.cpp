// The scene services that reach the level's container: a sound with a haptic impact, and the button that tells
// the level the player interacted through the UI.
#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/register_types.h"
#include "arcade_idle/services/player_interaction_button.h"
#include "arcade_idle/services/sound_haptic_manager.h"
#include "arcade_idle/signals/player_signals.h"
#include "engine/device/native_bridge.h"
#include "engine/ui/button.h"
#include "engine/ui/register_types.h"
#include "framework/native/native_plugin.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace {

using ArcadeIdle::Signals::PlayerSignals;
using Vexmoor::Native::HapticImpactType;

// Checks two scene components that work through the level's container, on top of the sound
// fixture. The constructor registers types, defines a native haptic class that records vibration
// strengths in amplitudes, loads the level, and binds a haptics manager in that level's container.
// The sound test then reads the busy sound player and amplitudes, while the button test adds a
// signal bus to the same container and counts what arrives.
class LevelServices : public SoundTesting::SoundTest {
 protected:
  LevelServices() {
    Engine::RegisterUiTypes(App().Types());
    ArcadeIdle::RegisterTypes(App().Types());
    // A phone with a vibrator; it notes each vibration's strength.
    App().Service<Vexmoor::Native::NativePlugin>();
    App()
        .Service<Engine::NativeBridge>()
        .DefineClass(std::string(Vexmoor::Native::NativePlugin::hapticClass))
        .DefineInstance("Instance")
        .Define("hapticSupported", [](const Engine::ValueArray&) { return Engine::Value(true); })
        .Define("vibrate",
                [this](const Engine::ValueArray& arguments) {
                  // Argument 1 of the call is taken as the strength; the other arguments are
                  // ignored.
                  amplitudes.push_back(static_cast<int>(Engine::IntegerArgument(arguments, 1, "vibrate")));
                  return Engine::Value();
                })
        .Define("hapticCancel", [](const Engine::ValueArray&) { return Engine::Value(); });
    level = &Load("level");
    harness.Step();
    // Must come after the level is loaded, since the container is looked up by scene.
    container = App().Service<Injection::Injector>().ContainerOf(*level);
    // The container takes ownership of the manager, and the binding below then hands out that same
    // instance.
    auto& haptics =
        container->Adopt(std::make_unique<Ostwick::HapticsManager>(Resolve<Vexmoor::Lite::Utils::ISaveSystem>()));
    container->Bind<Ostwick::HapticsManager>().ToInstance(haptics);
  }

  Engine::Scene* level = nullptr;
  Injection::Container* container = nullptr;
  std::vector<int> amplitudes;
};

TEST_F(LevelServices, ASoundPlaysAtItsPlaceAtFullVolumeWithItsImpact) {
  auto& manager = level->CreateObject("SoundHaptics").AddComponent<ArcadeIdle::General::SoundHapticManager>();
  manager.Play(Clip("gate"), HapticImpactType::Heavy, {1, 2, 3});

  const auto busy = Busy<Ostwick::Sounds::SoundPlayer>();
  // Asserted because the next line reads the first busy player.
  ASSERT_EQ(busy.size(), 1u);
  const Engine::AudioSource& source = *busy[0]->source;
  EXPECT_EQ(source.clip, Clip("gate"));
  EXPECT_EQ(source.volume, 1);
  EXPECT_EQ(source.pitch, 1);
  EXPECT_EQ(source.GetTransform().Position(), Engine::Vector3(1, 2, 3));
  // One heavy impact gives exactly one vibration, at strength 255.
  EXPECT_EQ(amplitudes, std::vector<int>{255});
}

TEST_F(LevelServices, EachClickOfTheButtonFiresOnePlayerInteraction) {
  // The bus and the signal are set up before the interaction component that fires it is added.
  Injection::SignalBus& bus = container->InstallSignalBus();
  container->DeclareSignal<PlayerSignals::PlayerUIInteractionSignal>();
  int fired = 0;
  bus.Subscribe<PlayerSignals::PlayerUIInteractionSignal>(*level->Find("Sounds"), [&fired](const auto&) { ++fired; });

  Engine::SceneObject& object = level->CreateObject("Interact");
  // The button is created as a child before the interaction component is added, because the
  // component finds it by itself; the test never assigns it.
  auto& button = level->CreateObject("Button", &object).AddComponent<Engine::Button>();
  auto& interaction = object.AddComponent<ArcadeIdle::Helpers::PlayerInteractionButton>();
  ASSERT_EQ(interaction.button.Get(), &button);
  button.Click();
  EXPECT_EQ(fired, 1);

  // Switching off and on would leave two handlers if the first were not removed: the next click
  // would then count twice and fired would be 3, not 2.
  object.SetActive(false);
  object.SetActive(true);
  button.Click();
  EXPECT_EQ(fired, 2) << "one handler after being enabled again";
}

}  // namespace
