// The shipped game, from its boot scene on, played only through the pointer by a test player: level 1 won (its
// gates taken, drones shot and stomped, a bouncy head bounced on), the win screen's button, level 2; a death and
// the reload; the health bar, and the reload counted from a second failure; progress after a restart; and the same
// seed and presses giving the same log twice.
#include "tests/support/shipped_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/signals/player_signals.h"
#include "arcade_idle/signals/resource_signals.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/enemy/enemy.h"
#include "gameplay/pellowin/global_signals.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_view.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/shooting/player_shooter.h"
#include "gameplay/signals/skarvel_signals.h"
#include "gameplay/stat/stat_variable.h"
#include "modules/injection/injector.h"
#include "shell/floating/floating_image_text.h"
#include "shell/installers/start_project.h"
#include "shell/level/level_manager.h"
#include "shell/screens/lose_ui.h"
#include "shell/signals/shell_signals.h"
#include "shell/storage/storage_manager.h"
#include "tests/play/support/test_player.h"
#include "tests/support/harness.h"

namespace PlayTesting {
namespace {

/// The shipped game in a fresh data folder, composed as main composes it.
class ShippedGameTest : public ::testing::Test {
 protected:
  ShippedGameTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 7}) { Compose(); }

  // The game is composed anew on the restarted harness, so pointers and players taken before this
  // call are not to be used after it; the caller makes a new TestPlayer.
  void Restart() {
    harness.Restart();
    Compose();
  }
  Engine::Application& App() { return harness.App(); }
  // With no active scene this is an empty string, so the waits that compare it with a level's name
  // simply go on.
  std::string Level() {
    Engine::Scene* active = App().Scenes().ActiveScene();
    return active != nullptr ? active->Name() : "";
  }
  template <typename T>
  T* Find() {
    return Testing::FindInActiveScene<T>(App());
  }
  ArcadeIdle::Global::LevelManager* Driver() { return Find<ArcadeIdle::Global::LevelManager>(); }
  Ostwick::StorageManager& Progress() {
    return *App().Service<Injection::Injector>().ProjectContainer().Resolve<Ostwick::StorageManager>();
  }
  /// The signal bus of the scene's own container.
  Injection::SignalBus& BusOf(Engine::Scene& scene) {
    return *App().Service<Injection::Injector>().ContainerOf(scene)->Resolve<Injection::SignalBus>();
  }

  /// Frames with the test player acting before each, until done holds; false when maxSeconds of game time pass
  /// first.
  bool PlayUntil(TestPlayer& player, const std::function<bool()>& done, float maxSeconds,
                 const std::function<void()>& eachFrame = {}) {
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
      // Tested ahead of the player's move, so a condition that already holds costs no frame.
      // eachFrame runs after the step and so has seen the frame that makes done true.
      if (done()) return true;
      player.Act();
      harness.Step();
      if (eachFrame) eachFrame();
    }
    // Asked once more, so that a condition met by the very last frame still counts.
    return done();
  }

  Testing::Harness harness;
  // Declared after harness because its initialiser uses it, and members are initialised in order
  // of declaration.
  QueueSink sink{harness.App()};

 private:
  void Compose() {
    Engine::Application& app = App();
    Testing::ComposeGame(app);
    Ostwick::StartProject(app);
    app.Scenes().LoadScene(0);
    // Made again here so that the sink belongs to the application App() returns now, after a
    // Restart as well.
    sink = QueueSink(app);
  }
};

/// The route through level 1 that takes every kind of gate and lands on drones.
Plan LevelOnePlan() {
  // The names are those of objects in level 1. The win test's checks on the fire rate, both shot
  // types and the stomps rest on this route, so a renamed gate or drone has to be changed here
  // too.
  return Plan{.gates = {"Stat gates 1/Good", "Dual shot gate 1/Gate", "Spread shot gate 1/Gate", "Win Line"},
              .stomps = {"Bouncy 1", "Patrol 2"}};
}

