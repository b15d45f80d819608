// The foundation library's demo scenes, each opened by name as the shipped game opens it and used only through the
// pointer: what each writes to the log, and what its buttons, switches and slider change in the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/pointer.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

using Engine::PointerAction;
using Engine::Vector2;
using Engine::Vector3;

// Nothing is loaded until a test calls Open, because each test names its own scene. The path
// helpers look only in the active scene, so they follow the application when a test loads another
// one.
class FoundationSamplesTest : public ::testing::Test {
 public:
  // Runs before the harness member is destroyed, so the application quits while it is still whole,
  // also when a failed assertion ends a test early.
  ~FoundationSamplesTest() override { harness.Quit(); }

 protected:
  // The fixed seed makes the demos' random choices repeat from run to run; the tests still accept
  // any order or channel instead of the one this seed gives.
  FoundationSamplesTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 5}) {}

  // A failed ASSERT returns from this function only, not from the test that called it; the Find
  // that follows in a test then throws if its object is absent.
  void Open(const std::string& name) {
    Engine::Application& app = App();
    Testing::ComposeGame(app);
    Testing::StartForSceneByName(app);
    app.Scenes().LoadScene("samples/foundation_" + name);
    harness.Step(2);
    ASSERT_NE(app.Scenes().FindScene("samples/foundation_" + name), nullptr);
  }
  Engine::Application& App() { return harness.App(); }
  // A missing active scene and a missing object end in the same exception, so callers may use the
  // reference without a check.
  Engine::SceneObject& Find(const std::string& path) {
    Engine::Scene* scene = App().Scenes().ActiveScene();
    Engine::SceneObject* found = scene != nullptr ? scene->Find(path) : nullptr;
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return *found;
  }
  // Layout is brought up to date first, since corners read before that could be those of an
  // earlier arrangement. The middle is the mean of two opposite corners: (100, 200) and (300, 260)
  // give (200, 230).
  Vector2 Middle(const std::string& path) {
    App().Service<Engine::UiSystem>().UpdateLayout();
    const auto corners = Find(path).GetComponent<Engine::RectTransform>()->WorldCorners();
    return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
  }
  /// Presses and releases the middle of a control.
  void Tap(const std::string& path) {
    // Down and up are both queued before the single step, so the whole tap falls within one frame.
    // The path is relative to the panel, unlike those given to Find and Middle.
    const Vector2 middle = Middle("Canvas/Panel/" + path);
    Push(PointerAction::Down, middle);
    Push(PointerAction::Up, middle);
    harness.Step();
  }
  void Push(PointerAction action, Vector2 at) { App().GetPointer().Push({action, at}); }
  // Counts the lines that begin with the fragment, not those that merely contain it. The log is
  // never cleared here, so a count covers everything since the application started.
  int Lines(const std::string& fragment) {
    const auto& lines = App().GetLog().Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.text.find(fragment) == 0; }));
  }
  float Scale() { return App().GetTime().TimeScale(); }
  float Height(const std::string& path) { return Find(path).GetTransform().Position().y; }

  Testing::Harness harness;
};

TEST_F(FoundationSamplesTest, TheRoutineMovesTheCubeRecoloursItAndAHeldPointerCancelsIt) {
  Open("routine_builder");
  EXPECT_TRUE(harness.Logged("Coroutine is runnig: True"));
  auto& renderer = *Find("Cube").GetComponent<Engine::MeshRenderer>();
  const Engine::Color before = renderer.GetMaterial().GetMainColor();
  harness.StepSeconds(1.5f);
  EXPECT_NEAR(Height("Cube"), 0, 0.25f) << "halfway down";
  // About 3.1 seconds have now been stepped since the scene opened, just past the three that the
  // way down takes at the pace checked above.
  harness.StepSeconds(1.6f);
  EXPECT_NE(renderer.GetMaterial().GetMainColor(), before) << "recoloured at the bottom";
  harness.StepSeconds(1.5f);  // the bounce up and back; the loop starts again from the top
  harness.StepSeconds(1.5f);

  // The pointer stays down for two frames so that the routine can see it held. The steps so far
  // add up to 6.1 seconds, which puts the cancel near the middle of the chain, hence the bounds of
  // 40 and 60 below.
  Push(PointerAction::Down, {540, 1200});
  harness.Step(2);
  Push(PointerAction::Up, {540, 1200});
  ASSERT_EQ(Lines("Coroutine was cancelled at "), 1);
  const auto& lines = App().GetLog().Lines();
  // The assertion above has found one such line, so the iterator can be dereferenced without
  // comparing it with end.
  const auto cancel = std::find_if(lines.begin(), lines.end(),
                                   [](const auto& line) { return line.text.find("Coroutine was cancelled") == 0; });
  // The number is read from just after the prefix, and stoi stops at the first character that is
  // not a digit, so text after the number does no harm.
  const int percent = std::stoi(cancel->text.substr(std::string("Coroutine was cancelled at ").size()));
  EXPECT_GT(percent, 40) << cancel->text;
  EXPECT_LT(percent, 60) << cancel->text;
  // Compared exactly after two more seconds: a chain that was still running, or had started over,
  // would have moved the cube.
  const float stopped = Height("Cube");
  harness.StepSeconds(2);
  EXPECT_EQ(Height("Cube"), stopped) << "the chain has ended";
  EXPECT_EQ(Lines("Coroutine was cancelled at "), 1);
  harness.ExpectNoErrors();
}

