// The walls of every shipped level hold the faller at every depth of the shaft: wherever its capsule presses a
// little into a wall, the physics says the way out is back into the shaft, by as much as it went in. A collider
// as long as a whole shaft fails this far down it, and a faller pressed against it by a drone slips through.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "gameplay/player/skarv_mover.h"
#include "shell/installers/start_project.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

struct Side {
  const char* wall;
  float inwards;  ///< The sign of x that points from this wall into the shaft.
};

TEST(ShaftWalls, EveryWallOfEveryLevelPushesAPressedFallerBackIntoTheShaftAllTheWayDown) {
  Testing::Harness harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets()});
  Engine::Application& app = harness.App();
  Testing::ComposeGame(app);
  Ostwick::StartProject(app);
  Engine::PhysicsWorld& physics = app.Service<Engine::PhysicsWorld>();

  const std::vector<std::string> levels(app.Scenes().BuildList().begin() + 1, app.Scenes().BuildList().end());
  ASSERT_FALSE(levels.empty());
  for (const std::string& level : levels) {
    app.Scenes().LoadScene(level);
    harness.Step(2);  // the walls are put at the screen's edges when the level starts
    Engine::Scene* scene = app.Scenes().ActiveScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Name(), level);
    const auto* mover = Testing::FindInActiveScene<Skarvel::Player::SkarvMover>(app);
    ASSERT_NE(mover, nullptr) << level;
    const auto* capsule = mover->GetSceneObject().GetComponent<Engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr) << level;
    const Engine::SceneObject* floor = scene->Find("Floor");
    ASSERT_NE(floor, nullptr) << level;
    const float bottom = floor->GetTransform().Position().y;
    const Engine::Quaternion upright = Engine::Math::Identity();

    for (const Side side : {Side{"Shaft/Left Wall", 1}, Side{"Shaft/Right Wall", -1}}) {
      const Engine::SceneObject* wall = scene->Find(side.wall);
      ASSERT_NE(wall, nullptr) << level << ": " << side.wall;
      const std::vector<Engine::BoxCollider*> boxes = wall->GetComponentsInChildren<Engine::BoxCollider>();
      ASSERT_FALSE(boxes.empty()) << level << ": " << side.wall;
      const float face = boxes.front()->GetTransform().Position().x + side.inwards * boxes.front()->size.x / 2;
      int cases = 0;
      int wrong = 0;
      std::string first;
      for (float feet = bottom; feet < 0; feet += 0.173f) {
        for (const float depth : {0.002f, 0.01f, 0.04f}) {
          const Engine::Vector3 at(face + side.inwards * (capsule->radius - depth), feet, 0);
          ++cases;
          float deepest = 0;
          float outwards = 0;
          for (const Engine::BoxCollider* box : boxes) {
            const auto out =
                physics.ComputePenetration(*capsule, at, upright, *box, box->GetTransform().Position(), upright);
            if (out && out->distance > deepest) deepest = out->distance, outwards = out->direction.x * side.inwards;
          }
          if ((outwards < 0.99f || std::abs(deepest - depth) > 2e-3f) && ++wrong <= 4) {
            first += fmt::format("\n  feet at y {:.2f}, {} in: out by {:.4f}, {:.2f} of it inwards", feet, depth,
                                 deepest, outwards);
          }
        }
      }
      EXPECT_EQ(wrong, 0) << "of " << cases << " in " << level << ", " << side.wall << ", the first:" << first;
    }
  }
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace PlayTesting
