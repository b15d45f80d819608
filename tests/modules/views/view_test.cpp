// A view shows and hides with its animation, tells its listeners once when it has arrived, keeps its object
// active, and lets the pointer through while it is hidden.
#include "modules/views/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "modules/views/register_types.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using UiTesting::UiHarness;
using Views::View;

/// Counts the frames its object takes part in.
class FrameCounter : public Engine::Component {
 public:
  int frames = 0;

 private:
  void OnFrame() override { ++frames; }
};

struct ViewHarness : UiHarness {
  // The view types are registered here so that MakeView can add a View in any test.
  ViewHarness() { Views::RegisterViewsTypes(App().Types()); }

  /// A 400 by 400 panel in the middle of the screen with a button filling it.
  View& MakeView(bool startVisible) {
    Engine::SceneObject& panel = Element("panel", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400}});
    Engine::SceneObject& button = Element("button", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, &panel);
    button.AddComponent<Engine::UiImage>();
    button.AddComponent<Engine::Button>().onClick.Add([this] { ++clicks; });
    // Set before the view wakes, as content would.
    panel.SetActive(false);
    // Added while the panel is inactive, so startVisible is in place when SetActive(true) wakes
    // the view.
    View& view = panel.AddComponent<View>();
    view.startVisible = startVisible;
    panel.SetActive(true);
    return view;
  }

  // MakeView adds no CanvasGroup itself; the group read here comes with the view.
  float Alpha(View& view) { return view.GetComponent<Engine::CanvasGroup>()->alpha; }

  int clicks = 0;
};

TEST(View, AShowEndsAtFullAlphaAndItsEventsFireOnce) {
  ViewHarness h;
  View& view = h.MakeView(false);
  EXPECT_TRUE(view.IsHidden());
  EXPECT_EQ(h.Alpha(view), 0);
  // Linear, so the values at 0.25 s of 0.5 s can be worked out: alpha is 0.5, and the scale is 0.5
  // + 0.5 * 0.5 = 0.75.
  view.showAnimation = {.duration = 0.5f, .ease = Tweening::Ease::Linear, .scale = true, .scaleFrom = 0.5f};
  std::vector<float> progress;
  int shown = 0;
  view.onVisibilityChanged.Add([&](float p) { progress.push_back(p); });
  view.onShown.Add([&] {
    ++shown;
    EXPECT_TRUE(view.IsVisible()) << "the view has arrived when it says so";
  });

  view.Show();
  EXPECT_TRUE(view.IsShowing());
  h.StepSeconds(0.25f);
  EXPECT_TRUE(view.IsShowing());
  EXPECT_NEAR(h.Alpha(view), 0.5f, 0.05f);
  EXPECT_NEAR(view.GetTransform().LocalScale().x, 0.75f, 0.03f);
  h.StepSeconds(0.5f);
  EXPECT_TRUE(view.IsVisible());
  EXPECT_EQ(h.Alpha(view), 1);
  EXPECT_EQ(view.GetTransform().LocalScale(), Vector3(1));
  EXPECT_EQ(shown, 1);
  ASSERT_FALSE(progress.empty());
  EXPECT_LT(progress.front(), 0.1f);
  EXPECT_EQ(progress.back(), 1);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

  // The count so far is kept because even a repeated progress of 1 would show up as one entry
  // more.
  const std::size_t heard = progress.size();
  view.Show();  // already shown: nothing changes and nobody is told
  h.Step(30);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(progress.size(), heard);
}

TEST(View, AHiddenViewKeepsItsObjectAwakeAndLetsThePointerThrough) {
  ViewHarness h;
  // A button of the screen beneath, under the view's own.
  Engine::SceneObject& beneath = h.Element("beneath", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {600, 600}});
  beneath.AddComponent<Engine::UiImage>();
  int beneathClicks = 0;
  beneath.AddComponent<Engine::Button>().onClick.Add([&] { ++beneathClicks; });
  // Made after the button beneath, so it lies on top. The tapped point is inside both the 400 and
  // the 600 wide squares, and which counter rises tells which button got the press.
  View& view = h.MakeView(true);
  auto& counter = view.GetSceneObject().AddComponent<FrameCounter>();
  h.Tap({540, 960});
  EXPECT_EQ(h.clicks, 1);
  EXPECT_EQ(beneathClicks, 0);

  int hidden = 0;
  view.onHidden.Add([&] { ++hidden; });
  view.Hide();
  h.StepSeconds(1);
  EXPECT_TRUE(view.IsHidden());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(h.Alpha(view), 0);
  EXPECT_TRUE(view.GetSceneObject().ActiveInHierarchy());
  // Three steps must add exactly three frames: hiding leaves the object active, so its other
  // components go on running.
  const int frames = counter.frames;
  h.Step(3);
  EXPECT_EQ(counter.frames, frames + 3);
  const auto lists = h.Ui().BuildDrawLists();
  // Six vertices are the two triangles of one image; the hidden panel's button adds none.
  EXPECT_EQ(UiTesting::VertexCount(lists.at(0)), 6u) << "only the button beneath is drawn";

  h.Tap({540, 960});
  EXPECT_EQ(h.clicks, 1);
  EXPECT_EQ(beneathClicks, 1);
  // Shown instantly, so the tap that follows needs no steps in between to reach the view's button.
  view.Show(true);
  h.Tap({540, 960});
  EXPECT_EQ(h.clicks, 2);
  EXPECT_EQ(beneathClicks, 1);
}

