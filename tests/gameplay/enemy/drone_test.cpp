// Drones patrol by the frame, chase the player through real trigger contacts, strike at intervals with a
// knockback through the real mover, and stop for good at death, when they announce the kill, grey out, drop or
// are replaced by a wreck.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "gameplay/enemy/drone_visuals.h"
#include "gameplay/enemy/enemy_feedback.h"
#include "gameplay/enemy/enemy_visuals.h"
#include "gameplay/enemy/replace_on_die.h"
#include "modules/feedback/feedback_player.h"
#include "shell/sounds/sound_player.h"
#include "tests/gameplay/enemy/drone_fixture.h"

namespace DroneTesting {
namespace {

using Engine::Math::Normalized;

// Runs whole drones against a real player and checks what they do frame by frame. A test places
// the player and drones, lets trigger contacts start the chase, and steps until an event or
// position shows the phase it wants; listeners on the mover's events count or time what happened.
// Damage is dealt by calling TakeDamage directly, and its immediate effects are checked before the
// next step. Distances matter throughout: the default sensing radius is 6, and stoppingDistance is
// squared, so its default of 4 means two units.
constexpr float frame = 1.0f / 60;

/// Where an object is, within this much.
constexpr float near = 1e-4f;

// Leaves out height, because a horizontal drone can be within reach while well above the player.
float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(DroneTest, APatrolStepsByTheFrameFromWaypointToWaypointAndTheWaypointsStayPut) {
  // Thirty units away, far outside the sensing radius of 6, so no chase interrupts the patrol.
  MakePlayer({0, 0, 30});
  // A stoppingDistance of 0.01 is squared, so the drone comes within 0.1 of a waypoint before it
  // turns to the next.
  DroneOptions options{.flight = Flight::Planar, .stoppingDistance = 0.01f, .waypoints = {{2, 5, 0}, {2, 7, 0}}};
  Drone drone = MakeDrone({0, 5, 0}, options);
  Counter starts(drone.mover.OnStartMove);

  harness.Step(20);
  EXPECT_NEAR(drone.Position().x, 20 * 0.05f, near) << "moveSpeed is units a frame";
  EXPECT_EQ(drone.Position().y, 5);
  EXPECT_NEAR(drone.object.GetTransform().Forward().x, 1, 1e-3f) << "it faces where it goes";
  // The waypoints were built as children of the drone; the mover detaches them, otherwise they
  // would travel along and never be reached.
  EXPECT_EQ(drone.waypoints.Parent(), nullptr);
  EXPECT_EQ(drone.waypoints.Child(0).GetTransform().Position(), Vector3(2, 5, 0));
  EXPECT_EQ(starts.count, 1);

  ASSERT_TRUE(StepUntil([&] { return drone.Position().y > 5.5f; })) << "on to the second waypoint";
  // The tolerance is wider than near, as the drone may turn a little short of the waypoint.
  EXPECT_NEAR(drone.Position().x, 2, 0.05f);
  EXPECT_EQ(starts.count, 2);
  // The high point has to be awaited first: at about 5.5 the height is already below 6.5, so the
  // next wait would succeed at once, without any turn back.
  ASSERT_TRUE(StepUntil([&] { return drone.Position().y > 6.95f; }));
  ASSERT_TRUE(StepUntil([&] { return drone.Position().y < 6.5f; })) << "and back to the first";
  EXPECT_EQ(starts.count, 3);
  EXPECT_EQ(drone.waypoints.Child(1).GetTransform().Position(), Vector3(2, 7, 0));
  harness.ExpectNoErrors();
}

TEST_F(DroneTest, WithoutWaypointsADroneWaitsForThePlayerAndChasesAtItsOwnHeightOrStraight) {
  for (const Flight flight : {Flight::Horizontal, Flight::Planar}) {
    Player player = MakePlayer({-8, 0, 0});
    const Vector3 start(4, 3, 0);
    // The player starts about 12.4 units away, outside the zone of 6; moved to the origin it is 5
    // away and inside. With no hit force it is not knocked about, so the aim holds.
    Drone drone = MakeDrone(start, DroneOptions{.flight = flight, .hitForce = 0});
    harness.Step(30);
    ASSERT_EQ(drone.Position(), start) << "nobody in its zone";
    ASSERT_FALSE(drone.mover.IsChasing());

    player.object.GetTransform().SetPosition({0, 0, 0});
    // The chase starts from a trigger contact, which needs the physics to step, hence a few frames
    // of grace.
    ASSERT_TRUE(StepUntil([&] { return drone.mover.IsChasing(); }, 10));
    const Vector3 from = drone.Position();
    const Vector3 feet = player.object.GetTransform().Position();
    // A horizontal drone heads for the point above the player at its own height of 3, a planar one
    // straight for the feet.
    const Vector3 aim = flight == Flight::Horizontal ? Vector3(feet.x, 3, feet.z) : feet;
    harness.Step(20);
    const Vector3 moved = drone.Position() - from;
    EXPECT_NEAR(Engine::Math::Distance(moved, Normalized(aim - from) * 1.0f), 0, 1e-3f) << "20 frames of 0.05";

    Counter strikes(drone.mover.OnHitPlayer);
    ASSERT_TRUE(StepUntil([&] { return strikes.count > 0; }));
    const Vector3 at = drone.Position();
    if (flight == Flight::Horizontal) {
      EXPECT_EQ(at.y, 3) << "it never climbs or sinks";
      EXPECT_LT(Horizontal(at, feet), 2) << "within reach across";
      // Reach is measured across for this flight: at a height of 3 the full distance can never
      // come down to two units, so a full measure would never allow a strike.
      EXPECT_GT(Engine::Math::Distance(at, feet), 2.5f) << "though far below";
    } else {
      EXPECT_LT(Engine::Math::Distance(at, feet), 2.0001f);
      // The cross product of two unit vectors is as long as the sine of the angle between them, so
      // a value near zero means that the drone stayed on the line.
      EXPECT_LT(Engine::Math::Magnitude(Engine::Math::Cross(Normalized(at - start), Normalized(feet - start))), 1e-3f)
          << "along the straight line to the player";
    }
    // Both passes share one level, so the actors and platforms of this one must go; the step after
    // the loop completes their destruction.
    for (Engine::SceneObject* root : Level().RootObjects()) {
      if (root->Name() == "Player" || root->Name() == "Drone" || root->Name() == "Platform") App().Destroy(*root);
    }
    harness.Step();
  }
  harness.ExpectNoErrors();
}

TEST_F(DroneTest, StrikesComeAtTouchOrAfterTheDelayThenEveryDelayWhileInReach) {
  struct Case {
    bool attackOnFirstTouch;
    double first;  ///< Seconds after the drone first came within reach.
    std::size_t strikes;
  };
  // The delay counts whole frames: a strike comes at the first frame on which it has run out.
  const double late = frame * 1.01;
  // With a delay of 2 seconds and 5 seconds watched, a strike at touch gives strikes at about 0, 2
  // and 4, so three; waiting first gives 2 and 4, so two.
  for (const Case& c : {Case{true, 0, 3}, Case{false, 2, 2}}) {
    Player player = MakePlayer({0, 0, 0});
    // Without hit force the player stays in reach; a knockback could carry it away and upset the
    // intervals.
    Drone drone = MakeDrone({3.5f, 1, 0}, DroneOptions{.hitForce = 0, .attackOnFirstTouch = c.attackOnFirstTouch});
    std::vector<double> strikes;
    std::optional<double> reached;
    const auto now = [&] { return App().GetTime().TimeAsDouble(); };
    drone.mover.OnHitPlayer.Add(drone.mover, [&] { strikes.push_back(now()); });
    drone.mover.OnReachDestination.Add(drone.mover, [&] {
      // Only the first arrival counts as the start of the measurement, even if the event is raised
      // again.
      if (!reached) reached = now();
    });
    ASSERT_TRUE(StepUntil([&] { return reached.has_value(); }));
    harness.StepSeconds(5);

    ASSERT_EQ(strikes.size(), c.strikes) << c.attackOnFirstTouch;
    EXPECT_GE(strikes[0] - *reached, c.first - 1e-6);
    // A strike at touch must fall in the very frame of arrival, while a delayed one may come up to
    // a frame late.
    EXPECT_LE(strikes[0] - *reached, c.first + (c.first > 0 ? late : 1e-6));
    for (std::size_t i = 1; i < strikes.size(); ++i) {
      EXPECT_GE(strikes[i] - strikes[i - 1], 2 - 1e-6) << i;
      EXPECT_LE(strikes[i] - strikes[i - 1], 2 + late) << i;
    }
    // Each strike takes 1 of the player's 100 health, so three leave a fill of 0.97.
    EXPECT_NEAR(player.health.HealthFill(), 1 - 0.01f * static_cast<float>(strikes.size()), 1e-5f);
    App().Destroy(player.object);
    App().Destroy(drone.object);
    harness.Step();
  }
}

TEST_F(DroneTest, AStrikeKnocksTheCharacterAlongXAndYOnceInTheMoversNextStep) {
  Player player = MakePlayer({0, 0, 0});
  // About 1.58 units away across, so already within reach of two, and set off along z to give the
  // strike a sideways part.
  Drone drone = MakeDrone({1.5f, 1, 0.5f});
  Vector3 away{0, 0, 0};  // from the drone to the character as the strike sees them: partly along z
  drone.mover.OnHitPlayer.Add(drone.mover,
                              [&] { away = Normalized(player.object.GetTransform().Position() - drone.Position()); });
  // away stays zero until the strike, so it also serves as the sign that one has come.
  ASSERT_TRUE(StepUntil([&] { return away != Vector3(0); }));
  // From the starting places z is about -0.5 / 1.87 = -0.27. Without a clear z part, the zero
  // checked in the kick below would prove nothing.
  ASSERT_LT(away.z, -0.2f);

  // Read before another step, because the mover uses up the pending velocity and resets it to
  // zero.
  const Vector3 kick = player.mover.InternalVelocityAdd();
  EXPECT_NEAR(kick.x, away.x * 10, 1e-4f);
  EXPECT_NEAR(kick.y, away.y * 10, 1e-4f);
  EXPECT_EQ(kick.z, 0);
  const float x = player.motor.Position().x;
  ASSERT_TRUE(StepUntil([&] { return player.mover.InternalVelocityAdd() == Vector3(0); }, 2));
  EXPECT_LT(player.motor.Position().x, x - 0.1f) << "the kick moved the character";
  EXPECT_NEAR(player.health.HealthFill(), 0.99f, 1e-5f);
}

TEST_F(DroneTest, ADroneKilledWhileChasingStopsForGood) {
  Player player = MakePlayer({0, 0, 0});
  // It starts about 5.1 units away, inside the zone, and stops only within one unit; ten frames
  // cover half a unit, so the drone is still under way when it is killed.
  Drone drone = MakeDrone({5, 1, 0}, DroneOptions{.stoppingDistance = 1, .hitForce = 0});
  Counter cancels(drone.mover.OnCancelMove);
  Counter starts(drone.mover.OnStartMove);
  ASSERT_TRUE(StepUntil([&] { return drone.mover.IsChasing(); }));
  harness.Step(10);
  ASSERT_EQ(starts.count, 1);

  // The default health is 1, so this kills. The cancel event and the cleared target are checked
  // without a step, as both must happen within the call.
  drone.health.TakeDamage(1);
  EXPECT_EQ(cancels.count, 1);
  EXPECT_EQ(drone.mover.Target(), nullptr);
  const Vector3 at = drone.Position();
  harness.Step(30);
  EXPECT_EQ(drone.Position(), at);

  // Takes the player out of the zone and back in, so that both the exit and the entry contact
  // reach the dead drone.
  player.object.GetTransform().SetPosition({-20, 0, 0});
  harness.Step(5);
  player.object.GetTransform().SetPosition({0, 0, 0});
  harness.Step(30);
  EXPECT_EQ(drone.Position(), at) << "neither the exit nor a new entry moves it";
  EXPECT_EQ(starts.count, 1);
  EXPECT_FALSE(drone.mover.IsChasing());
  EXPECT_NEAR(player.health.HealthFill(), 1, 1e-6f);
  harness.ExpectNoErrors();
}

TEST_F(DroneTest, TheVisualsFollowTheMoverAndTheStompWarning) {
  const auto idle = Clip(1, Engine::ClipWrap::Loop);
  const auto afraid = Clip(0.5f, Engine::ClipWrap::Once);
  const auto move = Clip(1, Engine::ClipWrap::Loop);
  const auto attack = Clip(0.5f, Engine::ClipWrap::Once);
  Player player = MakePlayer({-20, 0, 0});
  // The player's own platform lies around x = -20; this one carries it once it is moved to the
  // origin.
  Platform({0, 0, 0});
  Skarvel::Enemy::EnemyVisuals* visuals = nullptr;
  // The extra parts are added while the drone is inactive, so the visuals have their mover and
  // clips before they wake; enemy is left unset on purpose.
  Drone drone = MakeDrone({4, 1, 0}, DroneOptions{.hitForce = 0}, [&](Drone& d) {
    d.object.AddComponent<AnimationStates::StatePlayer>();
    visuals = &d.object.AddComponent<Skarvel::Enemy::EnemyVisuals>();
    visuals->mover = d.mover;
    visuals->idle = idle;
    visuals->afraid = afraid;
    visuals->move = move;
    visuals->attack = attack;
  });
  auto& states = *drone.object.GetComponent<AnimationStates::StatePlayer>();
  EXPECT_EQ(visuals->enemy, &drone.enemy) << "found on its own object";
  harness.Step();
  EXPECT_TRUE(states.IsPlaying(idle));

  player.object.GetTransform().SetPosition({0, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return drone.mover.IsChasing(); }, 10));
  EXPECT_TRUE(states.IsPlaying(move));
  Counter strikes(drone.mover.OnHitPlayer);
  ASSERT_TRUE(StepUntil([&] { return strikes.count == 1; }));
  EXPECT_TRUE(states.IsPlaying(attack));
  // Longer than the half-second attack clip but shorter than the 2 seconds between strikes, so the
  // clip has ended and no new one has begun.
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(states.IsPlaying(idle)) << "after the strike";

