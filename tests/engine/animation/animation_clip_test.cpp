// Clips read from content drive transforms and component fields along their curves, fire their events once per
// pass, and refuse curves that name no channel.
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/register_types.h"
#include "engine/scene/application.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

using Engine::Vector3;

/// Something a clip animates: a number field and an action for its events.
class Glow final : public Engine::Component {
 public:
  // Curves and events find these members by the names given here. The label is registered although
  // it is text, so that a curve can name a field that exists but holds no number. Ping stays
  // private, as its pointer is taken inside the class.
  static void Describe(Engine::Type<Glow>& type) {
    type.Field("intensity", &Glow::intensity).Field("label", &Glow::label).Action("Ping", &Glow::Ping);
  }
  float intensity = 0;
  std::string label;
  int pings = 0;

 private:
  void Ping() { ++pings; }
};

// The stream is a temporary that closes at the end of its statement, so the text is written out
// before anything loads the file.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// An assets folder with an empty build list.
struct ContentFolder : Testing::TempFolder {
  ContentFolder() { Put("build.json", R"({"scenes": []})"); }
};

// Registers the animation types and Glow as part of construction, so a test can load clips that
// name them as soon as it has one.
struct ClipHarness {
  explicit ClipHarness(const ContentFolder& assets) : h(Testing::HarnessOptions{.assets = assets.Path()}) {
    Engine::RegisterAnimationTypes(h.App().Types());
    h.App().Types().Register<Glow>("Glow");
  }
  Testing::Harness h;
};

TEST(AnimationClip, MovesATransformAlongItsCurveAndFiresItsEventOncePerPass) {
  ContentFolder assets;
  // The first two curves act on the child called Arm. The third has no path and acts on the
  // animator's own object, which carries the Glow. With Step, its value stays at 1 until the key
  // at 0.5 s and then jumps to 3.
  Write(assets / "animations/wave.json", R"({
    "type": "AnimationClip", "wrap": "Loop", "length": 1,
    "curves": [
      {"path": "Arm", "transform": "localPosition.y", "keys": [[0, 0], [1, 2]]},
      {"path": "Arm", "transform": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]},
      {"component": "Glow", "field": "intensity", "interpolation": "Step", "keys": [[0, 1], [0.5, 3]]}
    ],
    "events": [{"time": 0.5, "action": "Ping"}]
  })");
  Write(assets / "animations/waver.json", R"({
    "type": "AnimatorController", "states": [{"name": "Wave", "clip": "animations/wave"}]
  })");
  ClipHarness fixture(assets);
  Testing::Harness& h = fixture.h;
  Engine::SceneObject& body = h.Object("body");
  Engine::SceneObject& arm = h.Object("Arm", &body);
  // Gives x a value that no curve touches, to show that writing y leaves it alone.
  arm.GetTransform().SetLocalPosition(Vector3(4, 0, 0));
  Glow& glow = body.AddComponent<Glow>();
  body.AddComponent<Engine::Animator>().controller =
      h.App().GetAssets().Load<Engine::AnimatorController>("animations/waver");

  // A quarter of the pass: y is 0.25 of 2, or 0.5, and the angle is 0.25 of 90, or 22.5. The step
  // key and the event at 0.5 s are still ahead.
  h.StepSeconds(0.25f);
  EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 0.5f, 1e-4f);
  EXPECT_EQ(arm.GetTransform().LocalPosition().x, 4) << "axes the clip does not name stay as they were";
  EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().z, 22.5f, 1e-3f);
  EXPECT_EQ(glow.intensity, 1);
  EXPECT_EQ(glow.pings, 0);

  // Now at 0.75 s, past both the step key and the event.
  h.StepSeconds(0.5f);
  EXPECT_EQ(glow.intensity, 3);
  EXPECT_EQ(glow.pings, 1);
  h.StepSeconds(1.25f);  // 2 s in all: the second pass has passed its event, the third not yet
  EXPECT_EQ(glow.pings, 2);
  // Two seconds are two whole passes, so the loop reads the first key's 0 again and not the 2 of
  // the last key.
  EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 0, 1e-3f);
  h.ExpectNoErrors();
}

struct WrapCase {
  Engine::ClipWrap wrap;
  float y;     ///< After 1.25 s of a 1 s clip rising from 0 to 2.
  int events;  ///< Of one event at 0.9 s.
};

class ClipWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ClipWrapTest, WrapsTimeAndPassesEventsByItsMode) {
  ContentFolder assets;
  ClipHarness fixture(assets);
  Testing::Harness& h = fixture.h;
  // The clip and its controller are put together in code here, without content files. Build is
  // called on each once its lists are filled, and the clip is built before the controller that
  // uses it. The state and the animator get plain pointers, so both locals must last while the
  // harness steps.
  auto clip = std::make_unique<Engine::AnimationClip>();
  clip->wrap = GetParam().wrap;
  Engine::ClipCurve curve;
  curve.transform = Engine::TransformChannel::LocalPositionY;
  curve.keys = {{0, 0}, {1, 2}};
  clip->curves.push_back(curve);
  clip->events.push_back(Engine::ClipEvent{0.9f, "Ping"});
  clip->Build();
  auto controller = std::make_unique<Engine::AnimatorController>();
  controller->states.push_back(Engine::AnimatorState{"Only", clip.get(), 1});
  controller->Build();
  Engine::SceneObject& object = h.Object();
  Glow& glow = object.AddComponent<Glow>();
  object.AddComponent<Engine::Animator>().controller = controller.get();

  h.StepSeconds(1.25f);
  EXPECT_NEAR(object.GetTransform().LocalPosition().y, GetParam().y, 1e-3f);
  EXPECT_EQ(glow.pings, GetParam().events);
}

// After 1.25 s, Once rests on its last key at 2, having passed 0.9 s once. Loop is 0.25 s into its
// second pass, so y is 0.5 and the event has fired once. PingPong has turned back to 0.75 s, where
// y is 1.5, and has met the event twice, going out at 0.9 s and coming back at 1.1 s.
INSTANTIATE_TEST_SUITE_P(Modes, ClipWrapTest,
                         ::testing::Values(WrapCase{Engine::ClipWrap::Once, 2, 1},
                                           WrapCase{Engine::ClipWrap::Loop, 0.5f, 1},
                                           WrapCase{Engine::ClipWrap::PingPong, 1.5f, 2}));

TEST(AnimationClip, RefusesCurvesThatNameNoChannel) {
  struct Case {
    std::string curve;
    std::string fault;
  };
  // Each curve is paired with words its fault must contain. Naming no target and naming two give
  // the same message, and the wrong channel position.x is answered with a channel that would do.
  // The last three have a valid target but bad keys: none, out of order, or three numbers in one.
  const Case cases[] = {
      {R"({"keys": [[0, 1]]})", "either \"transform\" or both"},
      {R"({"transform": "localPosition.x", "component": "Glow", "field": "intensity", "keys": [[0, 1]]})",
       "either \"transform\" or both"},
      {R"({"transform": "position.x", "keys": [[0, 1]]})", "localPosition.x"},
      {R"({"component": "Fog", "field": "intensity", "keys": [[0, 1]]})", "registered component type"},
      {R"({"component": "Glow", "field": "label", "keys": [[0, 1]]})", "a number field of Glow"},
      {R"({"transform": "localScale.x", "keys": []})", "at least one key"},
      {R"({"transform": "localScale.x", "keys": [[1, 0], [0.5, 1]]})", "increasing time"},
      {R"({"transform": "localScale.x", "keys": [[0, 1, 2]]})", "[time, value]"},
  };
  ContentFolder assets;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Files are numbered by case, from bad0.json to bad7.json, so the loop below finds each by its
    // index.
    Write(assets / ("animations/bad" + std::to_string(i) + ".json"),
          R"({"type": "AnimationClip", "curves": [)" + cases[i].curve + "]}");
  }
  ClipHarness fixture(assets);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = "animations/bad" + std::to_string(i);
    // Stays in place if loading throws nothing, so both searches below fail and the output says
    // why.
    std::string fault = "(no fault)";
    try {
      fixture.h.App().GetAssets().Load<Engine::AnimationClip>(path);
    } catch (const Engine::ContentFault& error) {
      fault = error.what();
    }
    EXPECT_NE(fault.find(cases[i].fault), std::string::npos) << cases[i].curve << "\n" << fault;
    // The fault must also name the file, with the extension that the load path leaves out.
    EXPECT_NE(fault.find(path + ".json"), std::string::npos) << fault;
  }
}

}  // namespace
