// The player's storage: serial sends fly whole units one after the other and take each from the storage as it
// lands, stops end only the sends they were meant for, instant sends fly everything at once, and incoming units count
// when they land.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tests/arcade_idle/player/storage_fixture.h"

namespace StorageTesting {
namespace {

// Length of one frame in seconds, used to look just before and just after a landing.
constexpr float frame = 1.0f / 60;

TEST_F(StorageTest, ASerialSendFliesWholeUnitsAndLargeAmountsAsAtMostTheLimitOfUnits) {
  struct Case {
    float held;
    float required;
    std::size_t units;
    float worth;
    float heldAfter;
  };
  // The send is the smaller of held and required. 7 of 10 flies as 7 units of 1. 50 of 100 exceeds
  // the limit of 20 units, so each carries 50 / 20 = 2.5. 7.6 flies as 7 and leaves 0.6. 25 of 10
  // sends 10 and leaves 15.
  const Case cases[] = {{7, 10, 7, 1, 0}, {50, 100, 20, 2.5f, 0}, {7.6f, 10, 7, 1, 0.6f}, {25, 10, 10, 1, 15}};
  for (const auto& [held, required, units, worth, heldAfter] : cases) {
    SCOPED_TRACE(held);
    ResourceData& resource = held == 50 ? *ore : *wood;
    // Gains the difference from what the previous rows left: the last row starts with 0.6 wood and
    // so adds 24.4.
    Player().GainResource(resource, held - Held(resource));
    TestSink& sink = Sink(resource, required);
    harness.Step();

    sink.OnPlayerEnter(Player());
    EXPECT_TRUE(Player().Sending().Value());
    harness.Step();
    EXPECT_EQ(Held(resource), held) << "an amount changes when its unit lands";
    harness.StepSeconds(4);

    EXPECT_EQ(sink.deliveries, std::vector<float>(units, worth));
    EXPECT_NEAR(Held(resource), heldAfter, 1e-4);
    EXPECT_NEAR(sink.CurrentRequiredAmount(), required - static_cast<float>(units) * worth, 1e-4);
    EXPECT_FALSE(Player().Sending().Value());
    EXPECT_EQ(Count("WoodUnit") + Count("OreUnit"), 0) << "every unit is destroyed when it lands";
    sink.OnPlayerExit(Player());
  }
  harness.ExpectNoErrors();
}

TEST_F(StorageTest, PausesStartJustBelowTheFirstAndShrinkToTheShortest) {
  struct Case {
    Engine::Vector2 delay;
    int framesApart;  ///< Between the first two departures, at 60 frames a second.
  };
  // 0.099 s is 6 frames; a shortest pause of 0.5 s holds from the first pause on.
  const Case cases[] = {{{0.05f, 0.1f}, 6}, {{0.5f, 0.2f}, 30}, {{0, 0}, 1}};
  for (const auto& [delay, framesApart] : cases) {
    SCOPED_TRACE(framesApart);
    Hold(*wood, 2);
    TestSink& sink = Sink(*wood, 2);
    Player().seriesSendDelay = delay;
    harness.Step();
    sink.OnPlayerEnter(Player());
    ASSERT_EQ(Count("WoodUnit"), 1);
    int frames = 0;
    // The first unit leaves during OnPlayerEnter, so the count starts at 1 and reaches 2 with the
    // second departure. This needs the first to be still in the air then, even after the pause of
    // 30 frames.
    while (Count("WoodUnit") == 1 && frames < 120) {
      harness.Step();
      ++frames;
    }
    EXPECT_EQ(Count("WoodUnit"), 2);
    EXPECT_EQ(frames, framesApart);
    harness.StepSeconds(1);
  }
}

TEST_F(StorageTest, LeavingEndsTheSendAndEnteringAgainSendsOnlyWhatIsNotInTheAir) {
  Hold(*wood, 7);
  TestSink& sink = Sink(*wood, 10);
  harness.Step();
  sink.OnPlayerEnter(Player());
  harness.StepSeconds(0.25f);  // units left at 0, 0.1 and 0.2 s; none has landed
  ASSERT_TRUE(sink.deliveries.empty());
  sink.OnPlayerExit(Player());
  harness.StepSeconds(1);
  EXPECT_EQ(sink.deliveries.size(), 3u) << "the 3 in the air land and count; no fourth leaves";
  EXPECT_EQ(Held(*wood), 4);

  sink.OnPlayerEnter(Player());
  harness.StepSeconds(0.25f);
  sink.OnPlayerExit(Player());
  // The 3 units in the air are still part of the 4 held, since amounts change on landing. The new
  // send must leave them out and fly just 1 more: 3 + 3 + 1 = 7.
  sink.OnPlayerEnter(Player());  // at once, with 3 units of this send in the air
  harness.StepSeconds(2);
  EXPECT_EQ(sink.Received(), 7);
  EXPECT_EQ(Held(*wood), 0);
  EXPECT_EQ(sink.CurrentRequiredAmount(), 3);
  harness.ExpectNoErrors();
}

TEST_F(StorageTest, AStopDuringTheLastPauseEndsThatSendAndNotTheNext) {
  Hold(*wood, 2);
  TestSink& sink = Sink(*wood, 10);
  harness.Step();
  sink.OnPlayerEnter(Player());
  // The units left at 0 and about 0.1 s, so the stop arrives when there is nothing more to send.
  // If it were kept for later, it would end the next send early and the sink would not get its 2 +
  // 3 = 5.
  harness.StepSeconds(0.12f);  // both units have left; the send is in its last pause
  ASSERT_TRUE(Player().Sending().Value());
  sink.OnPlayerExit(Player());
  harness.StepSeconds(1);
  ASSERT_EQ(sink.Received(), 2);

  Hold(*wood, 3);
  sink.OnPlayerEnter(Player());
  harness.StepSeconds(2);
  EXPECT_EQ(sink.Received(), 5);
  EXPECT_EQ(Held(*wood), 0);
}

TEST_F(StorageTest, EachUnitOfSendsSideBySideLandsWithTheWorthItLeftWith) {
  Hold(*wood, 50);
  TestSink& large = Sink(*wood, 40);
  TestSink& small = Sink(*wood, 4, {5, 0, 0});
  harness.Step();
  large.OnPlayerEnter(Player());  // 20 units worth 2
  harness.StepSeconds(0.3f);
  // The first send has claimed 40 of the 50 although most of it has not landed yet. Both sends
  // carry the same resource, so a worth shared between them would make units of the first land as
  // 1 or of the second as 2. What stays is 50 - 40 - 4 = 6.
  small.OnPlayerEnter(Player());  // 4 of the 10 that the first send leaves, worth 1
  harness.StepSeconds(4);

  EXPECT_EQ(large.deliveries, std::vector<float>(20, 2));
  EXPECT_EQ(small.deliveries, std::vector<float>(4, 1));
  EXPECT_EQ(Held(*wood), 6);
  harness.ExpectNoErrors();
}

TEST_F(StorageTest, InARandomRunOfEnteringAndLeavingWhatLeavesTheStorageIsWhatTheSinksReceive) {
  constexpr float held = 57;
  Hold(*wood, held);
  TestSink& first = Sink(*wood, 40);
  TestSink& second = Sink(*wood, 1000, {5, 0, 0});
  harness.Step();
  // A generator of its own with a fixed seed repeats the same moves in each run and takes no draws
  // from the application's.
  Engine::Random random(20240611);
  bool inFirst = false;
  bool inSecond = false;
  for (int move = 0; move < 60; ++move) {
    // The sink that asks for just 40 is picked more often, so its limit comes into play as well.
    TestSink& sink = random.Value() < 0.7f ? first : second;
    // A reference, so that the flip after the move changes the flag of the sink that was picked.
    bool& inside = &sink == &first ? inFirst : inSecond;
    if (inside) {
      sink.OnPlayerExit(Player());
    } else {
      sink.OnPlayerEnter(Player());
    }
    inside = !inside;
    harness.Step(random.Range(0, 25));
    EXPECT_GE(Held(*wood), 0);
  }
  // Both visits are closed first, so the last send starts from a known state. The second sink asks
  // for 1000, far more than the 57 held, so less than one unit should stay behind.
  if (inFirst) first.OnPlayerExit(Player());
  if (inSecond) second.OnPlayerExit(Player());
  second.OnPlayerEnter(Player());
  harness.StepSeconds(6);  // the second sink takes whatever is left

  EXPECT_NEAR(held - Held(*wood), first.Received() + second.Received(), 1e-3);
  EXPECT_LE(first.Received(), 40 + 1e-3) << "no sink is sent more than it asks for";
  EXPECT_LT(Held(*wood), 1);
  EXPECT_GT(first.deliveries.size(), 0u);
  EXPECT_FALSE(Player().IsSendingSerially());
  harness.ExpectNoErrors();
}

TEST_F(StorageTest, ASendOfAResourceTheStorageDoesNotHoldDoesNothing) {
  Hold(*wood, 5);
  TestSink& sink = Sink(*ore, 10);
  harness.Step();
  EXPECT_FALSE(Player().CanSendResourceToTarget(sink));
  sink.OnPlayerEnter(Player());
  int calls = 0;
  // The refusal must also hold without the check above: no unit flies, the completion is never
  // called and the sending flag does not stay on.
  Player().SendResourceToTargetInstant(sink, [&] { ++calls; });
  harness.StepSeconds(2);
  EXPECT_TRUE(sink.deliveries.empty());
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Player().Sending().Value());
  EXPECT_EQ(Count("OreUnit") + Count("WoodUnit"), 0);
}

TEST_F(StorageTest, CanSendOnlyWhatTheTriggerStillTakes) {
  TestSink& sink = Sink(*wood, 10);
  harness.Step();
  struct Case {
    float held;
    float remaining;
    bool canSend;
  };
  const Case cases[] = {{3, 10, true}, {0, 10, false}, {3, 0, false}, {0.5f, 10, true}};
  for (const auto& [held, remaining, canSend] : cases) {
    // The difference may be negative: the second row goes from 3 to 0 by a gain of -3.
    Player().GainResource(*wood, held - Held(*wood));
    sink.SetCurrentRequiredAmount(remaining);
    EXPECT_EQ(Player().CanSendResourceToTarget(sink), canSend) << held << " held, " << remaining << " remaining";
  }
}

TEST_F(StorageTest, AnInstantSendFliesTheAmountRoundedUpAndCompletesOncePerUnit) {
  Hold(*wood, 2.5f);
  TestSink& sink = Sink(*wood, 10);
  harness.Step();
  std::vector<float> heldAtEachCompletion;
  Player().SendResourceToTargetInstant(sink, [&] { heldAtEachCompletion.push_back(Held(*wood)); });
  EXPECT_EQ(Count("WoodUnit"), 3) << "all in the air at once";
  // Stops two frames short of the flight time, when nothing may have landed; the four frames after
  // it end two frames past it.
  harness.StepSeconds(flightSeconds - 2 * frame);
  EXPECT_TRUE(sink.deliveries.empty());
  harness.StepSeconds(4 * frame);

  EXPECT_EQ(sink.deliveries, (std::vector<float>{1, 1, 1}));
  // Each completion runs after its unit has been taken from the storage: 2.5 - 1 = 1.5, then 0.5.
  // The third takes what is left and the amount stops at 0.
  EXPECT_EQ(heldAtEachCompletion, (std::vector<float>{1.5f, 0.5f, 0}));
  EXPECT_EQ(Held(*wood), 0);
  harness.ExpectNoErrors();
}

TEST_F(StorageTest, AUnitFromATargetCountsWhenItLandsAfterItsCompletion) {
  Hold(*wood, 1);
  std::vector<float> heldAtCompletion;
  // The whole amount of 3 travels as one unit. The flight takes about 30 frames, so the check
  // after 20 finds it in the air and the one after 35 finds it landed. The completion still sees
  // 1, and the gain then makes it 4.
  Player().GetResourceFromTarget(*wood, {10, 0, 0}, 3, [&] { heldAtCompletion.push_back(Held(*wood)); });
  harness.Step(20);  // 10 units at 20 a second: about half a second
  EXPECT_EQ(Held(*wood), 1);
  EXPECT_EQ(Count("WoodUnit"), 1);
  harness.Step(15);

  EXPECT_EQ(heldAtCompletion, std::vector<float>{1});
  EXPECT_EQ(Held(*wood), 4);
  harness.Step();
  EXPECT_EQ(Count("WoodUnit"), 0);
  harness.ExpectNoErrors();
}

TEST_F(StorageTest, AGainOfAboutOneUnitIsReportedWithTheNewAmountAndEveryGainIsHeard) {
  harness.Step();  // the sound manager reads its switch when it starts
  std::vector<float> units;
  Player().OnGainUnit.Add([&](ResourceData&, float amount) { units.push_back(amount); });
  struct Case {
    float gain;
    bool reported;
  };
  // Gains of 0.95 and 1.05 count as one unit, 0.85 and 2 do not. What is reported is the new
  // total, not the gain: the row of 0.95 reports 1 + 1.05 + 2 + 0.95 = 5.
  const Case cases[] = {{1, true}, {1.05f, true}, {2, false}, {0.95f, true}, {0.85f, false}};
  float total = 0;
  for (const auto& [gain, reported] : cases) {
    const auto before = units.size();
    Player().GainResource(*wood, gain);
    total += gain;
    ASSERT_EQ(units.size() - before, reported ? 1u : 0u) << gain;
    if (reported) {
      EXPECT_FLOAT_EQ(units.back(), total);
    }
  }
  // No frame has passed since the gains, so the five sounds are still playing and can be counted,
  // including those of the two gains that were not reported.
  const auto busy = Busy<Ostwick::Sounds::SoundPlayer>();
  ASSERT_EQ(busy.size(), 5u);
  for (const auto* player : busy) {
    EXPECT_EQ(player->source->clip, Clip("pickup"));
    EXPECT_EQ(player->source->volume, 0.5f);
    EXPECT_GE(player->source->pitch, 0.8f);
    EXPECT_LE(player->source->pitch, 1.2f);
  }
}

TEST_F(StorageTest, TheDepartureSoundDrawsItsPitchBeforeItsVolume) {
  // A seeded run must sound the same with every compiler: the two draws come in a fixed order.
  Hold(*wood, 3);
  TestSink& sink = Sink(*wood, 10);
  harness.Step();
  for (const bool serial : {true, false}) {
    SCOPED_TRACE(serial ? "serial" : "instant");
    // A copy of the application's generator, taken right before the send: drawing from it
    // foretells the next two values without using them up. Any draw between this line and the send
    // would break the comparison.
    Engine::Random expected = App().GetRandom();
    const float pitch = expected.Range(0.9f, 1.1f);
    const float volume = expected.Range(0.9f, 1.1f);
    // Equal values would let swapped draws pass unnoticed.
    ASSERT_NE(pitch, volume);
    if (serial) {
      Player().SendResourceToTargetSerially(sink);
    } else {
      Player().SendResourceToTargetInstant(sink);
    }
    std::vector<const Ostwick::Sounds::SoundPlayer*> departures;
    for (const auto* player : Busy<Ostwick::Sounds::SoundPlayer>()) {
      if (player->source->clip == Clip("send")) departures.push_back(player);
    }
    // Checked before any step, so a serial send has played the sound of its first unit alone, and
    // an instant send plays one sound for all of its units together.
    ASSERT_EQ(departures.size(), 1u);
    EXPECT_EQ(departures[0]->source->pitch, pitch);
    EXPECT_EQ(departures[0]->source->volume, volume);
    harness.StepSeconds(4);
  }
  harness.ExpectNoErrors();
}

TEST_F(StorageTest, AReductionStopsAtZeroAndTellsTheListeners) {
  Hold(*wood, 3);
  std::vector<float> told;
  Player().OnResourceUpdated.Add(
      [&](const ArcadeIdle::Resource::ResourceTable& table) { told.push_back(table.Amount(*wood)); });
  Player().ReduceResourceBy(*wood, 1.5f);
  Player().ReduceResourceBy(*wood, 5);
  // One call for each reduction, with the table already updated: 3 - 1.5 = 1.5, then 1.5 - 5 is
  // held at 0.
  EXPECT_EQ(told, (std::vector<float>{1.5f, 0}));
}

}  // namespace
}  // namespace StorageTesting
