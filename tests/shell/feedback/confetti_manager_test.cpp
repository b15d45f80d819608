// The confetti bursts once for each completed level, and not for a failed one.
#include "shell/feedback/confetti_manager.h"

#include <gtest/gtest.h>

#include "engine/graphics/register_types.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {
namespace {

class ConfettiTest : public ShellTest {
 protected:
  ConfettiTest() {
    Engine::RegisterGraphicsTypes(App().Types());
    Engine::Scene& level = Scenes().CreateScene("level");
    Engine::SceneObject& object = level.CreateObject("Confetti");
    confetti = &object.AddComponent<Engine::ParticleSystem>();
    // With no start of its own and no steady rate, the system can only get particles from its
    // burst. The count of 30 in the test is therefore exactly one burst.
    confetti->playOnStart = false;
    confetti->rate = 0;
    confetti->bursts = {Engine::ParticleBurst{0, 30}};
    object.AddComponent<Project::Scripts::Managers::ConfettiManager>().confetti = Engine::Ref(confetti);
    // A frame passes before any signal is fired, so the new components have started by then.
    harness.Step();
  }
  void Complete() { Bus().Fire(Ostwick::GameSignals::LevelCompleteSignal{1}); }

  Engine::ParticleSystem* confetti = nullptr;
};

TEST_F(ConfettiTest, ACompletionBurstsTheConfettiAndAFailureDoesNot) {
  // The failure is sent first, while the system has never played, so any particle seen here could
  // only come from the failure.
  Bus().Fire(Ostwick::LevelFailSignal{});
  harness.Step(3);
  EXPECT_FALSE(confetti->IsAlive());

  Complete();
  EXPECT_TRUE(confetti->IsPlaying());
  harness.Step(3);
  EXPECT_EQ(confetti->ParticleCount(), 30);
  // Two seconds outlast the burst's particles. The second completion then starts from an empty
  // system, and its 30 cannot include any left from the first.
  harness.StepSeconds(2);
  EXPECT_FALSE(confetti->IsAlive()) << "a burst, not a loop";

  Complete();
  harness.Step(3);
  EXPECT_EQ(confetti->ParticleCount(), 30) << "again for the next completion";
}

}  // namespace
}  // namespace ShellTesting
