/*
 * Checks how tweens end other than by running out: killed by handle, by target or all at once,
 * dropped with a destroyed target or owner, or stopped by a callback that throws. Each test makes
 * tweens on objects of its own harness, steps some frames, ends the tweens midway and steps on to
 * see that nothing moves or calls back any more. The frame counts matter: the first step starts a
 * tween and each later one adds 1/60 s. The last test covers holding tweens still, by time scale
 * or by pause, without ending them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/application.h"
#include "modules/tween/tween_system.h"
#include "modules/tween/tweens.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;
using Tweening::Ease;

/// Something with a value that a tween may fade.
class Fader : public Engine::Component {
 public:
  float alpha = 1;
};

Tweening::TweenSystem& Tweens(Testing::Harness& h) { return h.App().Service<Tweening::TweenSystem>(); }

TEST(TweenLifetime, KillByTargetEndsOnlyThatTargetsTweensWithOrWithoutCompleting) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    Testing::Harness h;
    Engine::SceneObject& drawer = h.Object("drawer");
    Engine::SceneObject& other = h.Object("other");
    int completed = 0;
    Tweening::Move(drawer, Vector3(0, 0, 3), 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tweening::Scale(drawer, 2, 1).SetLoops(3, Tweening::LoopType::Yoyo).OnComplete([&] { ++completed; });
    Tweening::Move(other, Vector3(5, 0, 0), 1).OnComplete([&] { ++completed; });
    // One frame to start and 30 to run make 0.5 s, half of the one-second moves, so z is 1.5 of 3.
    h.Step(31);
    const Vector3 position = drawer.GetTransform().Position();
    const Vector3 scale = drawer.GetTransform().LocalScale();
    ASSERT_NEAR(position.z, 1.5f, 1e-4f);

    // The result is the number of tweens ended. The move and the scale make two, and the second
    // call finds none left.
    EXPECT_EQ(Tweening::Kill(drawer, complete), 2);
    EXPECT_EQ(completed, complete ? 2 : 0);
    EXPECT_EQ(Tweening::Kill(drawer, complete), 0);
    // Brings the other object's move to its full second, which adds one completion in both cases.
    h.Step(30);
    EXPECT_EQ(drawer.GetTransform().Position(), complete ? Vector3(0, 0, 3) : position);
    // Completing goes to the end of the last play and not of the current one. Out, back and out
    // again ends at 2; with an even number of plays it would end at the starting scale.
    EXPECT_EQ(drawer.GetTransform().LocalScale(), complete ? Vector3(2) : scale);  // three plays end out
    EXPECT_EQ(other.GetTransform().Position(), Vector3(5, 0, 0));
    EXPECT_EQ(completed, complete ? 3 : 1);
  }
}

TEST(TweenLifetime, KillAllEndsEveryTweenAndAKilledHandleIsHarmless) {
  Testing::Harness h;
  Engine::SceneObject& badge = h.Object("badge");
  int started = 0;
  Tweening::Tween pulse = Tweening::Scale(badge, 1.2f, 0.5f).SetLoops(-1, Tweening::LoopType::Yoyo);
  Tweening::Move(badge, Vector3(1, 0, 0), 1).SetDelay(2).OnStart([&] { ++started; });
  h.Step(10);
  pulse.Kill();
  EXPECT_FALSE(pulse.IsActive());
  // From here on the handle refers to an ended tween. Killing it with completion or setting it up
  // again must do nothing, so the scale stays as held below.
  pulse.Kill(true);
  pulse.SetEase(Ease::Linear).OnComplete([] { FAIL() << "an ended tween has no callbacks"; });
  const Vector3 held = badge.GetTransform().LocalScale();
  // Only the delayed move is left to count. A tween that still waits for its start is ended as
  // well.
  EXPECT_EQ(Tweening::KillAll(), 1);
  // 200 frames are over 3 s, more than the delay of 2 s and the move of 1 s together, so a
  // surviving tween would have started.
  h.Step(200);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(badge.GetTransform().LocalScale(), held);
  EXPECT_EQ(badge.GetTransform().Position(), Vector3(0));
  EXPECT_EQ(Tweens(h).Count(), 0u);
}

TEST(TweenLifetime, ADestroyedTargetOrOwnerEndsItsTweensSilently) {
  for (const bool immediately : {false, true}) {
    SCOPED_TRACE(immediately);
    Testing::Harness h;
    Engine::SceneObject& coin = h.Object("coin");
    Engine::SceneObject& label = h.Object("label");
    Fader& fader = label.AddComponent<Fader>();
    Engine::SceneObject& counter = h.Object("counter");
    // The owner is a component on an object of its own. The tween it owns moves the counter, which
    // is not destroyed, so only the owner's end can stop that tween.
    Fader& owner = h.Object("screen").AddComponent<Fader>();
    int completed = 0;
    Tweening::Tween flight = Tweening::Move(coin, Vector3(0, 9, 0), 1).OnComplete([&] { ++completed; });
    Tweening::PunchScale(coin, Vector3(1), 1).SetBlendable();
    Tweening::To(
        fader, [&] { return fader.alpha; }, [&](float value) { fader.alpha = value; }, 0, 1)
        .OnComplete([&] { ++completed; });
    Tweening::Scale(counter, 3, 1).SetOwner(owner).OnComplete([&] { ++completed; });
    h.Step(20);

    // One object for each way of being tied to a tween: the target itself, the object that carries
    // the target component, and the object that carries the owner.
    for (Engine::SceneObject* gone : {&coin, &label, &owner.GetSceneObject()}) {
      if (immediately) {
        h.App().DestroyImmediate(*gone);
      } else {
        h.App().Destroy(*gone);
      }
    }
    h.Step();  // a deferred destruction comes at the end of this frame
    // Read after the extra frame, because with a deferred destruction the counter's tween may
    // still move it once.
    const float counterScale = counter.GetTransform().LocalScale().x;
    h.Step(60);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(flight.IsActive());
    // Asks an ended tween to complete, although its target no longer exists.
    flight.Kill(true);
    EXPECT_EQ(counter.GetTransform().LocalScale().x, counterScale);
    EXPECT_EQ(Tweens(h).Count(), 0u);
    h.ExpectNoErrors();
  }
}

TEST(TweenLifetime, CallbacksMayKillTheirOwnTweenAndMakeOthers) {
  Testing::Harness h;
  Engine::SceneObject& block = h.Object("block");
  Engine::SceneObject& other = h.Object("other");
  int updates = 0;
  int completed = 0;
  // Declared on its own line because the callback below captures the handle by reference.
  Tweening::Tween rise;
  rise = Tweening::MoveLocalY(block, 3, 1).OnUpdate([&] {
    // The first four updates pass by. The fifth ends the tween it is called from and another
    // object's tween, and makes a new one, all while the tweens are being updated.
    if (++updates != 5) return;
    rise.Kill();
    Tweening::Kill(other);
    Tweening::MoveLocalX(block, 1, 0.5f).OnComplete([&] {
      ++completed;
      // Called from the completion of the last tween left. That tween must not be completed a
      // second time, or the count would go past one.
      Tweening::KillAll(true);
    });
  });
  Tweening::Scale(other, 4, 1).OnComplete([&] { ++completed; });
  h.Step(5);
  // The fifth update falls in the last of these five frames, so this is the height at which the
  // killed tween left the block.
  const float held = block.GetTransform().LocalPosition().y;
  h.Step(40);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(block.GetTransform().LocalPosition(), Vector3(1, held, 0));
  // Only the sideways move completes; the scale was killed without completing.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens(h).Count(), 0u);
}

TEST(TweenLifetime, ACallbackThatThrowsIsLoggedAndEndsOnlyItsTween) {
  Testing::Harness h;
  Engine::SceneObject& broken = h.Object("broken");
  Engine::SceneObject& fine = h.Object("fine");
  Tweening::Move(broken, Vector3(1, 0, 0), 0.5f).OnUpdate([] { throw std::runtime_error("no label"); });
  Tweening::Move(fine, Vector3(1, 0, 0), 0.5f);
  h.Step(31);
  // Exactly one entry, although 31 frames were run: the tween ends at the first throw and does not
  // call back again.
  EXPECT_EQ(h.App().GetLog().Count(Engine::LogLevel::Exception), 1);
  EXPECT_TRUE(h.Logged("broken"));
  EXPECT_TRUE(h.Logged("no label"));
  EXPECT_EQ(fine.GetTransform().Position(), Vector3(1, 0, 0));
  EXPECT_EQ(Tweens(h).Count(), 0u);
}

TEST(TweenLifetime, TimeScaleZeroOrAPauseHoldsTweensStillButNotUnscaledOnes) {
  Testing::Harness h;
  Engine::SceneObject& scaled = h.Object("scaled");
  Engine::SceneObject& unscaled = h.Object("unscaled");
  Engine::SceneObject& paused = h.Object("paused");
  Tweening::Move(scaled, Vector3(1, 0, 0), 0.5f);
  Tweening::Move(unscaled, Vector3(1, 0, 0), 0.5f).SetUnscaled();
  // Unscaled, so the time scale of zero cannot be what holds it still. Only the pause can.
  Tweening::Tween held = Tweening::Move(paused, Vector3(1, 0, 0), 0.5f).SetUnscaled();
  // One frame to start and ten to run: 1/6 s of the 0.5 s is done.
  h.Step(11);
  held.Pause();
  const Vector3 scaledAt = scaled.GetTransform().Position();
  const Vector3 pausedAt = paused.GetTransform().Position();
  h.App().GetTime().SetTimeScale(0);
  h.Step(60);
  EXPECT_EQ(scaled.GetTransform().Position(), scaledAt);
  EXPECT_EQ(paused.GetTransform().Position(), pausedAt);
  EXPECT_EQ(unscaled.GetTransform().Position(), Vector3(1, 0, 0));
  // A paused tween is not playing but still counts as active, which is why it can go on later.
  EXPECT_TRUE(held.IsActive());
  EXPECT_FALSE(held.IsPlaying());

  h.App().GetTime().SetTimeScale(1);
  held.Play();
  // The 20 frames add the missing 1/3 s to the 1/6 s done before. Both arrive only if they go on
  // from where they stood.
  h.Step(20);
  EXPECT_EQ(scaled.GetTransform().Position(), Vector3(1, 0, 0));
  EXPECT_EQ(paused.GetTransform().Position(), Vector3(1, 0, 0));
}

}  // namespace