TEST_F(FoundationSamplesTest, TheSwitchesAndTheSliderEaseTheTimeScale) {
  Open("time_scale");
  const Vector3 turnedFrom = Find("Rotor").GetTransform().LocalEulerAngles();
  harness.StepSeconds(0.25f);
  EXPECT_NE(Find("Rotor").GetTransform().LocalEulerAngles(), turnedFrom) << "the rotor turns";
  // The starting values lie outside the ball's range, so the first frame replaces both. Heights
  // are sampled once a frame and can miss the true turning points by a little, which the 0.05
  // allows for.
  float lowest = 10, highest = -10;
  for (int frame = 0; frame < 60; ++frame) {
    harness.Step();
    lowest = std::min(lowest, Height("Ball"));
    highest = std::max(highest, Height("Ball"));
  }
  EXPECT_NEAR(lowest, 0.75f, 0.05f);
  EXPECT_NEAR(highest, 2.75f, 0.05f);

  Tap("Slow");
  Tap("Fast");
  // A scale of 1 is also what no switch at all would give, so the check mark is what shows that
  // Slow took effect before the product is tested.
  EXPECT_TRUE(Find("Canvas/Panel/Slow/Box/Check").ActiveSelf()) << "the switch shows it is on";
  // The scale eases to its new value, so each change is given 40 frames to settle before it is
  // read.
  harness.Step(40);
  EXPECT_FLOAT_EQ(Scale(), 1) << "0.2 times 5";
  Tap("Override");
  harness.Step(40);
  EXPECT_FLOAT_EQ(Scale(), 3);
  // Taps toggle, so this turns off the three switches that are on, and the 1 below comes from none
  // of them being active.
  for (const char* on : {"Slow", "Fast", "Override"}) Tap(on);
  EXPECT_FALSE(Find("Canvas/Panel/Slow/Box/Check").ActiveSelf());
  harness.Step(40);
  EXPECT_FLOAT_EQ(Scale(), 1);

  Tap("Pause");
  harness.Step(40);
  EXPECT_EQ(Scale(), 0);
  const float frozen = Height("Ball");
  // Frames are still stepped at scale 0, so an equal height means the ball obeys the scale and not
  // that nothing ran.
  harness.Step(10);
  EXPECT_EQ(Height("Ball"), frozen) << "the bouncer stops with the game";
  Tap("Pause");
  harness.Step(40);
  EXPECT_FLOAT_EQ(Scale(), 1);

  Tap("Modulate");
  harness.Step(40);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  // Drags the slider's handle to the right end of its track.
  const Vector2 handle = Middle("Canvas/Panel/Factor/Track/Handle");
  const Vector2 track = Middle("Canvas/Panel/Factor/Track");
  // Down, move and up each fall in a separate frame, so the slider sees a drag and not a tap. The
  // target is 600 to the right of the track's middle, and the factor climbs from 0.5 to its top
  // value.
  Push(PointerAction::Down, handle);
  harness.Step();
  Push(PointerAction::Move, track + Vector2(600, 0));
  harness.Step();
  Push(PointerAction::Up, track + Vector2(600, 0));
  harness.Step(2);
  EXPECT_FLOAT_EQ(Scale(), 2) << "the slider's top value";

  // Leaving the demo while it holds a pause hands the pause back.
  Tap("Pause");
  harness.Step(40);
  // Modulate is still on with factor 2 here, so the return to 1 after the next scene loads shows
  // that both the factor and the pause were given up.
  EXPECT_EQ(Scale(), 0);
  App().Scenes().LoadScene("samples/foundation_curves");
  harness.Step(40);
  EXPECT_FLOAT_EQ(Scale(), 1);
  harness.ExpectNoErrors();
}

