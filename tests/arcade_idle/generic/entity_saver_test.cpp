// The generic saver over real records: the first record, the restore before the scene's other components start, the
// one-second cool-down on game time, writes that wait when the saver stops running, and content faults.
#include "arcade_idle/generic/entity_saver.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/records.h"
#include "tests/support/harness.h"

namespace {

// Runs an EntitySaver over a one-number record and compares what the record store holds with what
// the holder component holds. A Counter puts both components on one object; a test then steps the
// harness, changes the holder and reads the record back through Stored. A change reaches the saver
// through the handler that it installs with SetOnSave and that Change calls. Records outlive
// Restart, so a second Counter under the same key shows what a restored holder receives.
struct Tally {
  static void Describe(Engine::Type<Tally>& type) { type.Field("value", &Tally::value); }
  int value = 0;
};

/// Counts restores and remembers what it held when its scene started.
class TallyHolder final : public Engine::Component, public ArcadeIdle::Generic::ISaveableEntity<Tally> {
 public:
  const std::function<void()>& OnSave() const override { return onSave; }
  void SetOnSave(std::function<void()> handler) override { onSave = std::move(handler); }
  // The count tells a restore apart from a first start: writing the default leaves it at 0, even
  // though a record then exists.
  void SetEntity(Tally entity) override {
    value = entity.value;
    ++restores;
  }
  Tally GetEntity() override { return {value}; }
  // With defaultValue at -1 and value starting at 0, a stored -1 can only have come from here and
  // not from GetEntity.
  Tally GetEntityDefault() override { return {defaultValue}; }

  // Sets the value before calling the handler, because a write made at once has to find the new
  // state in GetEntity. Without a handler the value changes and nothing is requested.
  void Change(int newValue) {
    value = newValue;
    if (onSave) onSave();
  }

  int value = 0;
  int defaultValue = -1;
  int restores = 0;
  // Empty until OnStart runs, so a holder that never started is not mistaken for one that started
  // at 0.
  std::optional<int> valueAtStart;
  std::function<void()> onSave;

