// Gates and the win line in a level: what each shows, what taking one does to the shooter's stats and to the gates
// beside it, and how the win line completes the level.
#include <gtest/gtest.h>

#include <string>

#include "arcade_idle/player/player_storage.h"
#include "arcade_idle/stats/stat.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "gameplay/player/player_feedbacks.h"
#include "gameplay/stat/stat_variable.h"
#include "gameplay/trigger/stat_modify_trigger.h"
#include "gameplay/trigger/trigger_satisfy_on_enter.h"
#include "gameplay/trigger/trigger_visual.h"
#include "gameplay/trigger/win_trigger.h"
#include "modules/injection/injector.h"
#include "shell/signals/shell_signals.h"
#include "tests/gameplay/support/fall_fixture.h"

namespace {

using Skarvel::Trigger::StatModifyTrigger;
using Skarvel::Trigger::TriggerSatisfyOnEnter;
using Skarvel::Trigger::TriggerVisual;

// Builds gates and a win line in code on top of the level that FallTest has loaded. A touch is
// reported by calling the zone's handler directly, so these tests need no colliders, motor or
// player movement, and the effects are read after a harness step.
class GatesTest : public FallTesting::FallTest {
 protected:
  // The base constructor has already loaded the level and run two frames, so the scene's container
  // can be fetched here. The binding is made before a test adds a gate to the scene.
  GatesTest() {
    Injection::Container& level = *App().Service<Injection::Injector>().ContainerOf(Level());
    level.Bind<Skarvel::Player::PlayerFeedbacks>().FromHierarchy();
    Engine::SceneObject& player = Object("Player");
    player.AddComponent<Skarvel::Player::PlayerFeedbacks>();
    storage = &player.AddComponent<ArcadeIdle::Player::PlayerStorage>();
    // Content writes this asset into the test's own folder, over a stat whose default is 1. The
    // pointer stays usable after a gate's objects are destroyed.
    rate = App().GetAssets().Load<Skarvel::Stat::StatVariable>("data/shoot_rate").Get();
  }

  /// A gate: a root with the zone and its modifier one level below, and a face beside it.
  StatModifyTrigger& StatGate(Engine::SceneObject& root, const std::string& name, int amount) {
    // The shared root is what makes two gates alternatives: tests pass the same one for both.
    Engine::SceneObject& zone = Object(name, {0, 0, 0}, &root);
    // Kept inactive until the modifier has its face, stat and amount, so that nothing starts on
    // half-set references.
    zone.SetActive(false);
    zone.AddComponent<TriggerSatisfyOnEnter>();
    auto& visual = zone.AddComponent<TriggerVisual>();
    visual.backgroundImg = Object("Background", {0, 0, 0}, &zone).AddComponent<Engine::UiImage>();
    visual.previewImg = Object("Preview", {0, 0, 0}, &zone).AddComponent<Engine::UiImage>();
    visual.labelText = Object("Label", {0, 0, 0}, &zone).AddComponent<Engine::Text>();
    visual.amountText = Object("Amount", {0, 0, 0}, &zone).AddComponent<Engine::Text>();
    auto& gate = zone.AddComponent<StatModifyTrigger>();
    gate.triggerVisual = visual;
    gate.statVariable = *rate;
    gate.modifyAmount = amount;
    zone.SetActive(true);
    return gate;
  }
  // Needs a zone that carries TriggerSatisfyOnEnter, as the component is used without a null
  // check. The effect on the scene shows only after the next step.
  void Enter(Engine::SceneObject& zone) { zone.GetComponent<TriggerSatisfyOnEnter>()->OnPlayerEnter(*storage); }

