/*
 * Drives Preferences through its whole life: typed reads and writes, delayed saving, loading in a
 * new store, and recovery from bad files and failed writes. Changes live in memory until Flush,
 * Save or a late enough Tick puts them in preferences.json. The store knows the time only from the
 * numbers passed to Tick, so the tests play out seconds without waiting. A second Preferences on
 * the same folder stands for the next run of the program.
 */
#include "engine/device/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "tests/engine/core/failing_file_system.h"
#include "tests/engine/core/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Engine {
namespace {

// Stores are locals of the test bodies, so they are gone before the folder, log and file system
// they use.
class PreferencesTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder / "preferences.json"; }
  bool Written() const { return std::filesystem::exists(File()); }
  // Reads past the store, straight from the file. The file must exist, so tests that are not sure
  // of that assert Written() first.
  Value OnDisk() const { return ParseJson(ReadFile(File()).value(), "preferences.json"); }

  Testing::TempFolder folder;
  Testing::LogCapture log;
  // Used only by tests that pass it to the store. It counts the opens for writing and fails the
  // operation named in failing, until that is reset.
  Testing::FailingFileSystem fileSystem;
};

TEST_F(PreferencesTest, ValuesKeepTheirKind) {
  Preferences preferences(folder.Path());
  preferences.SetInt("LEVELKEY", 7);
  preferences.SetFloat("volume", 0.25f);
  preferences.SetString("name", "Skarv");

  EXPECT_EQ(preferences.GetInt("LEVELKEY"), 7);
  // Widening is one way: an integer can be read as a float, but a float, even a whole one, is not
  // read as an integer. Other mismatches give the caller's default instead of an error.
  EXPECT_EQ(preferences.GetFloat("LEVELKEY"), 7.0f);
  EXPECT_EQ(preferences.GetString("LEVELKEY", "none"), "none");
  EXPECT_EQ(preferences.GetFloat("volume"), 0.25f);
  EXPECT_EQ(preferences.GetInt("volume", -1), -1);
  EXPECT_EQ(preferences.GetString("name"), "Skarv");
  EXPECT_EQ(preferences.GetInt("name", 3), 3);
  EXPECT_EQ(preferences.GetInt("absent"), 0);
  EXPECT_EQ(preferences.GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(preferences.GetString("absent"), "");

  // The last write decides the kind, so the integer 7 is gone and an integer read falls back to
  // -1.
  preferences.SetString("LEVELKEY", "now text");
  EXPECT_EQ(preferences.GetInt("LEVELKEY", -1), -1);
}

TEST_F(PreferencesTest, KeysCanBeDeleted) {
  Preferences preferences(folder.Path());
  preferences.SetInt("a", 1);
  preferences.SetInt("b", 2);
  preferences.DeleteKey("a");
  EXPECT_FALSE(preferences.HasKey("a"));
  EXPECT_TRUE(preferences.HasKey("b"));
  preferences.DeleteAll();
  EXPECT_FALSE(preferences.HasKey("b"));
  preferences.Flush();
  // Deleting everything leaves a file with an empty object rather than no file.
  EXPECT_EQ(OnDisk(), Value::Object());
}

TEST_F(PreferencesTest, ValuesSurviveANewStore) {
  {
    Preferences preferences(folder.Path());
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign applies.
    preferences.SetInt("HIGHSCOREKEY", -2147483647 - 1);
    preferences.SetFloat("sensitivity", 0.1f);
    // Quotes, a line end and a two-byte UTF-8 character need escaping or exact copying to survive
    // JSON.
    preferences.SetString("quote", "say \"hi\"\n\xC3\xA9");
    preferences.SetFloat("whole", 2.0f);
    preferences.Flush();
  }
  Preferences again(folder.Path());
  EXPECT_EQ(again.GetInt("HIGHSCOREKEY"), -2147483647 - 1);
  EXPECT_EQ(again.GetFloat("sensitivity"), 0.1f);
  EXPECT_EQ(again.GetString("quote"), "say \"hi\"\n\xC3\xA9");
  // Still a float, so an int read gives the default.
  EXPECT_EQ(again.GetInt("whole", -1), -1);
  EXPECT_EQ(again.GetFloat("whole"), 2.0f);
  // Loading does not count as a change, otherwise each start would rewrite the file.
  EXPECT_FALSE(again.HasUnsavedChanges());
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesTest, AChangeIsWrittenOnceItIsASecondOld) {
  Preferences preferences(folder.Path());
  preferences.Tick(10.0);
  // A change takes the time of the latest Tick, here 10.0, so it falls due at 11.0. The ticks in
  // between do not restart the wait.
  preferences.SetInt("CURRENCYKEY", 5);
  preferences.Tick(10.5);
  preferences.Tick(10.99);
  EXPECT_FALSE(Written());
  preferences.Tick(11.0);
  ASSERT_TRUE(Written());
  EXPECT_EQ(OnDisk().At("CURRENCYKEY"), Value(5));
  EXPECT_FALSE(preferences.HasUnsavedChanges());

  // A later change waits its own second.
  preferences.Tick(20.0);
  preferences.SetInt("CURRENCYKEY", 6);
  preferences.Tick(20.9);
  EXPECT_EQ(OnDisk().At("CURRENCYKEY"), Value(5));
  preferences.Tick(21.0);
  EXPECT_EQ(OnDisk().At("CURRENCYKEY"), Value(6));
}

TEST_F(PreferencesTest, NothingIsWrittenWithoutAChange) {
  Preferences preferences(folder.Path(), fileSystem);
  preferences.Tick(0);
  preferences.SetInt("a", 1);
  preferences.Flush();
  // Setting the value already held and deleting a key that is not there are no changes, so neither
  // the late Tick nor the second Flush opens the file again.
  preferences.SetInt("a", 1);
  preferences.DeleteKey("absent");
  preferences.Tick(5);
  preferences.Flush();
  EXPECT_EQ(fileSystem.writingOpens, 1);
}

TEST_F(PreferencesTest, FlushWritesAtOnce) {
  Preferences preferences(folder.Path());
  preferences.Tick(3.0);
  preferences.SetInt("InLevelTransition", 1);
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(OnDisk().At("InLevelTransition"), Value(1));
  preferences.SetInt("InLevelTransition", 0);
  EXPECT_TRUE(preferences.Save());
  EXPECT_EQ(OnDisk().At("InLevelTransition"), Value(0));
}

TEST_F(PreferencesTest, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* contents;
    const char* fault;
  };
  const Case cases[] = {
      {"{\"LEVELKEY\": 3,", "preferences.json:1:16: "},
      {"[1, 2]", "expected an object, found array"},
      {"{\"a\": 1, \"a\": 2}", "duplicate key"},
  };
  for (const auto& [contents, fault] : cases) {
    // The log belongs to the fixture and lives through the whole loop; without clearing it the
    // second round would count two errors.
    log.Log().Clear();
    folder.Put("preferences.json", contents);
    Preferences preferences(folder.Path());
    EXPECT_FALSE(preferences.HasKey("LEVELKEY"));
    EXPECT_FALSE(preferences.HasKey("a"));
    // The name is the same in each round, so a newer corrupt file has to replace the older one.
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt"), contents);
    // The bad file is moved, not copied, which leaves the name free for the next save.
    EXPECT_FALSE(Written());
    ASSERT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Log().Contains(File().string())) << log.Log().Lines()[0].text;
    EXPECT_TRUE(log.Log().Contains(fault)) << log.Log().Lines()[0].text;

    preferences.SetInt("LEVELKEY", 2);
    preferences.Flush();
    EXPECT_EQ(Preferences(folder.Path()).GetInt("LEVELKEY"), 2);
  }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAside) {
  // A directory under the file's name exists but cannot be read as a file. It has to be moved away
  // as well, or the Flush below could not write.
  std::filesystem::create_directory(File());
  Preferences preferences(folder.Path());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "preferences.json.corrupt"));
  preferences.SetInt("LEVELKEY", 4);
  EXPECT_TRUE(preferences.Flush());
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndRetriedASecondLater) {
  folder.Put("preferences.json", "{\"LEVELKEY\": 1}");
  Preferences preferences(folder.Path(), fileSystem);
  // Failing at the rename leaves the old file untouched, so the disk still says 1 while memory
  // says 2.
  fileSystem.failing = Testing::FailingFileSystem::Operation::Rename;
  preferences.Tick(0);
  preferences.SetInt("LEVELKEY", 2);

  preferences.Tick(1.0);
  EXPECT_EQ(fileSystem.writingOpens, 1);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Log().Contains(File().string()));
  EXPECT_TRUE(preferences.HasUnsavedChanges());
  EXPECT_EQ(preferences.GetInt("LEVELKEY"), 2);
  EXPECT_EQ(OnDisk().At("LEVELKEY"), Value(1));

  // The wait now runs from the failed try at 1.0, so the next one comes at 2.0 and the one after
  // at 3.0. Without it each Tick would try again and log another error.
  preferences.Tick(1.5);
  preferences.Tick(1.99);
  EXPECT_EQ(fileSystem.writingOpens, 1);
  preferences.Tick(2.0);
  EXPECT_EQ(fileSystem.writingOpens, 2);
  EXPECT_EQ(log.Errors(), 2);

  fileSystem.failing.reset();
  // The file system works again, but the store cannot know that and still waits out its second.
  preferences.Tick(2.5);
  EXPECT_EQ(fileSystem.writingOpens, 2);
  preferences.Tick(3.0);
  EXPECT_FALSE(preferences.HasUnsavedChanges());
  EXPECT_EQ(OnDisk().At("LEVELKEY"), Value(2));
  EXPECT_EQ(log.Errors(), 2);
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheChangesAndHoldsTicksBack) {
  Preferences preferences(folder.Path(), fileSystem);
  preferences.Tick(5);
  preferences.SetString("name", "kept");
  // Moves the store's clock to 5.8, which becomes the time of the failed Flush and makes 6.8 the
  // earliest retry by Tick.
  preferences.Tick(5.8);
  fileSystem.failing = Testing::FailingFileSystem::Operation::Write;
  EXPECT_FALSE(preferences.Flush());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(preferences.HasUnsavedChanges());
  EXPECT_EQ(preferences.GetString("name"), "kept");

  fileSystem.failing.reset();
  preferences.Tick(6.2);  // The change is old enough, but the failure is too recent.
  // The one open counted here is that of the failed Flush.
  EXPECT_EQ(fileSystem.writingOpens, 1);
  preferences.Tick(6.8);
  EXPECT_EQ(fileSystem.writingOpens, 2);
  EXPECT_FALSE(preferences.HasUnsavedChanges());
  EXPECT_EQ(Preferences(folder.Path()).GetString("name"), "kept");
}

}  // namespace
}  // namespace Engine
