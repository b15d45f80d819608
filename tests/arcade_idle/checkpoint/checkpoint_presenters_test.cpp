// The presenters of a checkpoint, a while after its presentation: the panel that fades in and out, the HUD pointer
// over the target's position at that moment, and the log line; and the view that the checkpoint camera flies.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arcade_idle/checkpoint/camera_checkpoint_controller.h"
#include "arcade_idle/checkpoint/checkpoint_presenter_indicator.h"
#include "arcade_idle/checkpoint/checkpoint_presenter_log.h"
#include "arcade_idle/checkpoint/checkpoint_presenter_view.h"
#include "arcade_idle/hud/indicator.h"
#include "arcade_idle/hud/player_hud.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/register_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_types.h"
#include "engine/ui/ui_image.h"
#include "modules/camera_rig/register_types.h"
#include "modules/camera_rig/virtual_camera.h"
#include "tests/arcade_idle/checkpoint/checkpoint_fixture.h"

namespace CheckpointTesting {
namespace {

using namespace ArcadeIdle::Checkpoint;
using Engine::Vector3;

// Runs the presenters of a checkpoint against a real chain, and the checkpoint camera by itself,
// and checks them by stepped time. A test builds the chain, fills in its presenter while the
// object is inactive, activates it and calls Start, whose frame starts the chain. Delays and fades
// are then measured by stepping the harness. Completing the checkpoint hides the panel and the
// pointer, but does not cancel a log line that is still waiting.
class PresenterTest : public CheckpointTest {
 protected:
  PresenterTest() {
    Engine::RegisterGraphicsTypes(App().Types());
    Engine::RegisterUiTypes(App().Types());
    CameraRig::RegisterCameraRigTypes(App().Types());
  }

