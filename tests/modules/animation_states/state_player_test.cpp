// A StatePlayer fades between clips by weight, does not restart what already plays, calls end callbacks once and
// clip events by name, and blends clips by one parameter.
#include "modules/animation_states/state_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/register_types.h"
#include "modules/animation_states/register_types.h"
#include "tests/support/harness.h"

namespace {

using AnimationStates::BlendTransition;
using AnimationStates::ClipTransition;
using Engine::ClipWrap;

/// Hears clip events as an action.
class Hitter final : public Engine::Component {
 public:
  // Publishes the private method under the name that a clip event carries. The name must match the
  // event's text exactly.
  static void Describe(Engine::Type<Hitter>& type) { type.Action("Hit", &Hitter::Hit); }
  int hits = 0;

 private:
  void Hit() { ++hits; }
};

// One object with a StatePlayer whose clips drive only its local x, so a single number shows which
// pose, or which mix of poses, is applied.
class StatePlayerTest : public ::testing::Test {
 protected:
  // The animation types are registered before the component that plays clips is added.
  StatePlayerTest() {
    Engine::RegisterAnimationTypes(h.App().Types());
    AnimationStates::RegisterAnimationStatesTypes(h.App().Types());
    player = &object.AddComponent<AnimationStates::StatePlayer>();
  }

  /// A clip of local x going from `from` to `to` in length seconds.
  Engine::AnimationClip& Ramp(float from, float to, float length, ClipWrap wrap = ClipWrap::Once) {
    // Each clip is held by its own pointer, so the references given out, and the raw pointers
    // inside transitions, stay valid when the vector grows.
    auto clip = std::make_unique<Engine::AnimationClip>();
    Engine::ClipCurve curve;
    curve.transform = Engine::TransformChannel::LocalPositionX;
    // Two keys make a straight line: from 0 to 10 in 0.5 seconds passes 5 at 0.25. Equal ends make
    // a constant pose, which is handy for reading weights.
    curve.keys = {{0, from}, {length, to}};
    clip->curves.push_back(curve);
    clip->wrap = wrap;
    // Comes after the curve and wrap are set. A test that changes the clip later has to build it
    // again.
    clip->Build();
    clips.push_back(std::move(clip));
    return *clips.back();
  }
  ClipTransition Transition(Engine::AnimationClip& clip, float fade) { return ClipTransition{&clip, fade, 1}; }
  float X() const { return object.GetTransform().LocalPosition().x; }