TEST_F(ShippedGameTest, LevelOneIsWonThroughThePointerAndItsButtonOpensLevelTwo) {
  TestPlayer player(App(), sink, LevelOnePlan());
  ASSERT_TRUE(PlayUntil(
      player, [&] { return Level() == "1" && Driver() != nullptr && Driver()->LevelRunning(); }, 15))
      << "the splash hands over to level 1, which starts on the play button";

  int shotKills = 0;
  int stomps = 0;
  int bounces = 0;
  bool dual = false;
  bool spread = false;
  float rateBefore = 0;
  // Taken once level 1 runs, and used only until the test goes on to level 2, since the component
  // belongs to level 1's scene.
  auto* shooter = Find<Skarvel::Player::PlayerShooter>();
  rateBefore = shooter->shootPerSecondStat->StatValue();
  for (Engine::SceneObject* root : App().Scenes().ActiveScene()->RootObjects()) {
    for (auto* enemy : root->GetComponentsInChildren<Skarvel::Enemy::Enemy>(true)) {
      // The health may sit on the enemy's object, above it or below it, so both directions are
      // tried; an enemy with none is left out of the counts.
      auto* health = enemy->GetSceneObject().GetComponentInParent<Skarvel::Damageable::Damageable>();
      if (health == nullptr) health = enemy->GetSceneObject().GetComponentInChildren<Skarvel::Damageable::Damageable>();
      if (health == nullptr) continue;
      health->OnHealthModify.Add(*health, [&](float fill) {
        // What is left above zero is not a kill. Below that, the size of the overshoot tells the
        // kinds apart: -0.5 counts as a shot, -500 as a stomp, and exactly -100 still as a shot.
        if (fill > 0) return;
        (fill < -100 ? stomps : shotKills) += 1;
      });
    }
  }
  auto* mover = Find<Skarvel::Player::SkarvMover>();
  // A jump counts as a bounce only when the last grounding was not stable, so jumping off a
  // platform adds nothing.
  mover->OnJump.Add(*mover, [&, mover] {
    if (!mover->Motor->LastGrounding().isStableOnGround) ++bounces;
  });
  const bool won = PlayUntil(
      player, [&] { return Driver()->LevelCompleted() && Progress().CurrentLevel() == 2; }, 120,
      [&] {
        // Latched on each frame, because a later gate can change the shooter again before the
        // level is won.
        if (shooter->ActiveShooters().size() == 2) dual = true;
        if (shooter->GetShotType() == Skarvel::Player::ShotType::Spread3) spread = true;
      });
  ASSERT_TRUE(won) << "the faller is at y " << mover->GetTransform().Position().y;
  EXPECT_GT(shotKills, 0);
  EXPECT_GT(stomps, 0);
  EXPECT_GT(bounces, 0);
  EXPECT_TRUE(dual);
  EXPECT_TRUE(spread);
  EXPECT_NE(shooter->shootPerSecondStat->StatValue(), rateBefore) << "the stat gate changed the fire rate";

  ASSERT_TRUE(PlayUntil(
      player, [&] { return Level() == "2"; }, 20))
      << "the win screen's button opens level 2";
  EXPECT_EQ(App().Service<Injection::Injector>().ProjectContainer().Resolve<Ostwick::StorageManager>()->CurrentLevel(),
            2);
  harness.ExpectNoErrors();

  Restart();
  // The new player has no plan, as it only has to get past the splash. Level 2 must come up from
  // the stored progress, without level 1 being played again.
  TestPlayer again(App(), sink);
  ASSERT_TRUE(PlayUntil(
      again, [&] { return Level() == "2"; }, 15))
      << "progress outlives the run";
  harness.ExpectNoErrors();
}