  ArcadeIdle::Player::PlayerStorage* storage = nullptr;
  Skarvel::Stat::StatVariable* rate = nullptr;
};

// The sign of the amount decides text and colour: -2 shows "-2" on the negative colour, 3 shows
// "+3", with a written plus, on the positive one.
TEST_F(GatesTest, AStatGateShowsItsSignAndChangesTheStatForTheLevelThenGoesWithItsPair) {
  Engine::SceneObject& pair = Object("Pair");
  StatModifyTrigger& bad = StatGate(pair, "Slower", -2);
  StatModifyTrigger& good = StatGate(pair, "Faster", 3);
  harness.Step();
  const TriggerVisual& face = *bad.triggerVisual;
  EXPECT_EQ(face.amountText->text, "-2");
  EXPECT_EQ(face.backgroundImg->color, face.negativeColor);
  EXPECT_EQ(face.labelText->text, "shoot_rate_stat") << "the base stat's asset name";
  EXPECT_EQ(good.triggerVisual->amountText->text, "+3");
  EXPECT_EQ(good.triggerVisual->backgroundImg->color, good.triggerVisual->positiveColor);

  // Read before the touch and compared relatively, so the check doesn't depend on the stat's
  // starting value.
  const float before = rate->StatValue();
  Enter(bad.GetSceneObject());
  // After this step the pair, both gates and the face are gone, so their references must not be
  // used below. Only the stat asset is still read.
  harness.Step();
  EXPECT_FLOAT_EQ(rate->StatValue(), before - 2);
  EXPECT_EQ(Level().Find("Pair"), nullptr) << "the gate and its alternative go together";
  harness.ExpectNoErrors();
}

// No step runs between the two touches, so the first gate has to shut out the second before the
// pair is removed. If both counted, the stat would end at before + 3 - 2, one above the start, not
// three.
TEST_F(GatesTest, OfTwoGatesUnderOneParentTouchedInOneFrameOnlyTheFirstTakesEffect) {
  Engine::SceneObject& pair = Object("Pair");
  StatModifyTrigger& first = StatGate(pair, "Faster", 3);
  StatModifyTrigger& second = StatGate(pair, "Slower", -2);
  harness.Step();
  const float before = rate->StatValue();

  Enter(first.GetSceneObject());
  Enter(second.GetSceneObject());
  harness.Step();

  EXPECT_FLOAT_EQ(rate->StatValue(), before + 3);
}

// The zone sits at the top of the scene, so there is no pair to remove: the stat changes by 1 and
// the zone itself must survive.
TEST_F(GatesTest, AModifierWithoutAParentAppliesAndDestroysNothing) {
  Engine::SceneObject& zone = Object("Lonely");
  zone.SetActive(false);
  zone.AddComponent<TriggerSatisfyOnEnter>();
  auto& visual = zone.AddComponent<TriggerVisual>();
  visual.backgroundImg = zone.AddComponent<Engine::UiImage>();
  visual.previewImg = Object("Preview", {0, 0, 0}, &zone).AddComponent<Engine::UiImage>();
  visual.labelText = zone.AddComponent<Engine::Text>();
  visual.amountText = Object("Amount", {0, 0, 0}, &zone).AddComponent<Engine::Text>();
  auto& gate = zone.AddComponent<StatModifyTrigger>();
  gate.triggerVisual = visual;
  gate.statVariable = *rate;
  gate.modifyAmount = 1;
  zone.SetActive(true);
  harness.Step();
  const float before = rate->StatValue();

  Enter(zone);
  harness.Step();

  EXPECT_FLOAT_EQ(rate->StatValue(), before + 1);
  EXPECT_NE(Level().Find("Lonely"), nullptr);
}

TEST_F(GatesTest, TheWinLineCompletesTheLevelOnceAndTellsOfEveryCrossing) {
  Engine::SceneObject& line = Object("WinLine");
  line.SetActive(false);
  line.AddComponent<TriggerSatisfyOnEnter>();
  line.AddComponent<Skarvel::Trigger::WinTrigger>();
  line.SetActive(true);
  // The bus is resolved from the project container, not from the level's.
  auto& bus = *App().Service<Injection::Injector>().ProjectContainer().Resolve<Injection::SignalBus>();
  int crossings = 0;
  int completions = 0;
  bus.Subscribe<Ostwick::CrossedWinSignal>(line, [&](const auto&) { ++crossings; });
  bus.Subscribe<Ostwick::GameSignals::LevelCompleteSignal>(line, [&](const auto&) { ++completions; });
  // The level has to be running before the line is crossed for the crossing to complete it.
  StartLevel();

  Enter(line);
  // Leaving in between makes the next entry a second crossing. Both are announced, but the level
  // is completed by the first alone.
  line.GetComponent<TriggerSatisfyOnEnter>()->OnPlayerExit(*storage);
  Enter(line);
  harness.Step();

  EXPECT_EQ(crossings, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Driver().LevelCompleted());
  EXPECT_NE(Level().Find("WinLine"), nullptr) << "the win line stays";
}

}  // namespace
