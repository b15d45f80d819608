// Headless, nothing is drawn, but a frame asked for is drawn offscreen at the game screen's size and saved.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/register_types.h"
#include "engine/graphics/renderer.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(Screenshot, HeadlessOnlyTheFrameAskedForIsDrawnAndSaved) {
  Testing::Harness harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets()});
  Engine::RegisterGraphicsTypes(harness.App().Types());
  Engine::AddGraphicsLoaders(harness.App().GetAssets());
  // A size unlike the default, so the checks on the image prove that the capture follows the
  // game's screen.
  harness.App().GetPointer().SetScreenSize({108, 192});
  auto& camera = harness.Object("camera").AddComponent<Engine::Camera>();
  camera.backgroundColor = Engine::Color{0, 1, 0, 1};
  auto& renderer = harness.App().Service<Engine::Renderer>();
  harness.Step(3);
  // Steps alone draw nothing here, even with a camera in the scene.
  EXPECT_EQ(renderer.FramesDrawn(), 0);

  Testing::TempFolder folder;
  renderer.CaptureNextFrame(folder / "shot.png");
  harness.Step();
  // The second step shows that the request holds for one frame: the count below must stay at 1.
  harness.Step();
  EXPECT_EQ(renderer.FramesDrawn(), 1);
  EXPECT_FALSE(renderer.CaptureFailed());
  // Reading the file back checks what was saved, not just what was drawn.
  const Engine::Image image = Engine::ReadPng(folder / "shot.png");
  ASSERT_EQ(image.width, 108);
  ASSERT_EQ(image.height, 192);
  // Bytes 0 and 1 are the red and green of the first pixel, which must show the camera's green
  // background.
  EXPECT_EQ(image.rgba[1], 255);
  EXPECT_EQ(image.rgba[0], 0);
}

TEST(Screenshot, AFileThatCannotBeWrittenIsAnErrorNotASuccess) {
  Testing::Harness harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets()});
  Engine::RegisterGraphicsTypes(harness.App().Types());
  Engine::AddGraphicsLoaders(harness.App().GetAssets());
  harness.App().GetPointer().SetScreenSize({36, 64});
  auto& renderer = harness.App().Service<Engine::Renderer>();
  Testing::TempFolder folder;
  // A plain file stands where the path needs a folder, so saving beneath it fails whatever the
  // user's rights are.
  folder.Put("file", "not a folder");
  // Captures without waiting for a step, so the failure can be asked for right afterwards.
  renderer.CaptureNow(folder / "file" / "shot.png");
  EXPECT_TRUE(renderer.CaptureFailed());
  EXPECT_TRUE(harness.Logged("Cannot save a screenshot"));
}

}  // namespace