  Testing::Harness h;
  std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
  // Initialised from h, which therefore must stay declared above it.
  Engine::SceneObject& object = h.Object();
  AnimationStates::StatePlayer* player = nullptr;
};

TEST_F(StatePlayerTest, ACrossFadeBlendsTwoClipsPosesByWeight) {
  const ClipTransition still = Transition(Ramp(0, 0, 1, ClipWrap::Loop), 0);
  const ClipTransition away = Transition(Ramp(10, 10, 1, ClipWrap::Loop), 1);
  AnimationStates::State& first = player->Play(still);
  h.Step();
  EXPECT_EQ(X(), 0);

  AnimationStates::State& second = player->Play(away);
  // A quarter of the one-second fade gives weights 0.75 and 0.25, so x is 0.75 * 0 + 0.25 * 10 =
  // 2.5.
  h.StepSeconds(0.25f);
  EXPECT_NEAR(first.Weight(), 0.75f, 1e-4f);
  EXPECT_NEAR(second.Weight(), 0.25f, 1e-4f);
  EXPECT_NEAR(X(), 2.5f, 1e-3f);
  h.StepSeconds(0.75f);
  EXPECT_NEAR(first.Weight(), 0, 1e-5f);
  EXPECT_NEAR(X(), 10, 1e-4f);
  EXPECT_EQ(player->Current(), &second);
}

TEST_F(StatePlayerTest, PlayingTheCurrentStateAgainDoesNotRestartIt) {
  const ClipTransition sweep = Transition(Ramp(0, 10, 1, ClipWrap::Loop), 0.1f);
  const ClipTransition other = Transition(Ramp(0, 0, 1), 0);
  AnimationStates::ClipState& state = player->Play(sweep);
  h.StepSeconds(0.5f);
  // The same state comes back with its time untouched: half a second plus one frame of 1/60, not
  // 1/60 alone.
  EXPECT_EQ(&player->Play(sweep), &state);
  h.Step();
  EXPECT_NEAR(state.Time(), 0.5 + 1.0 / 60, 1e-4);
  EXPECT_TRUE(player->IsPlaying(sweep));

  // Once it has faded out entirely, it starts from its start.
  player->Play(other);
  // The other clip has no fade, so one frame is enough to take the sweep's weight to nothing.
  h.Step();
  player->Play(sweep);
  h.Step();
  EXPECT_NEAR(state.Time(), 1.0 / 60, 1e-4);
}

TEST_F(StatePlayerTest, AClipThatHasPlayedToItsEndStartsAgainWhenPlayed) {
  const ClipTransition rise = Transition(Ramp(0, 10, 0.5f), 0);
  AnimationStates::ClipState& state = player->Play(rise);
  // Twice the clip's length, so it's well past its end while still the current state.
  h.StepSeconds(1);
  EXPECT_EQ(X(), 10) << "a clip that does not loop holds its last pose";
  player->Play(rise);
  h.Step();
  EXPECT_NEAR(state.Time(), 1.0 / 60, 1e-4);
  // One frame into the restarted clip x is 10 * (1/60) / 0.5, about 0.33, so the held pose of 10
  // is gone.
  EXPECT_LT(X(), 1);
}

TEST_F(StatePlayerTest, AnEndCallbackFiresOnceAndMayPlayTheNextState) {
  Engine::AnimationClip& jump = Ramp(0, 1, 0.5f);
  Engine::AnimationClip& loop = Ramp(1, 1, 0.25f, ClipWrap::Loop);
  int jumpEnds = 0;
  int loopEnds = 0;
  // The callback plays another state while the player is still reporting the end of this one,
  // which must neither fire it again nor lose the new state.
  player->Play(Transition(jump, 0)).OnEnd([&] {
    ++jumpEnds;
    player->Play(Transition(loop, 0)).OnEnd([&] { ++loopEnds; });
  });
  h.StepSeconds(0.45f);
  EXPECT_EQ(jumpEnds, 0);
  h.StepSeconds(0.1f);
  EXPECT_EQ(jumpEnds, 1);
  // This transition is a fresh temporary, so the state is recognised by its clip and not by the
  // address of the transition.
  EXPECT_TRUE(player->IsPlaying(Transition(loop, 0)));
  h.StepSeconds(2);  // eight passes of the loop
  EXPECT_EQ(jumpEnds, 1);
  EXPECT_EQ(loopEnds, 1);
}

TEST_F(StatePlayerTest, AnEndCallbackWithAnOwnerEndsWithIt) {
  Engine::SceneObject& listener = h.Object("listener");
  int ends = 0;
  player->Play(Transition(Ramp(0, 1, 0.1f), 0)).OnEnd(listener, [&] { ++ends; });
  // The owner goes before the 0.1 second clip ends, and the half second that follows would
  // otherwise have fired the callback.
  h.App().Destroy(listener);
  h.StepSeconds(0.5f);
  EXPECT_EQ(ends, 0);
}

TEST_F(StatePlayerTest, ClipEventsReachTheirCallbacksAndTheObjectsActions) {
  Hitter& hitter = object.AddComponent<Hitter>();
  Engine::AnimationClip& swing = Ramp(0, 1, 0.5f);
  swing.events = {{0.2f, "Hit"}, {0.3f, "Whoosh"}};
  // Ramp built the clip before it had events, so it is built again with them.
  swing.Build();
  int hits = 0;
  // "Hit" has two listeners, this callback and the component's action, and each hears it once.
  // "Whoosh" has none, which is logged.
  player->Play(Transition(swing, 0)).OnEvent("Hit", [&] { ++hits; });
  h.StepSeconds(1);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(hitter.hits, 1);
  EXPECT_TRUE(h.Logged("nothing hears the clip event \"Whoosh\""));
}

// The weights are listed by rising threshold, not in the order the clips are given, and add up to
// 1.
struct BlendCase {
  float parameter;
  float weights[3];
};

class BlendTest : public StatePlayerTest, public ::testing::WithParamInterface<BlendCase> {};

// A parameter of 0.9 lies between thresholds 0.5 and 1: (0.9 - 0.5) / 0.5 gives 0.8 to the upper
// clip and 0.2 to the lower, so x is 0.2 * 10 + 0.8 * 20 = 18.
TEST_P(BlendTest, TheParameterPicksTheWeightsOfTheNeighbouringClips) {
  // Given out of order: the thresholds decide.
  BlendTransition move{{{&Ramp(20, 20, 1, ClipWrap::Loop), 1},
                        {&Ramp(0, 0, 1, ClipWrap::Loop), 0},
                        {&Ramp(10, 10, 0.5f, ClipWrap::Loop), 0.5f}},
                       0,
                       1,
                       0};
  AnimationStates::BlendState& blend = player->Play(move);
  blend.SetParameter(GetParam().parameter);
  h.Step();
  float x = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(blend.ChildWeight(i), GetParam().weights[i], 1e-5f) << "child " << i;
    // Works because the clip at sorted place i holds x at 10 * i. Changing the clips' values means
    // changing this sum.
    x += GetParam().weights[i] * 10 * static_cast<float>(i);
  }
  EXPECT_NEAR(X(), x, 1e-3f);
  EXPECT_EQ(&player->Play(move), &blend) << "the same clips at the same thresholds are the same state";
}

// Covers each threshold or beyond, and points between two. Parameters outside the range, -1 and 3,
// hold the nearest end clip at full weight.
INSTANTIATE_TEST_SUITE_P(Parameters, BlendTest,
                         ::testing::Values(BlendCase{-1, {1, 0, 0}}, BlendCase{0, {1, 0, 0}},
                                           BlendCase{0.25f, {0.5f, 0.5f, 0}}, BlendCase{0.5f, {0, 1, 0}},
                                           BlendCase{0.9f, {0, 0.2f, 0.8f}}, BlendCase{3, {0, 0, 1}}));

}  // namespace