 private:
  void OnStart() override { valueAtStart = value; }
};

class TallySaver final : public ArcadeIdle::Generic::EntitySaver<Tally> {};

constexpr const char* key = "counter_7";

/// A holder (added first) and its saver, created together; they start with the next frame.
struct Counter {
  explicit Counter(Testing::Harness& harness, std::string saverKey = key, bool withHolder = true) {
    Engine::SceneObject& object = harness.Object("Counter");
    // Keeps both components from starting while they are added, so the key is in place by the time
    // the object is activated.
    object.SetActive(false);
    if (withHolder) holder = &object.AddComponent<TallyHolder>();
    saver = &object.AddComponent<TallySaver>();
    saver->key = std::move(saverKey);
    object.SetActive(true);
  }
  TallyHolder* holder = nullptr;
  TallySaver* saver = nullptr;
};

// Gives nullopt when there is no record to load, which compares unequal to any number; a test that
// expects a value therefore fails on a missing record too.
std::optional<int> Stored(Testing::Harness& harness, const std::string& name = key) {
  auto record = Engine::LoadRecord<Tally>(harness.App(), name);
  return record ? std::optional<int>(record->value) : std::nullopt;
}

TEST(EntitySaver, FirstStartWritesTheDefaultAndARestartRestoresIt) {
  Testing::Harness harness;
  Counter first(harness);
  // Makes the current state (5) differ from the default (-1), so the stored number shows which of
  // the two was written.
  first.holder->value = 5;
  harness.Step();
  EXPECT_EQ(Stored(harness), -1) << "the default, not the current state";
  EXPECT_EQ(first.holder->restores, 0);
  EXPECT_EQ(first.holder->value, 5);

  harness.Restart();
  Counter second(harness);
  harness.Step();
  EXPECT_EQ(second.holder->restores, 1);
  // The second holder begins at 0, so -1 can only come from the record of the first run.
  EXPECT_EQ(second.holder->value, -1);
  harness.ExpectNoErrors();
}

TEST(EntitySaver, RestoresBeforeTheOtherComponentsStart) {
  Testing::Harness harness;
  // Saved before the counter exists, so the saver finds it at its start. The holder was added
  // first, yet must see 42 and not its initial 0 in its own OnStart.
  Engine::SaveRecord(harness.App(), key, Tally{42});
  Counter counter(harness);
  harness.Step();
  EXPECT_EQ(counter.holder->valueAtStart, 42);
  EXPECT_EQ(counter.holder->restores, 1);
}

TEST(EntitySaver, WritesAtMostOnceASecondOfGameTime) {
  Testing::Harness harness;
  Counter counter(harness);
  harness.StepSeconds(1.5f);  // the first record's cool-down is over

  // Every change of the stored record, with the game time at which it was seen.
  std::vector<std::pair<int, double>> writes;
  const double start = harness.App().GetTime().TimeAsDouble();
  // Notes a write only when the stored number changes, so the test gives each change a new number;
  // writing the same number twice would pass unseen. Times count from start.
  auto watch = [&] {
    const std::optional<int> stored = Stored(harness);
    if (stored && (writes.empty() || writes.back().first != *stored)) {
      writes.emplace_back(*stored, harness.App().GetTime().TimeAsDouble() - start);
    }
  };
  auto run = [&](float seconds) {
    // Runs on game time, not on a count of frames. The 1e-6 keeps rounding in the summed frame
    // times from adding one more frame.
    const double until = harness.App().GetTime().TimeAsDouble() + seconds;
    while (harness.App().GetTime().TimeAsDouble() < until - 1e-6) {
      harness.Step();
      watch();
    }
  };
  // Puts the default, stored at the first start, into writes[0], so the three changes fall at
  // indexes 1 to 3.
  watch();
  counter.holder->Change(1);
  watch();
  run(0.2f);
  // Falls 0.2 s into the cool-down that the write of 1 began at time 0, so it has to wait about
  // 0.8 s more.
  counter.holder->Change(2);
  watch();
  run(2.0f);
  // Comes at about 2.2 s. The write of 2 at about 1.0 began a cool-down that ended near 2.0, so
  // nothing holds this one back.
  counter.holder->Change(3);
  watch();
  run(0.5f);

  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(writes[0].first, -1);
  EXPECT_EQ(writes[1].first, 1);
  EXPECT_NEAR(writes[1].second, 0, 1e-6) << "at once";
  EXPECT_EQ(writes[2].first, 2);
  // The tolerance of 0.025 s is one and a half frames of 1/60 s, as a write can only happen on a
  // frame.
  EXPECT_NEAR(writes[2].second, 1.0, 1.5 / 60) << "once the cool-down of the first write is over";
  EXPECT_EQ(writes[3].first, 3);
  EXPECT_NEAR(writes[3].second, 2.2, 1.5 / 60) << "at once: the cool-down was over";
}

TEST(EntitySaver, AWaitingWriteWaitsWhileTimeStands) {
  Testing::Harness harness;
  Counter counter(harness);
  harness.StepSeconds(1.5f);
  counter.holder->Change(1);
  // The first change is written at once and starts the cool-down; this one is left waiting, and
  // the rest of the test follows it.
  counter.holder->Change(2);
  harness.App().GetTime().SetTimeScale(0);
  // Many frames pass but game time stands still, so the cool-down must not move. A count of frames
  // or of real time could let the 2 through here.
  harness.Step(180);
  EXPECT_EQ(Stored(harness), 1);
  harness.App().GetTime().SetTimeScale(1);
  // 0.9 s of game time is still short of the one second; the next 0.2 s brings it to 1.1 and
  // releases the write.
  harness.StepSeconds(0.9f);
  EXPECT_EQ(Stored(harness), 1);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(Stored(harness), 2);
}

TEST(EntitySaver, AWaitingWriteIsNotLostWhenTheSaverStops) {
  struct Case {
    const char* when;
    std::function<void(Testing::Harness&, Counter&)> stop;
  };
  const Case cases[] = {
      {"disabled", [](Testing::Harness&, Counter& counter) { counter.saver->SetEnabled(false); }},
      {"destroyed with its object",
       [](Testing::Harness& harness, Counter& counter) {
         harness.App().Destroy(counter.saver->GetSceneObject());
         // Runs a frame after the Destroy call, so that the removal has taken place before the
         // record is read.
         harness.Step();
       }},
      {"its scene unloaded",
       [](Testing::Harness& harness, Counter&) {
         harness.App().Scenes().UnloadSceneAsync(harness.Scene());
         // The unload is asynchronous, so frames have to run before its effect on the record can
         // be checked.
         harness.Step(2);
       }},
      {"the application paused", [](Testing::Harness& harness, Counter&) { harness.App().SetPaused(true); }},
      {"the application quit", [](Testing::Harness& harness, Counter&) { harness.Quit(); }},
  };
  for (const Case& c : cases) {
    Testing::Harness harness;
    Counter counter(harness);
    harness.StepSeconds(1.5f);
    counter.holder->Change(1);
    counter.holder->Change(2);
    // Proves that the 2 is still waiting when the stop comes. Had it been written already, the
    // case would pass without testing anything.
    ASSERT_EQ(Stored(harness), 1) << c.when;
    c.stop(harness, counter);
    EXPECT_EQ(Stored(harness), 2) << c.when;
    harness.Restart();
    EXPECT_EQ(Stored(harness), 2) << c.when << ", after a restart";
  }
}

TEST(EntitySaver, ARecordOfTheWrongShapeIsSetAsideAndTheDefaultWritten) {
  Testing::Harness harness;
  // Stores a bare number under another type name, so the record exists under the key but cannot be
  // read as a Tally.
  harness.App().Records().Save(key, "Something.Else", Engine::Value(3));
  Counter counter(harness);
  harness.Step();
  EXPECT_TRUE(harness.Logged("counter_7.corrupt"));
  EXPECT_TRUE(harness.App().Records().Has("counter_7.corrupt"));
  // The key itself is free again for the default, while the old content stays under the name with
  // the suffix.
  EXPECT_EQ(Stored(harness), -1);
  EXPECT_EQ(counter.holder->restores, 0);
}

TEST(EntitySaver, ContentFaultsAreLoggedAndNothingIsStored) {
  struct Case {
    const char* fault;
    std::string key;
    bool withHolder;
    const char* logged;
  };
  const Case cases[] = {
      {"an empty key", "", true, "the saver has no key"},
      {"no entity beside it", key, false, "the saver needs the object's"},
  };
  for (const Case& c : cases) {
    Testing::Harness harness;
    Counter counter(harness, c.key, c.withHolder);
    harness.Step();
    // Tries a save after the fault as well, so the empty store below covers both the start and a
    // later change. In the second case there is no holder to change.
    if (counter.holder != nullptr) counter.holder->Change(4);
    harness.Step();
    EXPECT_TRUE(harness.Logged(c.logged)) << c.fault;
    EXPECT_TRUE(harness.App().Records().Keys().empty()) << c.fault;
  }
}

TEST(EntitySaver, ProposesAKeyOnlyWhenAsked) {
  Testing::Harness harness;
  Counter counter(harness, "");
  ASSERT_TRUE(counter.saver->CallAction("ProposeKey"));
  // A reference, not a copy: it follows the key when that is reassigned further down.
  const std::string& proposed = counter.saver->key;
  ASSERT_EQ(proposed.rfind("Counter_", 0), 0u) << proposed;
  // "Counter_" is eight characters long, so the number starts at index 8.
  const int number = std::stoi(proposed.substr(8));
  EXPECT_GE(number, 0);
  EXPECT_LE(number, 99);

  counter.saver->key = "kept";
  // A key that is already set must survive, since replacing it would cut the saver off from its
  // existing record.
  counter.saver->ProposeKey();
  EXPECT_EQ(counter.saver->key, "kept");
}

TEST(EntitySaver, DeleteRemovesTheRecord) {
  Testing::Harness harness;
  Counter counter(harness);
  harness.Step();
  ASSERT_TRUE(harness.App().Records().Has(key));
  counter.saver->Delete();
  EXPECT_FALSE(harness.App().Records().Has(key));
  harness.Restart();
  // Looks again after the restart, because ending the run could itself write the state back and
  // undo the deletion.
  EXPECT_FALSE(harness.App().Records().Has(key));
}

}  // namespace