TEST_F(ShippedGameTest, AFallerWhoWaitsBesideADroneDiesSeesTheLoseScreenAndTheLevelReloads) {
  TestPlayer player(App(), sink, Plan{.restOn = "Platforms/Platform 5"});
  ASSERT_TRUE(PlayUntil(
      player, [&] { return Level() == "1" && Driver() != nullptr && Driver()->LevelRunning(); }, 15));
  // The reloaded scene is also named "1", so the name can't tell it from the first. This reference
  // turns false when the first driver is gone, and that marks the reload.
  Engine::Ref<ArcadeIdle::Global::LevelManager> firstDriver(*Driver());
  auto* health = Find<Skarvel::Player::SkarvMover>()->GetSceneObject().GetComponent<Skarvel::Damageable::Damageable>();
  bool died = false;
  health->OnDie.Add(*health, [&] { died = true; });

  ASSERT_TRUE(PlayUntil(
      player, [&] { return died; }, 60))
      << "the flyer beside the platform strikes until the end";
  EXPECT_EQ(App().Service<Injection::Injector>().ProjectContainer().Resolve<Ostwick::StorageManager>()->CurrentLevel(),
            1)
      << "a failed level is played again";
  // Held as a reference that can be tested, since the check below also runs on the frame after
  // which the old scene, lose screen included, is gone.
  Engine::Ref<Ostwick::LoseUI> lose(*Find<Ostwick::LoseUI>());
  bool loseShown = false;
  ASSERT_TRUE(PlayUntil(
      player, [&] { return !firstDriver && Level() == "1" && Driver() != nullptr; }, 10,
      [&] { loseShown = loseShown || (lose && lose->view->IsVisible()); }))
      << "the same level loads again";
  EXPECT_TRUE(loseShown) << "the lose screen shows before the reload";
  ASSERT_TRUE(PlayUntil(
      player, [&] { return Driver() != nullptr && Driver()->LevelRunning(); }, 5))
      << "and starts on the play button";
  harness.ExpectNoErrors();
}

TEST_F(ShippedGameTest, AKillInALevelPaysScoreAndBonusAndItsGameplaySignalsNeedNoListener) {
  TestPlayer player(App(), sink);
  ASSERT_TRUE(PlayUntil(
      player, [&] { return Level() == "1" && Driver() != nullptr && Driver()->LevelRunning(); }, 15));
  Engine::Scene& level = *App().Scenes().ActiveScene();
  Injection::SignalBus& bus = BusOf(level);
  auto* storage = Find<ArcadeIdle::Player::PlayerStorage>();
  auto* controller = Find<Skarvel::Player::PlayerController>();
  // Both amounts are noted first and only the difference is checked, since the way into the level
  // may already have earned something.
  const float bonusBefore = storage->Resources().Amount(*controller->bonusResource);
  const int scoreBefore = Progress().CurrentScore();
  Engine::SceneObject& drone = *level.Find("Patrol 1");

  // The signal is fired by hand and the drone itself is not harmed, so the payment is tested apart
  // from shooting, and the drone's position can still be read afterwards.
  bus.Fire(Skarvel::Global::SkarvelSignals::EnemyKillSignal{drone, 10});
  harness.Step();

  EXPECT_EQ(Progress().CurrentScore(), scoreBefore + 10);
  EXPECT_FLOAT_EQ(storage->Resources().Amount(*controller->bonusResource), bonusBefore + 10);
  bool shown = false;
  for (Engine::SceneObject* root : level.RootObjects()) {
    for (auto* text : root->GetComponentsInChildren<UI::Floating::FloatingImageText>()) {
      const Engine::Vector3 offset = text->GetTransform().Position() - drone.GetTransform().Position();
      // The popup is known by its text and its height. A frame has passed, so up to 0.6 either way
      // is allowed: 2.3 above the drone passes, 2.7 does not.
      shown = shown || (text->targetTextMesh->text == "+10" && std::abs(offset.y - 2) < 0.6f);
    }
  }
  EXPECT_TRUE(shown) << "\"+10\" two units above the drone";

  // The test subscribes to none of these three; firing them and stepping a frame must log no
  // error.
  bus.Fire(ArcadeIdle::Signals::ResourceSignals::ResourceHitSignal{});
  bus.Fire(ArcadeIdle::Signals::PlayerSignals::PlayerUIInteractionSignal{});
  bus.Fire(Pellowin::Global::GlobalSignals::PathUpdateSignal{});
  harness.Step();
  harness.ExpectNoErrors();
}

