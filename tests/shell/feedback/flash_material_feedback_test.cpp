// The flash feedback's play changes nothing, and its routine waits out its time only once in its life.
#include "shell/feedback/flash_material_feedback.h"

#include <gtest/gtest.h>

#include "engine/graphics/register_types.h"
#include "tests/support/harness.h"

namespace {

TEST(FlashMaterialFeedback, PlayingChangesNothingAndTheRoutineWaitsOnlyOnce) {
  Testing::Harness harness;
  Engine::RegisterGraphicsTypes(harness.App().Types());
  Engine::SceneObject& object = harness.Object("Body");
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  auto& flash = object.AddComponent<Ostwick::Feedbacks::FlashMaterialFeedback>();
  flash.render = Engine::Ref(&renderer);
  flash.flashColor = Engine::Color::Red;
  harness.Step();

  flash.PlayFeedback();
  harness.Step(3);
  // The block starts empty and is filled from the renderer, so it stays empty only if the play set
  // no property on that renderer, in spite of the red flash colour.
  Engine::MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  EXPECT_TRUE(block.IsEmpty());

  // Starts the routine anew on the same component and counts the frames until the scheduler drops
  // it. A routine that ends as it starts counts 0. The limit of 100 keeps one that never ends from
  // hanging the test.
  const auto Frames = [&] {
    const Engine::ScheduleHandle routine = flash.StartRoutine(flash.CR_PlayFeedback());
    int frames = 0;
    while (harness.App().GetScheduler().IsRunning(routine) && frames < 100) {
      harness.Step();
      ++frames;
    }
    return frames;
  };
  EXPECT_EQ(Frames(), 30) << "half a second at 60 frames a second";
  EXPECT_EQ(Frames(), 0) << "ends at once: the time it counted is never reset";
}

}  // namespace
