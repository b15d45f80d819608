// The shaft's dressing and framing: random background blocks stacked down the shaft, the side walls put at the
// screen's edges, and the following camera stopped at the win line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/register_types.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "gameplay/shaft/background_generator.h"
#include "gameplay/shaft/skarvel_camera.h"
#include "gameplay/shaft/wall_adjustment.h"
#include "modules/camera_rig/register_types.h"
#include "modules/camera_rig/virtual_camera.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "shell/signals/shell_signals.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;
namespace Global = Skarvel::Global;

// The path comes from __FILE__, so the assets are looked up in the source tree beside this test,
// and that tree has to be present when the test runs.
std::filesystem::path Fixtures() { return std::filesystem::path(__FILE__).parent_path() / "fixtures"; }

// Each test gets its own application. The usual order is to build an object switched off, fill in
// its component's fields, switch it on and step a frame, then read the transforms that result.
class ShaftTest : public ::testing::Test {
 protected:
  // The harness is declared before bus and so is built first, which lets the body use App().
  ShaftTest() : harness(Testing::HarnessOptions{.assets = Fixtures()}) {
    Engine::RegisterGraphicsTypes(App().Types());
    CameraRig::RegisterCameraRigTypes(App().Types());
    Injection::Container& project = App().Service<Injection::Injector>().ProjectContainer();
    project.InstallSignalBus();
    // Subscribers are optional because the camera test also fires this signal while its camera
    // piece is disabled and expected not to hear it.
    project.DeclareSignal<Ostwick::CrossedWinSignal>(Injection::Subscribers::Optional);
    bus = &*project.Resolve<Injection::SignalBus>();
  }

  Engine::Application& App() { return harness.App(); }
  // The letter completes the asset path: 'a' loads "templates/block_a". Tests later read the same
  // letter back from the end of a block's name.
  Engine::Ref<Engine::Template> Block(char name) {
    return App().GetAssets().Load<Engine::Template>(std::string("templates/block_") + name);
  }
  /// An inactive generator at a placement that a local offset would show, filled by the test and then started.
  Global::BackgroundGenerator& Generator() {
    Engine::SceneObject& object = harness.Object("background");
    // Kept inactive so that a test can set templates and amount before the generator starts.
    object.SetActive(false);
    object.GetTransform().SetPosition({3, 50, 2});
    // With this quarter turn, a step of 10 down the generator's own y axis would put the second
    // block at x 13, y 50 instead of x 3, y 40.
    object.GetTransform().SetEulerAngles({0, 0, 90});
    return object.AddComponent<Global::BackgroundGenerator>();
  }
  // The order matters: tests take child i to be the block i steps down the shaft.
  std::vector<Engine::SceneObject*> Blocks(const Global::BackgroundGenerator& generator) {
    return generator.GetSceneObject().Children();
  }

  Testing::Harness harness;
  Injection::SignalBus* bus = nullptr;
};

TEST_F(ShaftTest, BlocksStackStraightDownTheShaftAndNeverRepeatTheirNeighbour) {
  auto& generator = Generator();
  generator.blockTemplates = {Block('a'), Block('b'), Block('c')};
  generator.GetSceneObject().SetActive(true);
  harness.Step();

  const auto blocks = Blocks(generator);
  ASSERT_EQ(blocks.size(), 30u);
  EXPECT_NE(blocks[0]->Name(), "block_a") << "the first draw excludes template 0";
  int used[3] = {0, 0, 0};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // The name's last letter becomes an index, so "block_c" counts in used[2].
    ++used[blocks[i]->Name().back() - 'a'];
    if (i > 0) {
      EXPECT_NE(blocks[i]->Name(), blocks[i - 1]->Name()) << i;
    }
    const Vector3 at = blocks[i]->GetTransform().Position();
    EXPECT_NEAR(at.x, 3, 1e-4f) << i;
    EXPECT_NEAR(at.y, 50 - 10.0f * static_cast<float>(i), 1e-3f) << i;
    EXPECT_NEAR(at.z, 2, 1e-4f) << i;
    // An identity local rotation means a block does take on the generator's quarter turn, although
    // the stack itself runs down the world's y axis.
    EXPECT_NEAR(Engine::Math::Angle(blocks[i]->GetTransform().LocalRotation(), Engine::Math::Identity()), 0, 1e-3f);
  }
  // Thirty blocks have 29 gaps of 10 between them, so the last one sits at 50 - 290 = -240.
  EXPECT_NEAR(blocks.back()->GetTransform().Position().y, 50 - 290, 1e-3f);
  // As neighbours differ, leaving one template out would take 30 draws that strictly alternate
  // between the other two.
  for (int count : used) EXPECT_GT(count, 0) << "every template is drawn";
}

