/*
 * Checks when tweens start, loop, end and call back, counted in frames. Each test steps once to
 * start its tween and then a number of frames that puts it at a known fraction of its duration,
 * often stopping one frame short of the end to show that nothing finishes early. A delay, a change
 * of the start value, loops and a tween made on completion are each placed on that same frame
 * count. Changing the frame length or a duration therefore means working out the step counts
 * again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/application.h"
#include "modules/tween/tween_system.h"
#include "modules/tween/tweens.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;
using Tweening::Ease;
using Tweening::LoopType;

// Frames are 1/60 s. The frame a tween is made in starts it; each frame after adds 1/60 s to it.

TEST(TweenTiming, AMoveEndsExactlyAtItsDurationAlongItsEase) {
  struct Case {
    std::optional<Ease> ease;
    float fractionAtHalfTime;
  };
  const Case cases[] = {{Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}, {std::nullopt, 0.75f}};  // unset: OutQuad
  for (const Case& c : cases) {
    Testing::Harness h;
    Engine::SceneObject& mover = h.Object("mover");
    mover.GetTransform().SetPosition(Vector3(1, 0, 2));
    const Vector3 end(11, 0, -2);
    int completed = 0;
    Tweening::Tween tween = Tweening::Move(mover, end, 0.5f).OnComplete([&] { ++completed; });
    // Set after the tween is made but before its first frame. Without it the tween keeps the
    // default ease.
    if (c.ease) tween.SetEase(*c.ease);

    h.Step();
    // 15 frames are 0.25 s, half of the duration. Under the default ease x is then 1 + 10 * 0.75 =
    // 8.5.
    h.Step(15);
    EXPECT_NEAR(mover.GetTransform().Position().x, 1 + 10 * c.fractionAtHalfTime, 1e-3f);
    EXPECT_NEAR(mover.GetTransform().Position().z, 2 - 4 * c.fractionAtHalfTime, 1e-3f);
    // Stops at frame 29 of 30, the last one before the end.
    h.Step(14);
    EXPECT_NE(mover.GetTransform().Position(), end);
    EXPECT_EQ(completed, 0);
    h.Step();
    EXPECT_EQ(mover.GetTransform().Position(), end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    h.Step(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(h.App().Service<Tweening::TweenSystem>().Count(), 0u);
  }
}

TEST(TweenTiming, ADelayedTweenReadsItsStartValueWhenItStarts) {
  Testing::Harness h;
  Engine::SceneObject& mover = h.Object("mover");
  int started = 0;
  Tweening::Move(mover, Vector3(10, 0, 0), 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++started; });
  h.Step();
  h.Step(10);
  mover.GetTransform().SetPosition(Vector3(4, 0, 0));  // moved by someone else while the tween waits
  // 10 and 19 make 29 of the 30 frames of delay, so the tween starts with the next step and reads
  // x = 4 then.
  h.Step(19);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(mover.GetTransform().Position(), Vector3(4, 0, 0));
  h.Step();
  EXPECT_EQ(started, 1);
  h.Step(30);
  EXPECT_NEAR(mover.GetTransform().Position().x, 7.0f, 1e-3f);  // halfway from 4, not from 0
  h.Step(30);
  EXPECT_EQ(mover.GetTransform().Position(), Vector3(10, 0, 0));
}

TEST(TweenTiming, LoopsRestartYoyoOrGoOn) {
  struct Case {
    LoopType type;
    int loops;
    float afterFortyFrames;  // a third into the second play
    float atTheEnd;
  };
  // After 40 frames the first play of 30 is over and 10 of the second are done. Restart is at 1/3,
  // Yoyo on its way back at 1 - 1/3, and Incremental at 1 + 1/3.
  const Case cases[] = {
      {LoopType::Restart, 3, 1 / 3.0f, 1},
      {LoopType::Yoyo, 3, 2 / 3.0f, 1},
      {LoopType::Yoyo, 2, 2 / 3.0f, 0},  // out and back
      {LoopType::Incremental, 3, 4 / 3.0f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", loops " << c.loops);
    Testing::Harness h;
    Engine::SceneObject& mover = h.Object("mover");
    int steps = 0;
    int completed = 0;
    Tweening::MoveLocalX(mover, 1, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completed; });
    h.Step();
    h.Step(40);
    EXPECT_NEAR(mover.GetTransform().LocalPosition().x, c.afterFortyFrames, 1e-3f);
    // With the 40 frames before, this stops one short of the end: for three loops 40 + 49 = 89 of
    // 90 frames.
    h.Step(30 * c.loops - 41);
    EXPECT_EQ(completed, 0);
    h.Step();
    EXPECT_EQ(mover.GetTransform().LocalPosition().x, c.atTheEnd);
    // The end of the last play calls OnComplete and not OnStepComplete, so three loops give two
    // steps.
    EXPECT_EQ(steps, c.loops - 1);
    EXPECT_EQ(completed, 1);
  }
}

TEST(TweenTiming, AnEndlessYoyoNeverEnds) {
  Testing::Harness h;
  Engine::SceneObject& badge = h.Object("badge");
  Tweening::Tween pulse = Tweening::Scale(badge, 1.2f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  h.Step();
  // An even number of plays, so the scale is back at its start of 1. The small tolerance also
  // shows that no timing error builds up over 3000 frames.
  h.Step(30 * 100);  // a hundred plays, out and back fifty times
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_NEAR(badge.GetTransform().LocalScale().x, 1.0f, 1e-3f);
  // Half of the next play out: 1 + 0.2 * 0.5 = 1.1.
  h.Step(15);
  EXPECT_NEAR(badge.GetTransform().LocalScale().y, 1.1f, 1e-3f);
}

TEST(TweenTiming, ATweenMadeOnCompletionFollowsWithoutALostFrame) {
  Testing::Harness h;
  Engine::SceneObject& text = h.Object("text");
  int done = 0;
  Tweening::Scale(text, 2, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
    // Made in the frame in which the first tween ends, and started in that same frame, from the
    // scale of 2 just reached.
    Tweening::Scale(text, 0, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  });
  h.Step();
  h.Step(15);
  EXPECT_EQ(text.GetTransform().LocalScale(), Vector3(2));
  // 14 frames and one more make the 0.25 s of the second tween. Had it started a frame later, it
  // would not be done by then.
  h.Step(14);
  EXPECT_EQ(done, 0);
  h.Step();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(text.GetTransform().LocalScale(), Vector3(0));
}

TEST(TweenTiming, AValueTweenWritesThroughItsSetterFromWhatItsGetterReadsAtStart) {
  Testing::Harness h;
  Engine::SceneObject& panel = h.Object("panel");
  float fill = 0.2f;
  int writes = 0;
  Tweening::To(
      panel, [&] { return fill; }, [&](float value) { fill = value, ++writes; }, 1, 0.5f)
      .SetDelay(0.25f)
      .SetEase(Ease::Linear);
  fill = 0.6f;  // before the delay ends: this is the start
  h.Step();
  // The 0.25 s of delay pass here. The value is still the 0.6 set from outside, and the 0.2 it had
  // when the tween was made plays no part.
  h.Step(15);
  EXPECT_NEAR(fill, 0.6f, 1e-6f);
  // Halfway from 0.6 to 1 is 0.8; starting from 0.2 would give 0.6.
  h.Step(15);
  EXPECT_NEAR(fill, 0.8f, 1e-4f);
  h.Step(15);
  EXPECT_EQ(fill, 1.0f);
  // An ended tween must leave the value alone, so that other code can set it without being
  // overwritten.
  const int finalWrites = writes;
  h.Step(10);
  EXPECT_EQ(writes, finalWrites);
}

}  // namespace