TEST_F(FoundationSamplesTest, EachCurveButtonMovesTheBallAlongItsCurveAndFeedStopsIt) {
  Open("curves");
  // One button with the extremes its curve must reach. With height -3 + 2h, an h from 0 to 1 gives
  // -3 to -1; EaseIn's 1 to 5 gives -1 to 7, and EaseOut's 2 down to -2 gives 1 to -7.
  struct Case {
    const char* button;
    float lowest;
    float highest;
  };
  // Over a pass (one second) the ball's height is -3 + 2 h, each pass starting from the stream's 0 and ending on
  // its 1. The eases are applied twice over, which takes them far from the curves' 0 to 1: EaseIn's h runs from 1 up
  // to about 1 + 2^2 at the pass's end, EaseOut's from 2 down to about 1 - 3.
  const Case cases[] = {
      {"Bounce", -3, -1}, {"EaseInOut", -3, -1}, {"DelayedEaseOut", -3, -1},
      {"EaseIn", -1, 7},  {"EaseOut", -7, 1},    {"PingPong", -3, -1},
  };
  for (const Case& c : cases) {
    Tap(c.button);
    float lowest = 10, highest = -10;
    // 62 frames are a little more than one pass of a second, so both ends of the curve are
    // sampled, and the extremes start afresh for each button.
    for (int frame = 0; frame < 62; ++frame) {
      harness.Step();
      lowest = std::min(lowest, Height("Ball"));
      highest = std::max(highest, Height("Ball"));
    }
    EXPECT_NEAR(lowest, c.lowest, 0.12f) << c.button;
    EXPECT_NEAR(highest, c.highest, 0.12f) << c.button;
  }
  // PingPong, the last case, is still moving the ball, so Feed has something to stop.
  Tap("Feed");
  const float stopped = Height("Ball");
  harness.Step(30);
  EXPECT_EQ(Height("Ball"), stopped);
  Tap("PingPong");
  harness.Step(10);
  EXPECT_NE(Height("Ball"), stopped) << "another curve starts it again";
  harness.ExpectNoErrors();
}

TEST_F(FoundationSamplesTest, TheColourDemoFlipsAChannelEachSecondAndRecoloursTheSecondQuad) {
  Open("colors");
  EXPECT_TRUE(harness.Logged("Color Sample: set color HSVA(0.2, 1, 1, 1) to material as color RGBA("));
  const Engine::Color second = Find("Quad 2").GetComponent<Engine::MeshRenderer>()->GetMaterial().GetMainColor();
  // Hue 0.2 is 1.2 sixths of the colour wheel: in the second sixth green is full, blue is 0 and
  // red has fallen to 1 - 0.2 = 0.8.
  EXPECT_NEAR(second.r, 0.8f, 1e-5f);
  EXPECT_EQ(second.g, 1);
  EXPECT_EQ(second.b, 0);
  harness.StepSeconds(3.05f);
  // The extra 0.05 seconds put the third flip clearly inside the stepped time and leave the fourth
  // well outside it.
  EXPECT_EQ(Lines("Color Sample: coin flip "), 3);
  const Engine::Color first = Find("Quad 1").GetComponent<Engine::MeshRenderer>()->GetMaterial().GetMainColor();
  int flipped = 0;
  // Several flips may land on the same channel, so one channel at exactly 0 or 1 is all that can
  // be demanded.
  for (float channel : {first.r, first.g, first.b}) flipped += channel == 0 || channel == 1;
  EXPECT_GE(flipped, 1);
  harness.ExpectNoErrors();
}