TEST_F(ShaftTest, ASingleTemplateRepeatsAndNoTemplatesOrNoAmountMakeNothing) {
  struct Case {
    int templates;
    int amount;
    std::size_t blocks;
  };
  // One template has no alternative to switch to, so the rule against equal neighbours must give
  // way and still yield 30 blocks. An empty list, a zero amount and a negative amount each yield
  // none.
  for (const Case c : {Case{1, 30, 30}, Case{0, 30, 0}, Case{3, 0, 0}, Case{3, -2, 0}}) {
    auto& generator = Generator();
    for (int i = 0; i < c.templates; ++i) generator.blockTemplates.push_back(Block(static_cast<char>('a' + i)));
    generator.amount = c.amount;
    generator.GetSceneObject().SetActive(true);
    harness.Step();
    const auto blocks = Blocks(generator);
    EXPECT_EQ(blocks.size(), c.blocks) << c.templates << " templates, amount " << c.amount;
    // Templates are added from 'a' upwards, so a single one is block_a. In the cases without
    // blocks this loop has nothing to check.
    for (const auto* block : blocks) EXPECT_EQ(block->Name(), "block_a");
    App().Destroy(generator.GetSceneObject());
  }
  harness.ExpectNoErrors();
}

TEST_F(ShaftTest, WallsGoToTheScreensEdgesWithinTheirSpread) {
  // 60 degrees of view on a 1080x1920 screen: at distance d the screen's half width is d tan 30° × 1080 / 1920.
  const auto halfWidth = [](float distance) { return distance * std::tan(30 * Engine::Math::Deg2Rad) * 0.5625f; };
  struct Case {
    float maxSpread;
    float left;
    float right;
  };
  // The camera is at z -10, so the left wall at z 4 is 14 away and the right wall at z 2 is 12
  // away. Half widths there are about 4.55 and 3.90, and the right wall aims for three of them,
  // 11.69. A spread of 5 limits just the right wall, 2 limits both and 100 neither.
  for (const Case c : {Case{5, -halfWidth(14), 5}, Case{2, -2, 2}, Case{100, -halfWidth(14), 3 * halfWidth(12)}}) {
    Engine::SceneObject& camera = harness.Object("camera");
    // Nothing hands the adjustment a camera, so the tag is what marks this one out.
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 1, -10});
    camera.AddComponent<Engine::Camera>();
    Engine::SceneObject& left = harness.Object("left");
    left.GetTransform().SetPosition({-1, 7, 4});
    Engine::SceneObject& right = harness.Object("right");
    right.GetTransform().SetPosition({0.5f, -3, 2});
    Engine::SceneObject& walls = harness.Object("walls");
    walls.SetActive(false);
    auto& adjustment = walls.AddComponent<Global::WallAdjustment>();
    adjustment.leftWall = left;
    adjustment.rightWall = right;
    adjustment.maxSpread = c.maxSpread;
    walls.SetActive(true);
    harness.Step();

    const Vector3 l = left.GetTransform().Position();
    const Vector3 r = right.GetTransform().Position();
    EXPECT_NEAR(l.x, c.left, 1e-3f) << c.maxSpread;
    EXPECT_NEAR(r.x, c.right, 1e-3f) << c.maxSpread;
    // Only x may change: each wall keeps the height and depth it was placed at, even though the
    // camera is at y 1.
    EXPECT_NEAR(l.y, 7, 1e-3f);
    EXPECT_NEAR(r.y, -3, 1e-3f);
    EXPECT_EQ(l.z, 4);
    EXPECT_EQ(r.z, 2);
    for (Engine::SceneObject* object : {&camera, &left, &right, &walls}) App().Destroy(*object);
    // The extra frame lets the destruction finish, so the next pass has just its own MainCamera.
    harness.Step();
  }
  harness.ExpectNoErrors();
}

TEST_F(ShaftTest, TheCameraStopsFollowingAtTheWinLine) {
  Engine::SceneObject& player = harness.Object("player");
  Engine::SceneObject& rig = harness.Object("rig");
  auto& follow = rig.AddComponent<CameraRig::VirtualCamera>();
  // Without damping the rig reaches the player within one step, which allows exact positions to be
  // compared below.
  follow.followDamping = {0, 0, 0};
  follow.follow = player;
  auto& camera = rig.AddComponent<Global::SkarvelCamera>();
  camera.cam = follow;
  harness.Step();
  player.GetTransform().SetPosition({0, -20, 0});
  harness.Step();
  ASSERT_NEAR(rig.GetTransform().Position().y, -20, 1e-4f) << "the camera follows before the line";

  camera.SetEnabled(false);
  bus->Fire(Ostwick::CrossedWinSignal{});
  player.GetTransform().SetPosition({0, -40, 0});
  harness.Step();
  ASSERT_NEAR(rig.GetTransform().Position().y, -40, 1e-4f) << "a disabled camera piece does not hear the line";

  // Enabling the piece again must make it hear the signal again, after the one fired while it was
  // off was missed.
  camera.SetEnabled(true);
  bus->Fire(Ostwick::CrossedWinSignal{});
  player.GetTransform().SetPosition({0, -60, 0});
  harness.Step();
  // The stop works by clearing the follow target, so the rig stays at -40, where it last followed,
  // while the player goes on to -60.
  EXPECT_FALSE(follow.follow);
  EXPECT_NEAR(rig.GetTransform().Position().y, -40, 1e-4f);

  // A second crossing finds the target already cleared and must change nothing and report no
  // error.
  bus->Fire(Ostwick::CrossedWinSignal{});
  player.GetTransform().SetPosition({0, -80, 0});
  harness.Step();
  EXPECT_FALSE(follow.follow);
  EXPECT_NEAR(rig.GetTransform().Position().y, -40, 1e-4f);
  harness.ExpectNoErrors();
}

}  // namespace
