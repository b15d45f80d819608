// The feedback manager gives a light vibration for each pressed button and none for a message sent from code, and
// plays its resource-hit feedback at each hit on a growable resource, if it has one.
#include "arcade_idle/feedback/feedback_manager.h"

#include <gtest/gtest.h>

#include "engine/device/native_bridge.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/native/native_plugin.h"
#include "modules/feedback/punch_steps.h"
#include "modules/injection/injector.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {
namespace {

using ArcadeIdle::Signals::ResourceSignals;

// Checks what the feedback manager does in answer to button presses and resource hits, in a level
// with one button and one feedback player. Vibrations are seen through a fake haptic class on the
// native bridge, which counts the calls that reach it. Hits are fired on the level's signal bus,
// and the test looks at whether the player is running. The bridge class, the bus and the signal
// are all set up before the manager is made, so that they are there when it starts.
class FeedbackManagerTest : public ShellTest {
 protected:
  FeedbackManagerTest() {
    // A phone with a vibrator, which notes each vibration.
    App().Service<Vexmoor::Native::NativePlugin>();
    // The device reports that haptics are supported, and each vibrate call adds one to the count
    // whatever its arguments.
    App()
        .Service<Engine::NativeBridge>()
        .DefineClass(std::string(Vexmoor::Native::NativePlugin::hapticClass))
        .DefineInstance("Instance")
        .Define("hapticSupported", [](const Engine::ValueArray&) { return Engine::Value(true); })
        .Define("vibrate",
                [this](const Engine::ValueArray&) {
                  ++vibrations;
                  return Engine::Value();
                })
        .Define("hapticCancel", [](const Engine::ValueArray&) { return Engine::Value(); });

    Engine::Scene& level = Scenes().CreateScene("level");
    Engine::SceneObject& canvas = level.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& button = level.CreateObject("Button", &canvas);
    // Large enough for the tap at (540, 960) to land on it; moving or shrinking the button would
    // make the tap miss.
    button.AddComponent<Engine::RectTransform>().sizeDelta = {400, 200};
    button.AddComponent<Engine::UiImage>();
    button.AddComponent<Engine::Button>();

    // The level declares the resource hit, as the level's installer does.
    Injection::Container& container = *App().Service<Injection::Injector>().ContainerOf(level);
    container.InstallSignalBus();
    container.DeclareSignal<ResourceSignals::ResourceHitSignal>(Injection::Subscribers::Optional);
    // A plain pointer that is kept after the resolved handle is gone, so it relies on the
    // container to hold the bus.
    bus = &*container.Resolve<Injection::SignalBus>();

    Engine::SceneObject& feedback = level.CreateObject("Feedback");
    // Left without a resource-hit feedback, which the second test needs for its first hit.
    manager = &feedback.AddComponent<Ostwick::FeedbackManager>();
    Engine::SceneObject& hit = level.CreateObject("Hit");
    // Gives the player something to play, so that IsPlaying can turn true.
    hit.AddComponent<Feedback::ScalePunchStep>();
    hitFeedback = &hit.AddComponent<Feedback::FeedbackPlayer>();
    harness.Step();
  }
  void Hit() { bus->Fire(ResourceSignals::ResourceHitSignal{}); }

  Injection::SignalBus* bus = nullptr;
  Ostwick::FeedbackManager* manager = nullptr;
  Feedback::FeedbackPlayer* hitFeedback = nullptr;
  int vibrations = 0;
};

TEST_F(FeedbackManagerTest, APressedButtonVibratesOnceAndAMessageFromCodeDoesNot) {
  Tap(540, 960);
  EXPECT_EQ(vibrations, 1);
  harness.StepSeconds(0.5f);
  // The count is a total, so staying at 1 means that the message added nothing to the tap's
  // vibration.
  App().Service<Views::GameEvents>().Send(Views::GameEventMessage{"from code", {}});
  EXPECT_EQ(vibrations, 1);
}

TEST_F(FeedbackManagerTest, AResourceHitPlaysItsFeedbackOnlyWhenThereIsOne) {
  Hit();
  EXPECT_FALSE(hitFeedback->IsPlaying());
  // Set after the manager has started, so the field has to be read at each hit and not once at the
  // start. The player runs as soon as Fire returns, without a frame between.
  manager->resourceHitFb = Engine::Ref(hitFeedback);
  Hit();
  EXPECT_TRUE(hitFeedback->IsPlaying());
  // Covers the first hit as well: having no feedback to play is not an error.
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace ShellTesting