TEST(View, AViewLetsGoOfThePointerAsSoonAsItStartsToHide) {
  ViewHarness h;
  View& view = h.MakeView(true);
  h.App().GetPointer().Push({Engine::PointerAction::Move, {540, 960}});
  h.Step();
  EXPECT_TRUE(Engine::IsPointerOverUi(h.App()));
  // No frame is stepped between these calls and the checks, so Hide and Show must change what the
  // pointer hits inside the call, not when the animation ends.
  view.Hide();
  EXPECT_FALSE(Engine::IsPointerOverUi(h.App()));
  view.Show();
  EXPECT_TRUE(Engine::IsPointerOverUi(h.App()));
}

TEST(View, AShowThatInterruptsAHideTurnsBackFromWhereTheViewIs) {
  ViewHarness h;
  View& view = h.MakeView(true);
  // With linear easing over 1 s both ways, alpha follows the elapsed time: half a second into the
  // hide it is about 0.5.
  view.showAnimation.ease = view.hideAnimation.ease = Tweening::Ease::Linear;
  view.showAnimation.duration = view.hideAnimation.duration = 1;
  int hidden = 0, shown = 0;
  view.onHidden.Add([&] { ++hidden; });
  view.onShown.Add([&] { ++shown; });
  view.Hide();
  h.StepSeconds(0.5f);
  const float halfway = h.Alpha(view);
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  view.Show();
  // A single frame is enough to tell: a show that restarted from hidden would be near 0 here, not
  // near the halfway alpha.
  h.Step();
  EXPECT_NEAR(h.Alpha(view), halfway, 0.05f) << "no jump";
  h.StepSeconds(1.1f);
  EXPECT_EQ(h.Alpha(view), 1);
  // The hide never arrived, so its listeners must not hear of it.
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(shown, 1);
}

TEST(View, AnInstantHideThenAShowPlaysTheShowAgain) {
  ViewHarness h;
  View& view = h.MakeView(true);
  std::vector<float> progress;
  view.onVisibilityChanged.Add([&](float p) { progress.push_back(p); });
  view.Hide(true);
  EXPECT_TRUE(view.IsHidden());
  // The instant hide reports one change, straight to 0, before any frame is stepped.
  EXPECT_EQ(progress, std::vector<float>{0});
  view.Show();
  EXPECT_TRUE(view.IsShowing());
  h.StepSeconds(1);
  EXPECT_TRUE(view.IsVisible());
  // More than five reports mean that the show moved through its frames; a jump to 1 would add a
  // single one.
  EXPECT_GT(progress.size(), 5u);
}

TEST(View, AnimationsRunOnRealTimeUnlessTheViewSaysOtherwise) {
  for (const bool unscaled : {true, false}) {
    SCOPED_TRACE(unscaled);
    // A fresh harness for each case, so neither the stopped clock nor the view carries over.
    ViewHarness h;
    View& view = h.MakeView(false);
    view.unscaledTime = unscaled;
    h.App().GetTime().SetTimeScale(0);  // the game is paused
    view.Show();
    h.Step(60);
    // With the time scale at 0 only the view on unscaled time gets to the end; the other stays at
    // the start of its show.
    EXPECT_EQ(view.IsVisible(), unscaled);
  }
}

TEST(View, AnAutoHidingViewHidesAfterItsDelay) {
  ViewHarness h;
  View& view = h.MakeView(false);
  view.autoHide = true;
  view.autoHideDelay = 2;
  view.showAnimation.duration = view.hideAnimation.duration = 0.25f;
  view.Show();
  h.StepSeconds(0.3f);
  EXPECT_TRUE(view.IsVisible());
  // The delay counts from the end of the show: 0.25 + 2 = 2.25 s. At 2.2 s the view is still fully
  // visible, which it would not be if the delay ran from the call to Show. The hide then ends at
  // 2.5 s, before the last check at 2.7 s.
  h.StepSeconds(1.9f);
  EXPECT_TRUE(view.IsVisible());
  h.StepSeconds(0.5f);
  EXPECT_TRUE(view.IsHidden());
}

TEST(View, ASlideComesInFromItsOffsetAndEndsAtRest) {
  ViewHarness h;
  View& view = h.MakeView(false);
  // Read before the slide is set up, as the place that the view must come back to exactly.
  const Vector3 rest = view.GetTransform().LocalPosition();
  view.showAnimation = {
      .duration = 1, .ease = Tweening::Ease::Linear, .fade = false, .slide = true, .slideFrom = {0, -600}};
  view.hideAnimation = view.showAnimation;
  view.Show();
  h.StepSeconds(0.5f);
  // Halfway through a linear slide from 600 below, 300 are left; the 15 allows for frame steps.
  EXPECT_NEAR(view.GetTransform().LocalPosition().y, rest.y - 300, 15);
  EXPECT_EQ(h.Alpha(view), 1) << "a slide alone does not fade";
  h.StepSeconds(0.6f);
  EXPECT_EQ(view.GetTransform().LocalPosition(), rest);
}

}  // namespace