  // Called directly, so the warning does not depend on a player really falling. Two waits of 0.6
  // seconds still end before the next strike.
  drone.enemy.PlayerDroppingOnEnemy();
  EXPECT_TRUE(states.IsPlaying(afraid));
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(states.IsPlaying(idle)) << "after the fright";

  drone.enemy.PlayerDroppingOnEnemy();
  player.object.GetTransform().SetPosition({-20, 0, 0});
  // Ten frames are about 0.17 seconds, less than the half-second fright clip, so it is the end of
  // the chase that brings idle back and not the end of the clip.
  ASSERT_TRUE(StepUntil([&] { return !drone.mover.IsChasing(); }, 10));
  EXPECT_TRUE(states.IsPlaying(idle)) << "the chase is off";
  harness.ExpectNoErrors();
}

TEST_F(DroneTest, AtDeathEachDroneAnnouncesItsOwnBonusGreysOutAloneAndLeavesItsEffect) {
  MakePlayer({0, 0, 40});
  // Both drones use this one material, so a change to the shared asset instead of a drone's own
  // copy would show on the other drone.
  auto shared = App().GetAssets().Load<Engine::Material>("materials/default");
  const Engine::Color original = shared->GetMainColor();
  struct Fitted {
    Drone drone;
    Skarvel::Enemy::EnemyFeedback* feedback;
    Engine::MeshRenderer* renderer;
    int hits = 0;
  };
  std::vector<Fitted> drones;
  for (const int bonus : {25, 40}) {
    Skarvel::Enemy::EnemyFeedback* feedback = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    // The bonus doubles as the x position, which keeps the drones out of each other's way and lets
    // the effect's position tell whose it is. Health 2 leaves room for a hit that does not kill.
    Drone drone = MakeDrone({static_cast<float>(bonus), 5, 0}, DroneOptions{.health = 2}, [&](Drone& d) {
      auto& hit = Level().CreateObject("HitFeedback", &d.object).AddComponent<Feedback::FeedbackPlayer>();
      renderer = &Level().CreateObject("Body", &d.object).AddComponent<Engine::MeshRenderer>();
      renderer->materials = {shared};
      feedback = &d.object.AddComponent<Skarvel::Enemy::EnemyFeedback>();
      feedback->damageable = d.health;
      feedback->hitFb = hit;
      feedback->onDeadEffect = App().GetAssets().Load<Engine::Template>("templates/dead_effect");
      feedback->scoreBonus = bonus;
    });
    drones.push_back(Fitted{drone, feedback, renderer});
  }
  // Subscribed only once the vector is complete: the lambdas hold references to its elements,
  // which would dangle if a later push_back moved them.
  for (Fitted& fitted : drones) {
    fitted.feedback->hitFb->completed.Add(*fitted.feedback, [&fitted] { ++fitted.hits; });
  }
  std::vector<Skarvel::Global::SkarvelSignals::EnemyKillSignal> kills;
  Engine::Object ear;
  Bus().Subscribe<Skarvel::Global::SkarvelSignals::EnemyKillSignal>(
      ear, [&](const Skarvel::Global::SkarvelSignals::EnemyKillSignal& kill) { kills.push_back(kill); });
  harness.Step();

  drones[0].drone.health.TakeDamage(1);
  EXPECT_EQ(drones[0].hits, 1);
  EXPECT_TRUE(kills.empty());
  drones[0].drone.health.TakeDamage(1);
  EXPECT_EQ(drones[0].hits, 2) << "the killing hit plays too";
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].Enemy, &drones[0].drone.object);
  EXPECT_EQ(kills[0].ScoreBonus, 25);
  const Engine::Material& grey = drones[0].renderer->GetMaterial();
  EXPECT_EQ(grey.GetColor("_BaseColor"), Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(grey.GetTexture("_BaseMap"));
  EXPECT_EQ(drones[1].renderer->GetMaterial().GetMainColor(), original) << "the other drone keeps its colour";
  EXPECT_EQ(shared->GetMainColor(), original);
  Engine::SceneObject* effect = Level().Find("DeadEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetTransform().Position(), Vector3(25, 5, 0));

  // A single blow of 5 against 2 health is both hit and death, so the feedback plays once and the
  // kill is announced once, with this drone's own bonus.
  drones[1].drone.health.TakeDamage(5);
  ASSERT_EQ(kills.size(), 2u);
  EXPECT_EQ(kills[1].ScoreBonus, 40);
  EXPECT_EQ(drones[1].hits, 1);
  harness.ExpectNoErrors();
}

TEST_F(DroneTest, ADeadDroneDropsOutOfTheAirOrIsReplacedByItsWreck) {
  MakePlayer({0, 0, 40});
  Drone falling = MakeDrone({-10, 5, 0}, {}, [](Drone& d) { d.object.AddComponent<Skarvel::Enemy::DroneVisuals>(); });
  Drone replaced = MakeDrone({10, 5, 0}, {}, [&](Drone& d) {
    // Turned and scaled away from the defaults, so that a wreck which failed to take over the pose
    // would be noticed.
    d.object.GetTransform().SetEulerAngles({0, 90, 0});
    d.object.GetTransform().SetLocalScale({2, 2, 2});
    auto& replace = d.object.AddComponent<Skarvel::Enemy::ReplaceOnDie>();
    replace.damageable = d.health;
    replace.replaceWith = App().GetAssets().Load<Engine::Template>("templates/wreck");
    replace.sound = App().GetAssets().Load<Engine::AudioClip>("sounds/drop");
  });
  harness.Step(10);
  ASSERT_EQ(falling.Position(), Vector3(-10, 5, 0)) << "held in the air while alive";

  falling.health.TakeDamage(1);
  replaced.health.TakeDamage(1);
  // The body was built frozen and without gravity; death must lift both, for either one alone
  // would keep it in the air.
  EXPECT_EQ(falling.body.constraints, Engine::RigidbodyConstraints::None);
  EXPECT_TRUE(falling.body.useGravity);
  Engine::Ref<Engine::SceneObject> gone = replaced.object;
  harness.Step();
  EXPECT_FALSE(gone);
  Engine::SceneObject* wreck = Level().Find("Wreck");
  ASSERT_NE(wreck, nullptr);
  EXPECT_EQ(wreck->GetTransform().Position(), Vector3(10, 5, 0));
  EXPECT_NEAR(wreck->GetTransform().EulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(wreck->GetTransform().LocalScale(), Vector3(2, 2, 2));
  // Counts the playing sources over the whole level, since the sound must outlive the drone that
  // was destroyed.
  int playing = 0;
  for (Engine::SceneObject* root : Level().RootObjects()) {
    for (auto* sound : root->GetComponentsInChildren<Ostwick::Sounds::SoundPlayer>(true)) {
      playing += sound->source->IsPlaying() ? 1 : 0;
    }
  }
  EXPECT_EQ(playing, 1) << "the wreck's sound";

  harness.StepSeconds(0.5f);
  EXPECT_LT(falling.Position().y, 4) << "the dead drone falls";
  harness.ExpectNoErrors();
}

// Reads the loaded template's own objects without placing a copy in the level, so the references
// must already be filled in after loading. They must also point to parts of the same template, as
// the comparisons of addresses check.
TEST_F(DroneTest, ADroneTemplateNamesItsPartsAndGetsWhatItLeavesEmpty) {
  auto drone = App().GetAssets().Load<Engine::Template>("templates/drone");
  Engine::SceneObject& root = drone->Root();
  auto& mover = *root.GetComponent<Skarvel::Enemy::EnemyMover>();
  // Differs from the 0.05 that the test options use, so the value cannot have come from them.
  EXPECT_EQ(mover.moveSpeed, 0.04f);
  EXPECT_EQ(mover.waypointsParent, root.Find("Waypoints"));
  EXPECT_FALSE(mover.attackOnFirstTouch);
  auto& sensor = *root.Find("Sensor")->GetComponent<Skarvel::Enemy::EnemySensor>();
  EXPECT_EQ(sensor.mover, &mover);
  EXPECT_EQ(root.GetComponent<Skarvel::Enemy::EnemyFeedback>()->deadColor, Engine::Color(0.2f, 0.3f, 0.4f, 1));
  auto* damageable = root.GetComponent<Skarvel::Damageable::Damageable>();
  EXPECT_EQ(root.GetComponent<Skarvel::Enemy::EnemyVisuals>()->enemy, root.GetComponent<Skarvel::Enemy::Enemy>());
  auto& visuals = *root.GetComponent<Skarvel::Enemy::DroneVisuals>();
  EXPECT_EQ(visuals.rigid, root.GetComponent<Engine::Rigidbody>());
  EXPECT_EQ(visuals.damageable, damageable);
  EXPECT_EQ(root.GetComponent<Skarvel::Enemy::ReplaceOnDie>()->toDestroy, &root);
}

}  // namespace
}  // namespace DroneTesting
