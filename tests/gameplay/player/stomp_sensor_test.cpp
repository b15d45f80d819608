// The stomp sensor looks down from just above the character through real physics: close enough over a drone it
// kills it, a bouncy drone throws the character up through the real mover, and the stomp's feedback plays; a drone
// beside, too far below or already dead is only warned.
#include "gameplay/player/stomp_sensor.h"

#include <gtest/gtest.h>

#include "engine/graphics/particle_system.h"
#include "modules/feedback/feedback_player.h"
#include "shell/sounds/sound_player.h"
#include "tests/gameplay/enemy/drone_fixture.h"

namespace DroneTesting {
namespace {

class StompTest : public DroneTest {
 protected:
  /// The character standing on a platform at the origin, its sensor seeing drones' bodies only.
  Player StompingPlayer() {
    Player player = MakePlayer({0, 0, 0}, [&](Player& p) {
      sensor = &p.object.AddComponent<Skarvel::Player::PlayerSensor>();
      sensor->mask = 1 << droneLayer;
      auto& effectObject = Level().CreateObject("DropEffect", &p.object);
      effect = &effectObject.AddComponent<Engine::ParticleSystem>();
      effect->playOnStart = false;
      sensor->dropEffect = effect;
      sensor->dropFeedback = Level().CreateObject("DropFeedback", &p.object).AddComponent<Feedback::FeedbackPlayer>();
      sensor->dropClip = App().GetAssets().Load<Engine::AudioClip>("sounds/drop");
    });
    sensor->dropFeedback->completed.Add(*sensor, [this] { ++feedbacks; });
    return player;
  }
  /// A drone under the character that never senses it: a box whose top is topBelow under the character's feet.
  Drone DroneBelow(float topBelow, float offsetX = 0, float health = 1, bool bouncy = false) {
    const Vector3 size = offsetX == 0 ? Vector3(1, 1, 1) : Vector3(2 * offsetX + 1, 1, 1);
    return MakeDrone({offsetX, -topBelow - 0.5f, 0}, DroneOptions{.health = health, .sense = 0.01f, .box = size},
                     [&](Drone& d) { d.enemy.bouncyHead = bouncy; });
  }
  int PlayingSounds() {
    int playing = 0;
    for (Engine::SceneObject* root : Level().RootObjects()) {
      for (auto* sound : root->GetComponentsInChildren<Ostwick::Sounds::SoundPlayer>(true)) {
        playing += sound->source->IsPlaying() ? 1 : 0;
      }
    }
    return playing;
  }

  Skarvel::Player::PlayerSensor* sensor = nullptr;
  Engine::ParticleSystem* effect = nullptr;
  int feedbacks = 0;
};

TEST_F(StompTest, OnlyADroneCloseBelowAndUnderTheCharacterIsStomped) {
  struct Case {
    float topBelow;  ///< Units from the character's feet down to the drone's top.
    float offsetX;   ///< Of the drone's centre; its box still reaches under the character.
    bool stomped;
  };
  for (const Case& c : {Case{0.4f, 0, true}, Case{0.6f, 0, false}, Case{0.4f, 3, false}}) {
    StompingPlayer();
    Drone drone = DroneBelow(c.topBelow, c.offsetX);
    Counter afraid(drone.enemy.OnAfraidOfDrop);
    Counter dropping(sensor->OnPlayerDroppingOnEnemy);
    Counter deaths(drone.health.OnDie);
    StepUntil([&] { return deaths.count > 0; }, 5);

    const auto at = [&](float topBelow, float offsetX) {
      return testing::Message() << "top " << topBelow << " below, " << offsetX << " aside";
    };
    EXPECT_GT(afraid.count, 0) << at(c.topBelow, c.offsetX);
    EXPECT_EQ(dropping.count, afraid.count) << "warned together, every frame";
    EXPECT_EQ(deaths.count, c.stomped ? 1 : 0) << at(c.topBelow, c.offsetX);
    if (c.stomped) {
      EXPECT_NEAR(drone.health.HealthFill(), 1 - 9999, 1e-2f);
      EXPECT_EQ(feedbacks, 1);
      EXPECT_EQ(PlayingSounds(), 1);
      EXPECT_TRUE(effect->IsPlaying());
      EXPECT_EQ(effect->GetSceneObject().Parent(), nullptr) << "left behind by the character";
      const Vector3 shown = effect->GetTransform().Position();
      EXPECT_NEAR(Engine::Math::Distance(shown, drone.Position() + Vector3(0, 0.2f, 0)), 0, 1e-4f);
    } else {
      EXPECT_EQ(drone.health.HealthFill(), 1);
      EXPECT_EQ(feedbacks, 0);
      EXPECT_FALSE(effect->IsPlaying());
    }
    for (Engine::SceneObject* root : Level().RootObjects()) {
      if (root->Name() != "Context" && root->Name() != "Level" && root->Name() != "Sounds") App().Destroy(*root);
    }
    feedbacks = 0;
    harness.StepSeconds(2);  // the stomp's sound ends
  }
  harness.ExpectNoErrors();
}

TEST_F(StompTest, ADeadDroneIsOnlyWarnedAndThrowsNobodyUp) {
  Player player = StompingPlayer();
  Drone drone = DroneBelow(0.4f, 0, 3, true);
  drone.health.TakeDamage(3);
  LevelDriver().LevelStart();
  Counter afraid(drone.enemy.OnAfraidOfDrop);
  Counter deaths(drone.health.OnDie);
  Counter jumps(player.mover.OnJump);
  harness.Step(10);

  EXPECT_GT(afraid.count, 0);
  EXPECT_EQ(deaths.count, 0);
  EXPECT_EQ(drone.health.HealthFill(), 0);
  EXPECT_EQ(jumps.count, 0);
  EXPECT_EQ(feedbacks, 0);
  harness.ExpectNoErrors();
}

TEST_F(StompTest, ABouncyDroneThrowsTheCharacterUpAtOnceOrAtTheNextRequestOnceTheLevelRuns) {
  struct Case {
    bool running;  ///< The level runs at the stomp.
    bool bouncy;
    int jumpsAtStomp;
    int jumpsOnLaterRequest;  ///< A request made in mid-air, with the level running.
  };
  for (const Case& c :
       {Case{true, true, 1, 0}, Case{true, false, 0, 0}, Case{false, true, 0, 1}, Case{false, false, 0, 0}}) {
    ReloadLevel();
    Player player = StompingPlayer();
    if (c.running) LevelDriver().LevelStart();
    DroneBelow(0.4f, 0, 1, c.bouncy);
    Counter jumps(player.mover.OnJump);
    harness.Step(10);
    EXPECT_EQ(jumps.count, c.jumpsAtStomp) << c.running << c.bouncy;
    if (c.jumpsAtStomp > 0) {
      EXPECT_GT(player.motor.Position().y, 0.5f) << "thrown up";
    }

    if (!c.running) LevelDriver().LevelStart();
    player.object.GetTransform().SetPosition({0, 20, 0});
    harness.Step(10);
    const int before = jumps.count;
    player.mover.RequestJump();
    harness.Step(3);
    EXPECT_EQ(jumps.count - before, c.jumpsOnLaterRequest) << c.running << c.bouncy;
  }
}

}  // namespace
}  // namespace DroneTesting
