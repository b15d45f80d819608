// The objective chain: one active checkpoint at a time, chosen by preconditions, priority and list order, advanced
// by the active one's completion, and its flags kept in the record store across runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade_idle/checkpoint/checkpoint_controller_entity.h"
#include "arcade_idle/checkpoint/trigger_checkpoint.h"
#include "arcade_idle/trigger/trigger_base.h"
#include "tests/arcade_idle/checkpoint/checkpoint_fixture.h"

namespace CheckpointTesting {
namespace {

using ArcadeIdle::Checkpoint::CheckpointEntity;
using Names = std::vector<std::string>;

// B outranks A although A comes first in the list.
TEST_F(CheckpointTest, HigherPriorityIsPresentedFirstAndOnlyTheActiveOneAdvances) {
  Chain({"A", "B"});
  Watch({"A", "B"});
  Start();
  EXPECT_EQ(presented, Names{"B"});
  EXPECT_EQ(Active(), "B");

  // Completing a checkpoint that is not active sets its flag but moves nothing on. The flag still
  // counts later, when B completes and A is no longer there to present.
  Get("A").SetComplete();
  EXPECT_EQ(Active(), "B");
  EXPECT_EQ(presented, Names{"B"});

  Get("B").SetComplete();
  // Both are complete: nothing is left to present, and the last one stays active.
  EXPECT_EQ(Active(), "B");
  EXPECT_EQ(presented, Names{"B"});
  // The list of candidates is empty while Active still names B, so the two must not be taken for
  // the same thing.
  EXPECT_TRUE(controller->ActiveCheckpoints().empty());
}

TEST_F(CheckpointTest, PreconditionsThenPriorityThenListOrderChooseTheNext) {
  // C outranks everything but waits for A; A and D tie and A comes first.
  Chain({"C", "A", "D"});
  Watch({"A", "C", "D"});
  Start();
  EXPECT_EQ(presented, Names{"A"});
  // The candidates are A and D in that order; C is left out while it waits for A.
  ASSERT_EQ(controller->ActiveCheckpoints().size(), 2u);
  EXPECT_EQ(controller->ActiveCheckpoints()[1]->Name(), "D");

  // With A still open this call must leave C as it is, unlike SetComplete, which does not wait for
  // preconditions.
  Get("C").SetCompleteIfPreconditionsMet();
  EXPECT_FALSE(Get("C").completed);

  Get("A").SetComplete();
  // Completing A lets C in, and C's priority puts it ahead of D, which was already waiting. The
  // extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(presented, (Names{"A", "C"}));
  Get("C").SetComplete();
  EXPECT_EQ(presented, (Names{"A", "C", "D"}));
  Get("D").SetComplete();
  EXPECT_EQ(Active(), "D");
  EXPECT_EQ(presented, (Names{"A", "C", "D"}));
}

TEST_F(CheckpointTest, FirstRunWritesClearedFlagsThenTheFirstPresentation) {
  Chain({"A", "B"});
  Start();
  // The flags after each name are preconditions met, presented and completed, in that order.
  const std::vector<CheckpointEntity> cleared{{"A", true, false, false}, {"B", true, false, false}};
  ASSERT_TRUE(Record());
  EXPECT_EQ(Record()->checkpoints, cleared);

  // B is presented at the start, but the record shows it only after a later save, which must come
  // within 1.1 seconds.
  harness.StepSeconds(1.1f);
  const std::vector<CheckpointEntity> presentedB{{"A", true, false, false}, {"B", true, true, false}};
  EXPECT_EQ(Record()->checkpoints, presentedB);
}

TEST_F(CheckpointTest, CompletingACheckpointThatIsNotActiveIsSaved) {
  Chain({"A", "B"});
  Start();
  // The wait lets the save of B's presentation pass, so that the record read below depends on
  // completing A.
  harness.StepSeconds(3);
  Get("A").SetComplete();
  harness.Step();
  ASSERT_TRUE(Record());
  EXPECT_TRUE(Record()->checkpoints[0].completed);
  EXPECT_EQ(Active(), "B");
}

TEST_F(CheckpointTest, RestoredPresentedCheckpointIsActiveAgainWithoutANewPresentation) {
  Chain({"A", "B"});
  Start();
  Get("A").SetComplete();
  // The new run begins with an empty chain, so the checkpoints have to be built again and only the
  // record carries over.
  Restart();

  Chain({"A", "B"});
  // Watching begins before Start, so that a presentation made while restoring would be seen as
  // well.
  Watch({"A", "B"});
  Start();
  EXPECT_EQ(Active(), "B");
  EXPECT_TRUE(Get("B").presented);
  EXPECT_TRUE(Get("A").completed);
  EXPECT_TRUE(presented.empty());
}

TEST_F(CheckpointTest, RestoredCheckpointPresentedUntilCompleteIsPresentedByRestoreAndByStart) {
  Chain({"A", "E"});
  Start();
  Restart();

  Chain({"A", "E"});
  Watch({"A", "E"});
  Start();
  // E appears twice because restoring presents it once and the start of the chain presents it
  // again.
  EXPECT_EQ(presented, (Names{"E", "E"}));
}

TEST_F(CheckpointTest, ShorterRecordRestoresByPositionAndLeavesTheRest) {
  // One entry for three checkpoints: it goes to A, the first in the list. With A completed, C may
  // be presented and comes before B, which keeps its cleared flags.
  Engine::SaveRecord(App(), key, CheckpointControllerEntity{{{"A", false, true, true}}});
  Chain({"A", "C", "B"});
  Watch({"A", "B", "C"});
  Start();
  EXPECT_TRUE(Get("A").completed);
  EXPECT_FALSE(Get("B").presented);
  EXPECT_EQ(presented, Names{"C"});
  harness.ExpectNoErrors();
}

TEST_F(CheckpointTest, SavedPreconditionsMetCompletesThePreconditions) {
  // A's own entry is applied first; C's then completes A.
  Engine::SaveRecord(App(), key, CheckpointControllerEntity{{{"A", false, false, false}, {"C", true, false, false}}});
  Chain({"A", "C"});
  Watch({"A", "C"});
  Start();
  // A's own entry says it is not completed, so this can only come from the met preconditions saved
  // for C.
  EXPECT_TRUE(Get("A").completed);
  EXPECT_EQ(presented, Names{"C"});
}

TEST_F(CheckpointTest, TriggerCompletesItsCheckpointOnlyOncePreconditionsAreMet) {
  Chain({"C", "A"});
  Engine::SceneObject& zone = harness.Object("Zone");
  // The zone stays inactive until both links are set, so that the component is not enabled with
  // empty ones.
  zone.SetActive(false);
  auto& trigger = zone.AddComponent<ArcadeIdle::Trigger::TriggerBase>();
  auto& link = zone.AddComponent<ArcadeIdle::Checkpoint::TriggerCheckpoint>();
  link.trigger = &trigger;
  link.checkpoint = &Get("C");
  zone.SetActive(true);
  Start();

  // C still waits for A, so the satisfied trigger has no effect yet and must be raised again
  // later.
  trigger.onTriggerSatisfied.Raise();
  EXPECT_FALSE(Get("C").completed);
  Get("A").SetComplete();
  EXPECT_EQ(Active(), "C");
  trigger.onTriggerSatisfied.Raise();
  EXPECT_TRUE(Get("C").completed);

  zone.SetActive(false);
  // The flag is cleared by hand, so that a disabled link that still listened would show by setting
  // it again.
  Get("C").completed = false;
  trigger.onTriggerSatisfied.Raise();
  EXPECT_FALSE(Get("C").completed);
}

}  // namespace
}  // namespace CheckpointTesting
