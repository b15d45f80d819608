// The two views of a sink's progress: the count view's handed-in and total texts (and its panel hidden when less
// than 1 remains), the filler view's remaining text and fill (full for a total of 0), and the filler's focus scale.
#include <gtest/gtest.h>

#include <string>

#include "arcade_idle/trigger/resource_count_view.h"
#include "arcade_idle/trigger/resource_filler_view.h"
#include "tests/arcade_idle/trigger/resource_trigger_fixture.h"

namespace {

using ResourceTriggerViewsTest = TriggerTesting::ResourceTriggerTest;

// Passes a remaining amount and a total straight to UpdateView, with no trigger behind the view,
// and reads the result back from the text, image and panel. The table tests reuse one view for all
// their cases, so each case must also replace what the one before it left. Only the focus test
// needs stepped time, because there the scale changes gradually.
TEST_F(ResourceTriggerViewsTest, CountViewShowsTheAmountHandedInOfTheTotal) {
  struct Case {
    float current;
    float total;
    std::string currentText;
    std::string requiredText;
  };
  // The count is total less remaining, rounded: 10 - 7.5 = 2.5 gives 2, and 10 - 6.5 = 3.5 gives
  // 4. The total keeps its fraction when short (12.5), but 1234567.5 is cut to seven digits,
  // 1234568.
  const Case cases[] = {
      {3, 10, "7", "/10"},    {10, 10, "0", "/10"},      {7.5f, 10, "2", "/10"},  // halves go to the even side
      {6.5f, 10, "4", "/10"}, {1, 12.5f, "12", "/12.5"}, {2, 1234567.5f, "1234566", "/1234568"},
  };
  Engine::SceneObject& object = Inactive("View");
  auto& view = AddCountView(object);
  object.SetActive(true);
  for (const Case& c : cases) {
    view.UpdateView(*wood, c.current, c.total);
    EXPECT_EQ(view.currentText->text, c.currentText) << c.current << " of " << c.total;
    EXPECT_EQ(view.requiredText->text, c.requiredText) << c.current << " of " << c.total;
    EXPECT_TRUE(view.ui->ActiveSelf());
  }
}

TEST_F(ResourceTriggerViewsTest, CountViewHidesItsPanelWhenLessThanOneRemains) {
  Engine::SceneObject& object = Inactive("View");
  auto& view = AddCountView(object);
  object.SetActive(true);
  view.UpdateView(*wood, 3, 10);
  // Handed in would be 9.5 here, but the view hides its panel without writing, so the 7 from 10 -
  // 3 stays in the text.
  view.UpdateView(*wood, 0.5f, 10);
  EXPECT_FALSE(view.ui->ActiveSelf());
  EXPECT_EQ(view.currentText->text, "7") << "the count is left as it was";
  EXPECT_TRUE(harness.Logged("currentRequiredAmount is less than 1"));
}

TEST_F(ResourceTriggerViewsTest, FillerViewShowsWhatRemainsAndFillsWithWhatWasHandedIn) {
  struct Case {
    float current;
    float total;
    std::string text;
    float fill;
  };
  // The text rounds up, so 2.2 reads 3, while the fill uses the exact amount: 1 - 2.2 / 10 = 0.78.
  // A total of 0 cannot be divided by, and gives a full image whatever remains.
  const Case cases[] = {
      {3, 10, "3", 0.7f}, {2.2f, 10, "3", 0.78f}, {10, 10, "10", 0}, {0, 10, "0", 1}, {0, 0, "0", 1}, {4, 0, "4", 1},
  };
  Engine::SceneObject& object = Inactive("View");
  auto& view = AddFillerView(object);
  object.SetActive(true);
  for (const Case& c : cases) {
    view.UpdateView(*wood, c.current, c.total);
    EXPECT_EQ(view.requiredText->text, c.text) << c.current << " of " << c.total;
    EXPECT_NEAR(view.fillImg->fillAmount, c.fill, 1e-6f) << c.current << " of " << c.total;
  }
}

TEST_F(ResourceTriggerViewsTest, FillerViewGrowsWhileFocusedFromItsOwnScale) {
  Engine::SceneObject& object = Inactive("View");
  auto& view = AddFillerView(object);
  view.focusedScale = 1.5f;
  // Set before activation, so that 2 is the scale the view starts from.
  view.ui->GetTransform().SetLocalScale({2, 2, 2});
  object.SetActive(true);
  view.Focus();
  harness.StepSeconds(0.1f);
  view.Unfocus();  // the growth stops where it is
  harness.StepSeconds(0.3f);
  EXPECT_EQ(view.ui->GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
  // Focusing again reaches 2 * 1.5 = 3, so the interrupted growth has not changed the scale the
  // view works from.
  view.Focus();
  harness.StepSeconds(0.3f);
  EXPECT_EQ(view.ui->GetTransform().LocalScale(), Engine::Vector3(3, 3, 3));
}

}  // namespace