  /// A presenter of the named checkpoint on a new inactive object; activate it once its fields are set.
  template <typename P>
  P& Presenter(const std::string& name, float presentDelay) {
    Engine::SceneObject& object = harness.Object("Presenter");
    object.SetActive(false);
    auto& presenter = object.AddComponent<P>();
    presenter.checkpoint = &Get(name);
    presenter.presentDelay = presentDelay;
    return presenter;
  }
  // Compares whole lines over the entire log, so the result is a running total of the
  // presentations so far.
  int Count(const std::string& text) {
    int count = 0;
    for (const auto& line : App().GetLog().Lines()) count += line.text == text ? 1 : 0;
    return count;
  }
};

TEST_F(PresenterTest, ViewFadesInAfterTheDelayAndOutOnCompletion) {
  Chain({"A"});
  auto& presenter = Presenter<CheckpointPresenterView>("A", 1);
  auto& panel = harness.Object("Panel").AddComponent<Engine::CanvasGroup>();
  presenter.view = &panel;
  presenter.GetSceneObject().SetActive(true);
  Start();
  EXPECT_EQ(panel.alpha, 0);

  // The clock reaches 0.95, 1.25 and 1.55 s against a delay of 1 s: still hidden, about 0.25 s
  // into the fade, then fully shown. Changing the fade's length can break these bounds.
  harness.StepSeconds(0.95f);
  EXPECT_EQ(panel.alpha, 0);
  harness.StepSeconds(0.3f);
  EXPECT_GT(panel.alpha, 0.2f);
  EXPECT_LT(panel.alpha, 0.8f);
  harness.StepSeconds(0.3f);
  EXPECT_EQ(panel.alpha, 1);

  Get("A").SetComplete();
  // The fade out does not wait for the 1 s delay: it is part way after 0.25 s and over by 0.55 s.
  harness.StepSeconds(0.25f);
  EXPECT_GT(panel.alpha, 0.2f);
  EXPECT_LT(panel.alpha, 0.8f);
  harness.StepSeconds(0.3f);
  EXPECT_EQ(panel.alpha, 0);
}

TEST_F(PresenterTest, IndicatorPointsAboveTheTargetWhereItWasAtPresentation) {
  Engine::SceneObject& cameraObject = harness.Object("Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  harness.Object("Player").AddComponent<ArcadeIdle::HUD::PlayerHud>();
  Engine::SceneObject& canvas = harness.Object("Canvas");
  canvas.AddComponent<Engine::Canvas>();
  Engine::SceneObject& pointer = harness.Object("Pointer", &canvas);
  pointer.SetActive(false);
  pointer.AddComponent<Engine::RectTransform>();
  auto& image = pointer.AddComponent<Engine::UiImage>();
  auto& indicator = pointer.AddComponent<ArcadeIdle::HUD::Indicator>();
  indicator.pointerImg = &image;
  pointer.SetActive(true);
  // Bound before the presenter is made, because the test hands the presenter no indicator and
  // leaves it to come from the scene's container.
  SceneContainer().Bind<ArcadeIdle::HUD::Indicator>().ToInstance(indicator);

  Chain({"A"});
  Engine::SceneObject& target = harness.Object("Target");
  target.GetTransform().SetPosition({1, 0, 10});
  auto& presenter = Presenter<CheckpointPresenterIndicator>("A", 0);
  presenter.target = &target;
  presenter.indicatorOffset = {0, 2, 0};
  presenter.GetSceneObject().SetActive(true);
  Start();
  // With a delay of 0 the presentation happens in these frames, while the target is still at (1,
  // 0, 10). The move that follows must not shift the pointer.
  harness.Step(2);
  target.GetTransform().SetPosition({-3, 0, 10});
  harness.Step();

  ASSERT_TRUE(image.Enabled());
  // The target's place at presentation plus the offset, (1, 0, 10) + (0, 2, 0). A pointer that
  // followed the target would be at x = -3.
  const Vector3 expected = camera.WorldToScreenPoint({1, 2, 10});
  EXPECT_NEAR(indicator.GetTransform().Position().x, expected.x, 0.05f);
  EXPECT_NEAR(indicator.GetTransform().Position().y, expected.y, 0.05f);

  Get("A").SetComplete();
  EXPECT_FALSE(image.Enabled());
}

TEST_F(PresenterTest, EveryPresentationIsPresentedAfterTheDelayEvenOnceCompleted) {
  Chain({"E", "A"});
  Presenter<CheckpointPresenterLog>("E", 0.5f).GetSceneObject().SetActive(true);
  Start();
  harness.StepSeconds(0.4f);
  EXPECT_EQ(Count("Present on E"), 0);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(Count("Present on E"), 1);

  // Presented until complete: each evaluation while it is active presents it again.
  controller->TryPresentNext();
  // Completed while the second delay of 0.5 s is still running. The line comes all the same, which
  // makes the total 2 after 0.6 s.
  Get("E").SetComplete();
  harness.StepSeconds(0.6f);
  EXPECT_EQ(Count("Present on E"), 2);
}

TEST_F(PresenterTest, CameraBlendsToTheTargetHoldsAndBlendsBack) {
  struct Case {
    float blend;
    float pause;
    float reachAt;
    float dropAt;
    float endAt;
  };
  // The target is reached after one blend, dropped after the pause, and the end comes one blend
  // later: 0.5, 0.5 + 2 = 2.5 and 2.5 + 0.5 = 3. Without blend and pause all three moments fall at
  // 0.
  for (const Case& c : {Case{0.5f, 2, 0.5f, 2.5f, 3}, Case{0, 0, 0, 0, 0}}) {
    Engine::SceneObject& rig = harness.Object("Rig");
    auto& dynamicCamera = harness.Object("Dynamic", &rig).AddComponent<CameraRig::VirtualCamera>();
    auto& camera = rig.AddComponent<CameraCheckpointController>();
    camera.dynamicCamera = &dynamicCamera;
    camera.blendDuration = c.blend;
    Engine::SceneObject& target = harness.Object("Target");

    const double start = App().GetTime().TimeAsDouble();
    std::optional<double> reached;
    std::optional<double> dropped;
    std::optional<double> ended;
    camera.Show(
        &target, [&] { reached = App().GetTime().TimeAsDouble() - start; }, c.pause,
        [&] { ended = App().GetTime().TimeAsDouble() - start; });
    EXPECT_EQ(dynamicCamera.follow.Get(), &target);
    EXPECT_EQ(dynamicCamera.lookAt.Get(), &target);
    while (!ended) {
      // Show has no callback for the drop, so the priority is looked at before each step.
      if (!dropped && dynamicCamera.priority == CameraCheckpointController::HiddenPriority) {
        dropped = App().GetTime().TimeAsDouble() - start;
      }
      ASSERT_LT(App().GetTime().TimeAsDouble() - start, 5) << "blend " << c.blend;
      harness.Step();
    }
    // With zero times the show can end before the loop has looked at the priority even once; the
    // drop then counts as happening at the end.
    if (!dropped) dropped = ended;
    // One frame at 60 a second, as moments are only seen frame by frame, and a little more for
    // rounding.
    const double frame = 1.0 / 60 + 1e-4;
    EXPECT_NEAR(*reached, c.reachAt, frame) << "blend " << c.blend;
    EXPECT_NEAR(*dropped, c.dropAt, frame) << "blend " << c.blend;
    EXPECT_NEAR(*ended, c.endAt, frame) << "blend " << c.blend;
    EXPECT_EQ(dynamicCamera.priority, CameraCheckpointController::HiddenPriority);
  }
}

}  // namespace
}  // namespace CheckpointTesting