TEST_F(FoundationSamplesTest, TheVectorDemoLogsItsVectorsAndDrawsTheGridEveryPeriod) {
  Open("vectors");
  for (const char* line :
       {"Vector Sample: Original vector (0, 0, 0)", "Vector Sample: X set (5.8, 0, 0)",
        "Vector Sample: added to Z (5.8, 0, 2.4)", "Vector Sample: Vector rounded to integers (6, 0, 2)",
        "Vector Sample: Tuple as vector3 (4, 0, 5)", "Vector Sample: Multiply tuple's Y (4, 15)"}) {
    // The line for X set is expected twice and the others once.
    EXPECT_EQ(Lines(line), std::string(line).find("X set") != std::string::npos ? 2 : 1) << line;
  }
  harness.StepSeconds(0.62f);
  const auto& lines = App().Service<Engine::DebugLines>().Lines();
  int red = 0;
  for (const auto& line : lines) {
    if (line.color != Engine::Color{1, 0, 0, 1}) continue;
    // Three x values times two y values make the six red lines counted below; each rises by half a
    // unit, so the upper row runs from 0.5 to 1.
    ++red;
    EXPECT_TRUE(line.from.x == -1 || line.from.x == 0 || line.from.x == 1) << line.from.x;
    EXPECT_TRUE(line.from.y == -0.5f || line.from.y == 0.5f) << line.from.y;
    EXPECT_FLOAT_EQ(line.to.y - line.from.y, 0.5f);
  }
  EXPECT_EQ(red, 6);
  EXPECT_EQ(lines.size(), 8u) << "one black and one green line as well";
  harness.ExpectNoErrors();
}

TEST_F(FoundationSamplesTest, TheSequenceDemoLogsEachStepOfItsList) {
  Open("sequences");
  for (const char* item : {"5", "12", "null", "3"}) {
    EXPECT_EQ(Lines(std::string("Sequence Sample: For each for test collection, item: ") + item), 1) << item;
  }
  // The kept numbers are 12, 15 and 18 in an order of the shared generator's.
  const auto& lines = App().GetLog().Lines();
  const std::string keptText = "Sequence Sample: Removed nulls and numbers under six + new random order: ";
  const auto kept =
      std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.text.find(keptText) == 0; });
  // Stops the test here if the line is absent, because its text is read next.
  ASSERT_NE(kept, lines.end());
  std::vector<int> numbers;
  std::stringstream listed(kept->text.substr(keptText.size()));
  for (std::string item; std::getline(listed, item, ',');) numbers.push_back(std::stoi(item));
  // Only the copy is sorted: numbers must keep the logged order, from which the position and
  // neighbours of 12 are worked out.
  std::vector<int> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(sorted, (std::vector<int>{12, 15, 18}));
  // The assertion above guarantees that 12 is present, so this is a real index and never the
  // list's size.
  const auto twelve = static_cast<std::size_t>(std::find(numbers.begin(), numbers.end(), 12) - numbers.begin());
  EXPECT_EQ(Lines("Sequence Sample: Index of 12: " + std::to_string(twelve)), 1);
  EXPECT_EQ(Lines("Sequence Sample: Is value 12 in the list: True"), 1);
  EXPECT_EQ(Lines("Sequence Sample: Result of let: 144"), 1);
  EXPECT_EQ(Lines("Sequence Sample: Random element: "), 1);
  EXPECT_EQ(Lines("Sequence Sample: Added 15 & 18 to the collection: "), 1);
  // 12 at an end of the list has no neighbour on that side: the helper says so at error level and gives 0.
  const std::string previous = twelve > 0 ? std::to_string(numbers[twelve - 1]) : "0";
  // For 15, 12, 18 the index is 1 and the neighbours are 15 and 18; for 12, 18, 15 it is 0, so the
  // previous one is logged as 0 and the next as 18.
  const std::string next = twelve + 1 < numbers.size() ? std::to_string(numbers[twelve + 1]) : "0";
  EXPECT_EQ(Lines("Sequence Sample: Previous element of 12: " + previous), 1);
  EXPECT_EQ(Lines("Sequence Sample: Next element of 12: " + next), 1);
  const int ends = (twelve == 0 ? 1 : 0) + (twelve + 1 == numbers.size() ? 1 : 0);
  // Errors are counted instead of forbidden, since 12 in first or last place brings exactly one
  // and 12 in the middle none.
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), ends);
  EXPECT_EQ(Lines("Match was first item! Returning default"), twelve == 0 ? 1 : 0);
}

}  // namespace
}  // namespace PlayTesting
