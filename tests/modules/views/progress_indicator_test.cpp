// A progress indicator glides its fill to each value asked for, held to 0 to 1, or jumps there when told to.
#include "modules/views/progress_indicator.h"

#include <gtest/gtest.h>

#include "modules/tween/tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

TEST(ProgressIndicator, TheFillGlidesToTheValueAndJumpsWhenTold) {
  UiTesting::UiHarness h;
  Engine::SceneObject& bar = h.Element("bar", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {600, 40}});
  auto& image = bar.AddComponent<Engine::UiImage>();
  image.type = Engine::ImageType::Filled;
  image.fillAmount = 0;
  auto& progress = bar.AddComponent<Views::ProgressIndicator>();
  progress.duration = 0.5f;
  progress.ease = Tweening::Ease::Linear;

  progress.SetValue(0.8f);
  EXPECT_EQ(progress.Value(), 0.8f);
  h.StepSeconds(0.25f);
  EXPECT_NEAR(progress.ShownValue(), 0.4f, 0.05f);
  h.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.8f);

  progress.SetValue(1.7f);
  h.StepSeconds(0.1f);
  progress.SetValueInstantly(0);  // a new level: back to the start, and the glide under way is dropped
  EXPECT_EQ(image.fillAmount, 0);
  h.StepSeconds(1);
  EXPECT_EQ(image.fillAmount, 0);
  progress.SetValue(1.7f);
  h.StepSeconds(0.6f);
  EXPECT_EQ(image.fillAmount, 1);
  EXPECT_EQ(progress.Value(), 1);

  // Stopping the image's tweens stops the glide.
  progress.SetValue(0.2f);
  h.StepSeconds(0.1f);
  Tweening::Kill(image);
  const float held = image.fillAmount;
  h.StepSeconds(1);
  EXPECT_EQ(image.fillAmount, held);
}

}  // namespace
