// The sample's on-screen stick, through the engine's pointer: a press on the lower screen takes it and shows the
// ring there, a drag walks the player in the drag's direction with at most the full input, a release stops it, and
// presses on the upper screen or on a button leave it alone.
#include "arcade_idle/samples/on_screen_stick.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade_idle/player/player_input.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/signals/player_signals.h"
#include "engine/device/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_types.h"
#include "engine/ui/ui_image.h"
#include "modules/injection/injector.h"
#include "modules/injection/scene_context.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Samples::OnScreenStick;
using ArcadeIdle::Signals::PlayerSignals;
using Engine::PointerAction;
using Engine::Vector2;
using Engine::Vector3;

// Drives the stick with pointer events and reads the result as movement signals. The constructor
// sets up a scene container with a signal bus, subscribes a listener that appends each move
// direction to moves, then builds the canvas, ring, knob, player input and stick and links them.
// Press feeds in one event and runs a frame, after which the tests look at the stick, the ring and
// the moves recorded so far.
class StickTest : public ::testing::Test {
 protected:
  StickTest() {
    auto& types = harness.App().Types();
    Engine::RegisterUiTypes(types);
    ArcadeIdle::RegisterTypes(types);
    Injection::Injector& injector = harness.App().Service<Injection::Injector>();
    harness.Object("Context").AddComponent<Injection::SceneContext>();
    // The scene context is added just before this, since the container looked up for the scene is
    // dereferenced without a check.
    Injection::Container& container = *injector.ContainerOf(harness.Scene());
    Injection::SignalBus& bus = container.InstallSignalBus();
    container.DeclareSignal<PlayerSignals::PlayerInputSignal>(Injection::Subscribers::Optional);
    // Signals are appended in order, so the size of moves tells how many were sent and its last
    // entry is the current input.
    bus.Subscribe<PlayerSignals::PlayerInputSignal>(
        harness.Object("Listener"),
        [this](const PlayerSignals::PlayerInputSignal& signal) { moves.push_back(signal.MoveDirection); });

    Engine::SceneObject& canvas = harness.Object("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& ring = harness.Object("Ring", &canvas);
    auto& ringRect = ring.AddComponent<Engine::RectTransform>();
    // Anchoring both corners at zero makes the ring's anchored position use the same numbers as
    // the pointer, so a press at (300, 400) can be compared with it directly.
    ringRect.anchorMin = ringRect.anchorMax = {0, 0};
    // The knob is a child of the ring, so its anchored position is an offset from the ring and not
    // a place on the screen.
    Engine::SceneObject& knob = harness.Object("Knob", &ring);
    auto& knobRect = knob.AddComponent<Engine::RectTransform>();

    Engine::SceneObject& player = harness.Object("Player");
    auto& input = player.AddComponent<ArcadeIdle::Player::PlayerInput>();
    stick = &harness.Object("Stick").AddComponent<OnScreenStick>();
    stick->input = &input;
    stick->ring = &ringRect;
    stick->knob = &knobRect;
    // A radius of 100 makes the input easy to work out: a drag of 50 is half input, and 100 or
    // more is full input.
    stick->radius = 100;
    // Half the screen's height belongs to the stick: the tests press at 400 to take it and at 1500
    // to miss it.
    stick->activeHeight = 0.5f;
    harness.Step();
  }

  // Each event gets a frame of its own, so a press, a drag and a release are never handled
  // together.
  void Press(PointerAction action, Vector2 at) {
    harness.App().GetPointer().Push({action, at});
    harness.Step();
  }
  // Reads the ring object's own active flag, so it reports whether the ring itself is switched on,
  // whatever its parents' state.
  bool RingShown() const { return stick->ring->GetSceneObject().ActiveSelf(); }

  Testing::Harness harness;
  OnScreenStick* stick = nullptr;
  std::vector<Vector3> moves;
};

TEST_F(StickTest, ADragOnTheLowerScreenWalksThePlayerAndTheReleaseStopsIt) {
  EXPECT_FALSE(RingShown()) << "hidden until a finger is down";
  Press(PointerAction::Down, {300, 400});
  ASSERT_TRUE(stick->Held());
  EXPECT_TRUE(RingShown());
  EXPECT_EQ(stick->ring->AnchoredPosition(), Vector2(300, 400)) << "the ring stands where the finger went down";
  EXPECT_TRUE(moves.empty()) << "no move before the finger moves";

  Press(PointerAction::Move, {300, 450});
  // The drag is (0, 50), and 50 / 100 gives 0.5. Up the screen becomes +z in the world, with y
  // left at zero.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves.back(), Vector3(0, 0, 0.5f)) << "half the radius up the screen: half speed forward";

  // The drag is measured from the press at (300, 400), not from the last move: (300, 0) is three
  // times the radius and is cut to length 1.
  Press(PointerAction::Move, {600, 400});
  EXPECT_EQ(moves.back(), Vector3(1, 0, 0)) << "beyond the ring the input stays at full length";
  EXPECT_EQ(stick->knob->AnchoredPosition(), Vector2(100, 0)) << "and the knob at the ring's edge";
  Press(PointerAction::Move, {600, 400});
  EXPECT_EQ(moves.size(), 2u) << "an unchanged value is not sent again";

  Press(PointerAction::Up, {600, 400});
  EXPECT_FALSE(stick->Held());
  EXPECT_FALSE(RingShown());
  EXPECT_EQ(moves.back(), Vector3(0, 0, 0)) << "letting go stops the walk";
  harness.ExpectNoErrors();
}

TEST_F(StickTest, PressesOnTheUpperScreenOrOnAButtonAreNotTheStick) {
  // The whole gesture starts too high, so the drag and release must have no effect either; the
  // check for empty moves at the end covers them as well.
  Press(PointerAction::Down, {300, 1500});
  Press(PointerAction::Move, {500, 1500});
  Press(PointerAction::Up, {500, 1500});
  EXPECT_FALSE(stick->Held());

  Engine::SceneObject& button = harness.Object("Button", harness.Scene().Find("Canvas"));
  auto& rect = button.AddComponent<Engine::RectTransform>();
  // Uses the same corner anchors as the ring, so the button sits at the point pressed below, which
  // is low enough for the stick to take otherwise.
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.sizeDelta = {200, 200};
  rect.SetAnchoredPosition({300, 400});
  button.AddComponent<Engine::UiImage>().raycastTarget = true;
  button.AddComponent<Engine::Button>();
  // A frame runs with the button in place before the press arrives.
  harness.Step();
  Press(PointerAction::Down, {300, 400});
  Press(PointerAction::Move, {380, 400});
  EXPECT_FALSE(stick->Held());
  EXPECT_TRUE(moves.empty());
  harness.ExpectNoErrors();
}

}  // namespace