TEST_F(ShippedGameTest, TheHealthBarFollowsHitsAndASecondFailureStartsTheReloadCountdownAgain) {
  TestPlayer player(App(), sink);
  ASSERT_TRUE(PlayUntil(
      player, [&] { return Level() == "1" && Driver() != nullptr && Driver()->LevelRunning(); }, 15));
  Engine::Scene& level = *App().Scenes().ActiveScene();
  Injection::SignalBus& bus = BusOf(level);
  Engine::SceneObject& faller = Find<Skarvel::Player::SkarvMover>()->GetSceneObject();
  auto& health = *faller.GetComponent<Skarvel::Damageable::Damageable>();
  auto& view = *faller.GetComponent<Skarvel::Player::PlayerView>();
  const float respawnAfter = faller.GetComponent<Skarvel::Player::PlayerController>()->respawnOnFailAfter;
  EXPECT_FLOAT_EQ(view.healthImage->fillAmount, 1);
  // A quarter of the current health is taken, so 0.75 holds whatever health the faller is given.
  // No frame is stepped before the bar is read, so it must follow within the call.
  health.TakeDamage(health.health / 4);
  EXPECT_FLOAT_EQ(view.healthImage->fillAmount, 0.75f);

  std::vector<float> reloadsAskedAt;
  bus.Subscribe<Ostwick::LevelLoadSameSignal>(
      faller, [&](const auto&) { reloadsAskedAt.push_back(App().GetTime().GetTime()); });
  Driver()->LevelFail();
  // The second failure comes halfway through the countdown. With a delay of 2 s the reload is then
  // due 3 s after the first failure; a countdown that did not start again would fire at 2 s.
  harness.StepSeconds(respawnAfter / 2);
  bus.Fire(Ostwick::LevelFailSignal{});
  const float second = App().GetTime().GetTime();
  // Ends at the first request, or after ten seconds of game time if none comes, in which case the
  // size check below fails.
  for (int frame = 0; frame < 60 * 10 && reloadsAskedAt.empty(); ++frame) harness.Step();

  ASSERT_EQ(reloadsAskedAt.size(), 1u) << "one reload, counted from the second failure";
  // The countdown can only end on a frame, so one and a half frames, 0.025 s, are allowed.
  EXPECT_NEAR(reloadsAskedAt[0] - second, respawnAfter, 1.5f / 60);
  harness.ExpectNoErrors();
}

/// The log of a run of the test player on level 1 for seconds, with the run's data folder taken out of it.
std::vector<std::string> LogOfARun(float seconds) {
  // Each call has a harness of its own, so the second run does not continue from progress the
  // first one stored.
  Testing::Harness harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 7});
  Engine::Application& app = harness.App();
  Testing::ComposeGame(app);
  Ostwick::StartProject(app);
  app.Scenes().LoadScene(0);
  QueueSink sink(app);
  TestPlayer player(app, sink, LevelOnePlan());
  std::vector<std::string> lines;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    player.Act();
    harness.Step();
    // Where the faller is, once a second, beside what the game wrote.
    if (frame % 60 != 0 || app.Scenes().ActiveScene() == nullptr) continue;
    for (Engine::SceneObject* root : app.Scenes().ActiveScene()->RootObjects()) {
      if (auto* mover = root->GetComponentInChildren<Skarvel::Player::SkarvMover>()) {
        const Engine::Vector3 at = mover->GetTransform().Position();
        // Four decimals make small drifts in movement show up as different text, even when the
        // game's own log stays the same.
        lines.push_back(fmt::format("faller {:.4f} {:.4f}", at.x, at.y));
      }
    }
  }
  const std::string folder = harness.DataFolder().string();
  for (const auto& line : app.GetLog().Lines()) {
    std::string text = line.text;
    // The folder can differ between runs, so every occurrence in a line is replaced; a path such
    // as FOLDER/save becomes DATA/save in both.
    for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder))
      text.replace(at, folder.size(), "DATA");
    lines.push_back(std::move(text));
  }
  return lines;
}

TEST(ShippedGameRuns, TheSameSeedAndPressesGiveTheSameLog) {
  const auto first = LogOfARun(40);
  const auto second = LogOfARun(40);
  // Two empty logs would be equal as well, so the run must first be shown to have recorded
  // something.
  ASSERT_GT(first.size(), 5u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace PlayTesting
