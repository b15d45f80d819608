// The two ends of a run: the faller's death and the level's completion each play their own feedback and their own
// sound, once.
#include "gameplay/player/player_end_feedbacks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/sounds/sound_player.h"
#include "tests/gameplay/support/fall_fixture.h"

namespace {

using Skarvel::Player::PlayerEndFeedbacks;

// Runs the two endings of a level against one PlayerEndFeedbacks and checks both outputs.
// Completed feedbacks are counted in played through their events, while Playing looks through the
// level for sounds still sounding. Sounds are therefore checked one step after the trigger, and
// feedbacks a second later, when they have had time to complete.
class PlayerEndFeedbacksTest : public FallTesting::FallTest {
 protected:
  PlayerEndFeedbacksTest() {
    Engine::SceneObject& player = Object("Player");
    player.SetActive(false);
    health = &player.AddComponent<Skarvel::Damageable::Damageable>();
    // Two points let the first hit hurt without killing: 2 - 1 leaves 1, and the next hit brings
    // it to 0.
    health->health = 2;
    ends = &player.AddComponent<PlayerEndFeedbacks>();
    ends->damageable = *health;
    ends->dieFb = Object("Die", {0, 0, 0}, &player).AddComponent<Feedback::FeedbackPlayer>();
    ends->winFb = Object("Win", {0, 0, 0}, &player).AddComponent<Feedback::FeedbackPlayer>();
    ends->dieClip = App().GetAssets().Load<Engine::AudioClip>("sounds/die");
    ends->winClip = App().GetAssets().Load<Engine::AudioClip>("sounds/win");
    ends->dieFb->completed.Add(player, [this] { ++played["die"]; });
    ends->winFb->completed.Add(player, [this] { ++played["win"]; });
    player.SetActive(true);
    harness.Step();
  }

  /// Sounds playing now, by clip.
  std::map<std::string, int> Playing() {
    std::map<std::string, int> playing;
    for (Engine::SceneObject* root : Level().RootObjects()) {
      for (auto* sound : root->GetComponentsInChildren<Ostwick::Sounds::SoundPlayer>(true)) {
        if (!sound->source->IsPlaying()) continue;
        // A sound with neither clip is counted under "?", so an unexpected one also breaks the
        // tests' exact map comparison.
        ++playing[sound->source->clip == ends->dieClip ? "die" : sound->source->clip == ends->winClip ? "win" : "?"];
      }
    }
    return playing;
  }

  Skarvel::Damageable::Damageable* health = nullptr;
  PlayerEndFeedbacks* ends = nullptr;
  // A key appears only at its first completion, so comparing with {"die", 1} also proves that the
  // win feedback never completed.
  std::map<std::string, int> played;
};

TEST_F(PlayerEndFeedbacksTest, DeathPlaysTheDeathFeedbackAndSoundOnceAndNotOnAHurt) {
  StartLevel();
  health->TakeDamage(1);
  harness.Step();
  EXPECT_TRUE(Playing().empty()) << "a hurt is not a death";
  health->TakeDamage(1);
  // This hit lands on a player already at 0 and must not start a second death sound or feedback.
  health->TakeDamage(1);
  harness.Step();
  EXPECT_EQ(Playing(), (std::map<std::string, int>{{"die", 1}}));
  harness.StepSeconds(1);
  EXPECT_EQ(played, (std::map<std::string, int>{{"die", 1}}));
  harness.ExpectNoErrors();
}

TEST_F(PlayerEndFeedbacksTest, TheLevelsCompletionPlaysTheWinFeedbackAndSound) {
  StartLevel();
  Driver().LevelComplete();
  harness.Step();
  EXPECT_EQ(Playing(), (std::map<std::string, int>{{"win", 1}}));
  harness.StepSeconds(1);
  EXPECT_EQ(played, (std::map<std::string, int>{{"win", 1}}));

  // Only this component is disabled. Both triggers still fire, with 5 damage against 2 health, and
  // the count must stay at the one earlier win.
  ends->SetEnabled(false);
  Driver().LevelComplete();
  health->TakeDamage(5);
  harness.StepSeconds(1);
  EXPECT_EQ(played, (std::map<std::string, int>{{"win", 1}})) << "a disabled one hears nothing";
  harness.ExpectNoErrors();
}

}  // namespace
