/*
 * Checks RecordStore, which keeps named records, each a type name with a Value, and saves them to
 * records.json. As with preferences, changes stay in memory until Flush or until a Tick finds them
 * a second old. Loading is all or nothing: one misshapen record sends the whole file aside and the
 * store starts empty.
 */
#include "engine/device/record_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/json.h"
#include "tests/engine/core/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Engine {
namespace {

class RecordStoreTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder / "records.json"; }
  Value OnDisk() const { return ParseJson(ReadFile(File()).value(), "records.json"); }

  Testing::TempFolder folder;
  Testing::LogCapture log;
};

// Mixes integers, a fraction, text, null and a nested array, so that one record exercises several
// kinds on its way through JSON.
Value Storage(int amount) {
  Value value = Value::Object();
  value["resourceId"] = 3;
  value["amount"] = amount;
  value["slots"] = ValueArray{1.5, "wood", nullptr};
  return value;
}

TEST_F(RecordStoreTest, SavedRecordsLoadAndKeepTheirOrder) {
  RecordStore records(folder.Path());
  records.Save("storage/7", "ResourceStorage", Storage(10));
  records.Save("level", "LevelEntity", Value::Object());
  // Saving under a known key replaces the record but keeps its place, so storage/7 still comes
  // before level.
  records.Save("storage/7", "ResourceStorage", Storage(11));

  EXPECT_TRUE(records.Has("level"));
  EXPECT_FALSE(records.Has("storage/8"));
  EXPECT_EQ(records.Load("storage/7"), (Record{"ResourceStorage", Storage(11)}));
  EXPECT_EQ(records.Load("absent"), std::nullopt);
  EXPECT_EQ(records.Keys(), (std::vector<std::string>{"storage/7", "level"}));

  EXPECT_TRUE(records.Delete("storage/7"));
  EXPECT_FALSE(records.Delete("storage/7"));
  EXPECT_EQ(records.Keys(), std::vector<std::string>{"level"});
}

TEST_F(RecordStoreTest, RecordsSurviveANewStore) {
  {
    RecordStore records(folder.Path());
    // The keys go in as b, then a, so a store that sorted them would be caught.
    records.Save("b", "ResourceStorage", Storage(4));
    records.Save("a", "Counter", 12);
    records.Flush();
  }
  Value expected = Value::Object();
  // The first [] on a missing key gives a null value, and the second turns it into an object.
  expected["b"]["type"] = "ResourceStorage";
  expected["b"]["value"] = Storage(4);
  expected["a"]["type"] = "Counter";
  expected["a"]["value"] = 12;
  // Compared as text because equality of Values ignores the order of members, which matters here.
  EXPECT_EQ(WriteJson(OnDisk()), WriteJson(expected));

  RecordStore again(folder.Path());
  EXPECT_EQ(again.Keys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(again.Load("b"), (Record{"ResourceStorage", Storage(4)}));
  EXPECT_EQ(again.Load("a"), (Record{"Counter", 12}));
}

TEST_F(RecordStoreTest, AChangeIsWrittenOnceItIsASecondOld) {
  RecordStore records(folder.Path());
  records.Tick(0);
  records.Save("level", "LevelEntity", Value::Object());
  records.Tick(0.99);
  EXPECT_FALSE(std::filesystem::exists(File()));
  records.Tick(1.0);
  EXPECT_TRUE(OnDisk().Contains("level"));
  // A deletion is a change too; the Flush has to write it out, or the record would come back on
  // the next load.
  records.Delete("level");
  EXPECT_TRUE(records.Flush());
  EXPECT_EQ(OnDisk(), Value::Object());
}

TEST_F(RecordStoreTest, AMisshapenFileIsSetAside) {
  // In turn: no value, a type that is not a string, a record that is not an object, and text that
  // lacks its last two braces.
  const char* cases[] = {
      R"({"level": {"type": "LevelEntity"}})",
      R"({"level": {"type": 3, "value": {}}})",
      R"({"level": 5})",
      R"({"level": {"type": "LevelEntity", "value": {})",
  };
  for (const char* contents : cases) {
    // Leaves only this round's error to be counted.
    log.Log().Clear();
    folder.Put("records.json", contents);
    RecordStore records(folder.Path());
    EXPECT_TRUE(records.Keys().empty()) << contents;
    EXPECT_EQ(ReadFile(folder / "records.json.corrupt"), contents);
    EXPECT_EQ(log.Errors(), 1) << contents;
    EXPECT_TRUE(log.Log().Contains(File().string())) << contents;
  }
}

}  // namespace
}  // namespace Engine
