// The animation types as content names them: a reveal asset read from its file and a scene placing the machine.
#include <gtest/gtest.h>

#include <filesystem>

#include "arcade_idle/animation/register_animation_types.h"
#include "arcade_idle/animation/tween_animation_jump_and_settle.h"
#include "engine/scene/assets.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

class Content final : public Testing::TempFolder {
 public:
  Content() {
    std::filesystem::create_directories(Path() / "data");
    // The project lists no scenes, since the assets are loaded directly.
    Put("build.json", R"({"scenes": []})");
    Put("data/jump.json", R"({"type": "TweenAnimationJumpAndSettle", "duration": 2, "jumpPower": 3,
      "elasticity": 0.25, "vibration": 6, "ease": "OutBounce"})");
    Put("data/scale_up.json", R"({"type": "ScaleAnimation"})");
  }
};

TEST(AnimationContent, RevealAssetsReadEveryFieldUnderTheirPlainNames) {
  // Declared before the harness, so that the folder is removed only after the application reading
  // it is gone.
  Content content;
  Testing::Harness harness({.assets = content.Path()});
  // The types must be registered before the first load, which has to turn the "type" name in a
  // file into a class.
  ArcadeIdle::Animation::RegisterTypes(harness.App().Types());
  auto& assets = harness.App().GetAssets();
  const auto jump = assets.Load<ArcadeIdle::Helper::TweenAnimation>("data/jump");
  ASSERT_TRUE(jump);
  // A cast to a reference throws when the asset has another type, so a wrong class cannot pass
  // unnoticed.
  const auto& settle = dynamic_cast<const ArcadeIdle::Helper::TweenAnimationJumpAndSettle&>(*jump);
  EXPECT_EQ(settle.duration, 2);
  EXPECT_EQ(settle.jumpPower, 3);
  // 0.25 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(settle.elasticity, 0.25f);
  EXPECT_EQ(settle.vibration, 6);
  EXPECT_EQ(settle.ease, Tweening::Ease::OutBounce);
  // This file gives nothing but its type, so the other settings may be left out.
  EXPECT_TRUE(assets.Load<ArcadeIdle::Helper::TweenAnimation>("data/scale_up"));
  harness.ExpectNoErrors();
}

}  // namespace
