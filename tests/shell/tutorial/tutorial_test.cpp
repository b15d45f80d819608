// The tutorial shows its steps in order, each once its preconditions hold, moves on once per completion (also one
// that comes inside the step's own show), types each comment in a second that a tap may finish, and hides its panel
// after the last step; its view goes when the level starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/tutorial/tutorial_controller.h"
#include "shell/tutorial/tutorial_step_base.h"
#include "tests/shell/messages/messages_fixture.h"

namespace ShellTesting {
namespace {

using Ostwick::Tutorial::TutorialController;

/// A step that is told by the test when its preconditions hold and when it is done.
class TestStep final : public Ostwick::Tutorial::TutorialStepBase {
 public:
  static void Describe(Engine::Type<TestStep>& type) {
    // The two counters are left out of the described fields; they belong to the test and start at
    // 0 with each new step.
    type.Field("comment", &TestStep::comment)
        .Field("ready", &TestStep::ready)
        .Field("completeOnShow", &TestStep::completeOnShow)
        .Field("controller", &TestStep::controller);
  }

  std::string comment;
  bool ready = true;
  bool completeOnShow = false;
  Engine::Ref<TutorialController> controller;
  int inits = 0;
  int shows = 0;

  void Init() override { ++inits; }
  // With completeOnShow the completion is raised before Show returns, so the controller has to
  // cope with moving on while it is still showing this step.
  void Show() override {
    ++shows;
    if (controller && !comment.empty()) controller->UpdateText(comment);
    if (completeOnShow) OnComplete.Raise();
  }
  bool IsPreconditionsMet() override { return ready; }
  void Hide() override {}

  // The flag changes before the event is raised, so a handler that asks IsPreconditionsMet gets
  // the new answer. Passing false raises the event with the conditions still unmet.
  void Become(bool nowReady) {
    ready = nowReady;
    OnPreconditionsMet.Raise();
  }
};

class TutorialTest : public PartsTest {
 protected:
  TutorialTest() : PartsTest(std::filesystem::path(__FILE__).parent_path() / "fixtures") {
    // The base class is already built here, so App() can be used, and the type is known before a
    // test calls Load.
    App().Types().Register<TestStep>("Test.TutorialStep");
  }

  // Looked up anew on each call, because a test may load its scene more than once and the earlier
  // controller would then be the wrong one.
  TutorialController& Controller() { return Get<TutorialController>("Tutorial"); }
  TestStep& Step(const char* name) { return Get<TestStep>(std::string("Steps/") + name); }
  // The count grows while a comment is typed and is -1 once the typing is over.
  int Shown() { return Get<Engine::Text>("Canvas/Panel/Comment").maxVisibleCharacters; }
};

TEST_F(TutorialTest, StepsShowInOrderEachOnceItsPreconditionsHoldAndThePanelHidesAfterTheLast) {
  Load("tutorial/steps");
  std::vector<int> completed;
  Controller().onStepComplete.Add([&](int index) { completed.push_back(index); });
  for (const char* name : {"One", "Two", "Three"}) EXPECT_EQ(Step(name).inits, 1) << name;
  EXPECT_EQ(Step("One").shows, 1);
  EXPECT_TRUE(ViewAt("Canvas/Panel").IsShowing());
  EXPECT_EQ(TextAt("Canvas/Panel/Comment"), "Swipe to steer");

  // The second raise comes while Two is still waiting. If it counted, index 1 would be reported
  // for a step that was never shown.
  Step("One").OnComplete.Raise();
  Step("One").OnComplete.Raise();
  EXPECT_EQ(completed, std::vector<int>{0}) << "a second completion of the same step counts for nothing";
  EXPECT_EQ(Controller().StepIndex(), 1);
  EXPECT_EQ(Step("Two").shows, 0) << "its preconditions are not met";

  // The event alone must not show the step, and an unmet raise must not use up the waiting: the
  // later raise with true still has to work.
  Step("Two").Become(false);
  Step("Two").Become(false);
  EXPECT_EQ(Step("Two").shows, 0);
  Step("Two").Become(true);
  Step("Two").Become(true);
  EXPECT_EQ(Step("Two").shows, 1) << "shown once: the waiting handlers went before the show";

  // One raise finishes two steps: Two completes with index 1, Three is shown and completes inside
  // Show with index 2, and the index ends at 3, one past the last step.
  Step("Two").OnComplete.Raise();
  EXPECT_EQ(Step("Three").shows, 1);
  EXPECT_EQ(completed, (std::vector<int>{0, 1, 2})) << "the last step finished inside its own show";
  EXPECT_EQ(Controller().StepIndex(), 3);
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(ViewAt("Canvas/Panel").IsHidden());
  // A completion after the end must neither report an index nor move the controller further.
  Step("Three").OnComplete.Raise();
  EXPECT_EQ(completed.size(), 3u);
  harness.ExpectNoErrors();
}

TEST_F(TutorialTest, ACommentTypesInOneSecondAndATapFinishesItOnlyWhenSkippable) {
  for (bool skippable : {false, true}) {
    Load("tutorial/steps");
    // Set after the load, when typing has already begun. RecordTap returns true either way; the
    // flag only decides whether the tap ends the typing.
    Controller().skippableText = skippable;
    EXPECT_TRUE(Controller().IsTyping());
    harness.StepSeconds(0.5f);
    // "Swipe to steer" has 14 characters, so 0.5 s of the one second gives 7, with one either way
    // for the frame the step ends on.
    EXPECT_NEAR(Shown(), 7, 1) << "half of fourteen characters in half the second";
    EXPECT_TRUE(Controller().RecordTap()) << "the tap fell on a comment being typed";
    EXPECT_EQ(Controller().IsTyping(), !skippable);
    EXPECT_EQ(Shown(), skippable ? -1 : Shown());
    // 0.5 s and 0.6 s make 1.1 s, past the full second, so the comment that could not be skipped
    // is finished too, and a tap then is no longer taken.
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(Controller().IsTyping());
    EXPECT_EQ(Shown(), -1);
    EXPECT_FALSE(Controller().RecordTap());
  }
}

TEST_F(TutorialTest, AControllerWithoutStepsDoesNothing) {
  Load("tutorial/empty");
  harness.Step(3);
  EXPECT_EQ(Controller().StepIndex(), 0);
  // Having no steps is not the same as having finished them: the panel is not hidden here.
  EXPECT_TRUE(ViewAt("Canvas/Panel").IsVisible());
  harness.ExpectNoErrors();
}

TEST_F(TutorialTest, TheTutorialViewGoesWhenTheLevelStarts) {
  Load("tutorial/level");
  Views::View& view = ViewAt("Canvas/Tutorial");
  ASSERT_TRUE(view.IsVisible());
  // The view passes through a hiding state first, so it is hidden only after some time has been
  // stepped.
  TapPlayfield();
  EXPECT_TRUE(view.IsHiding());
  harness.StepSeconds(0.4f);
  EXPECT_TRUE(view.IsHidden());
}

}  // namespace
}  // namespace ShellTesting
