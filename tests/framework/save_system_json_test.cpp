// The JSON save store: its file and side file exactly as other tools read them, its cooldown and save modes, and how
// it treats files that are missing, changed, unreadable or hold a counter that cannot count on.
#include "framework/save/save_system_json.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/framework/framework_fixture.h"

namespace FrameworkTesting {
namespace {

using Vexmoor::Lite::Utils::SaveMode;
using Vexmoor::Lite::Utils::SaveSystemJson;

// The save file after three forced writes, and its side file. The digest was made apart from the program, with
// python3's hmac (HMAC-MD5 keyed with the shipped "731594268") and again with openssl dgst -md5 -hmac.
constexpr std::string_view savedFile =
    R"({"Settings:HapticsOn":"true","_timestamp":"12/18/2026 09:42:11","_v":"2","name":"\"Ada \\\"L\\\"\"",)"
    R"("Game:FirstLaunchTime":"\"2026-12-18T09:42:11+01:00\""})";
// The side file has the form of a save file, with its own stamp and counter. Its digest is Base64
// text saved as a JSON string, hence the escaped quotes inside the value.
constexpr std::string_view savedSideFile =
    R"({"hash":"\"Nmdla9rLa3DW7uXJbe8EgQ==\"","_timestamp":"12/18/2026 09:42:11","_v":"2"})";
// Logged when there is no save file to check. A check that did take place ends in "True" or
// "False" with a capital, so the two paths can be told apart in the log.
constexpr std::string_view trustedLine = "VEXMOOR LITE: Save data valid: true - no hashing in use or save file is null";

// Offers two kinds of store over the fixture's data folder. Each call makes a new, unloaded store,
// so making a second one on the same name stands for a restart of the program; InitSaveData must
// run before values can be set.
class SaveSystemJsonTest : public FrameworkTest {
 protected:
  /// The main store as the framework binds it.
  std::unique_ptr<SaveSystemJson> MainStore() {
    // The cooldown is one second, and each write also renews the digest in SaveData_hash.
    return std::make_unique<SaveSystemJson>(App(), "SaveData", true, 1.0f, true);
  }
  /// A store with neither cooldown nor side file.
  std::unique_ptr<SaveSystemJson> PlainStore() { return std::make_unique<SaveSystemJson>(App(), "Plain", false); }

  /// Writes the three values of savedFile, each forced, counting the callbacks that report a write.
  void WriteThreeValues(SaveSystemJson& store) {
    // A callback that reports no write adds 100, so a total of 3 can only mean three reports of a
    // write; one false among them would give 102.
    auto saved = [this](bool toFile) { writes += toFile ? 1 : 100; };
    // The order of these calls is part of the expected bytes: the first write adds the stamp and
    // counter after the first key, and later keys follow them.
    store.SetValue<bool>("Settings:HapticsOn", true, SaveMode::Force, saved);
    store.SetValue<std::string>("name", "Ada \"L\"", SaveMode::Force, saved);
    store.SetValue<Engine::DateTime>("Game:FirstLaunchTime", Engine::DateTime::Now(), SaveMode::Force, saved);
  }

  // Starts at zero for each test, because the test framework builds a new fixture every time.
  int writes = 0;
};

TEST_F(SaveSystemJsonTest, WritesTheFileAndItsSideFileByteForByteAndASecondStoreReadsThemBack) {
  auto store = MainStore();
  // Loading with no file succeeds and creates an empty one, which the checks below confirm.
  EXPECT_TRUE(store->InitSaveData());
  EXPECT_TRUE(harness.Logged(trustedLine));
  EXPECT_TRUE(store->IsEmptySave());
  EXPECT_TRUE(std::filesystem::exists(Data("SaveData")));
  EXPECT_EQ(File("SaveData"), "") << "empty until the first write";

  WriteThreeValues(*store);

  EXPECT_EQ(writes, 3);
  EXPECT_FALSE(store->IsEmptySave());
  // Three writes leave the counter at 2, since the first one writes 0.
  EXPECT_EQ(File("SaveData"), savedFile);
  EXPECT_EQ(File("SaveData_hash"), savedSideFile);

  SaveSystemJson second(App(), "SaveData", true, 1.0f, true);
  EXPECT_TRUE(second.InitSaveData());
  EXPECT_TRUE(harness.Logged("VEXMOOR LITE: Save data valid: True"));
  EXPECT_TRUE(second.GetValue<bool>("Settings:HapticsOn", false));
  EXPECT_EQ(second.GetValue<std::string>("name", ""), "Ada \"L\"");
  // Equality holds only because the fixture's clock stands still; it also shows that the one-hour
  // offset survives the round trip.
  EXPECT_EQ(second.GetValue<Engine::DateTime>("Game:FirstLaunchTime", {}), Engine::DateTime::Now());
  EXPECT_EQ(second.GetValue<int>("missing", 7), 7);
  harness.ExpectNoErrors();
}

TEST_F(SaveSystemJsonTest, RemovingAllDataLeavesOnlyTheStampAndACounterStartedAgain) {
  auto store = MainStore();
  store->InitSaveData();
  WriteThreeValues(*store);

  // Removal writes at once, although the cooldown from the last forced write is still running. It
  // clears the save file's counter, which restarts at 0, while the side file's counter goes on
  // from 2 to 3.
  store->RemoveAllData();

  EXPECT_EQ(File("SaveData"), R"({"_timestamp":"12/18/2026 09:42:11","_v":"0"})");
  // HMAC-MD5 of that file, made with python3's hmac and the shipped key.
  EXPECT_EQ(File("SaveData_hash"),
            R"({"hash":"\"SfhfBUeq/oZuWXUkjYFWeg==\"","_timestamp":"12/18/2026 09:42:11","_v":"3"})");
}

TEST_F(SaveSystemJsonTest, AChangedFileIsReportedAndStillUsed) {
  {
    auto store = MainStore();
    store->InitSaveData();
    WriteThreeValues(*store);
  }
  std::string edited = File("SaveData");
  // The edit keeps the JSON well formed, so it is the digest that fails and not the parsing. The
  // side file is left alone and still describes the old bytes.
  edited.replace(edited.find("Ada"), 3, "Bob");
  Put("SaveData", edited);

  auto reloaded = MainStore();
  // The result is a verdict on the digest, not on loading: the values are in use even when it is
  // false.
  EXPECT_FALSE(reloaded->InitSaveData());
  EXPECT_TRUE(harness.Logged("VEXMOOR LITE: Save data valid: False"));
  EXPECT_EQ(reloaded->GetValue<std::string>("name", ""), "Bob \"L\"");
}

TEST_F(SaveSystemJsonTest, ASideFileWithoutAUsableDigestFailsTheCheck) {
  {
    auto store = MainStore();
    store->InitSaveData();
    WriteThreeValues(*store);
  }
  // The save file stays the same through all these cases, so only the side file can make the check
  // fail.
  const std::vector<std::optional<std::string>> sideFiles{
      std::nullopt,                     // gone
      R"({"_v":"0"})",                  // no digest
      R"({"hash":"null"})",             // a null digest
      R"({"hash":"\"not Base64!\""})",  // not a byte array's text
      R"({"hash":"12"})",               // a number
      R"({"hash":)",                    // unreadable
  };
  for (const auto& side : sideFiles) {
    if (side) {
      Put("SaveData_hash", *side);
    } else {
      std::filesystem::remove(Data("SaveData_hash"));
    }
    auto store = MainStore();
    EXPECT_FALSE(store->InitSaveData()) << side.value_or("no side file");
    // The default is false, so a true here must have come from the file.
    EXPECT_TRUE(store->GetValue<bool>("Settings:HapticsOn", false)) << "the data is used all the same";
  }
}

TEST_F(SaveSystemJsonTest, AnEmptyFileIsValidWithoutReadingTheSideFile) {
  Put("SaveData", "");
  // An unreadable side file would be noticed if it were opened: an unreadable store file is moved
  // to a name ending in .corrupt, and the check below looks for that.
  Put("SaveData_hash", R"({"hash":)");
  auto store = MainStore();
  EXPECT_TRUE(store->InitSaveData());
  EXPECT_TRUE(harness.Logged("VEXMOOR LITE: Save data valid: True"));
  EXPECT_FALSE(std::filesystem::exists(Data("SaveData_hash.corrupt"))) << "the side file was not opened";
  harness.ExpectNoErrors();
}

TEST_F(SaveSystemJsonTest, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
  // Three ways to be unreadable: JSON that breaks off, a document that is not an object, and an
  // object holding a number where each value must be text.
  for (std::string_view unreadable : {R"({"Settings:HapticsOn":)", R"([1, 2])", R"({"level": 5})"}) {
    Put("Plain", unreadable);
    auto store = PlainStore();
    store->InitSaveData();

    // The original bytes are kept under the new name; each round replaces the copy left by the
    // round before.
    EXPECT_EQ(File("Plain.corrupt"), unreadable);
    EXPECT_FALSE(store->HasKey("Settings:HapticsOn"));
    EXPECT_FALSE(store->HasKey("level"));
    store->SetValue<int>("level", 3, SaveMode::Force);
    EXPECT_EQ(File("Plain"), R"({"level":"3","_timestamp":"12/18/2026 09:42:11","_v":"0"})") << unreadable;
  }
  EXPECT_TRUE(harness.Logged("VEXMOOR LITE: "));

  Put("Plain", "null");
  // Clears the copy left by the loop, which would otherwise make the next check fail.
  std::filesystem::remove(Data("Plain.corrupt"));
  PlainStore()->InitSaveData();
  EXPECT_FALSE(std::filesystem::exists(Data("Plain.corrupt"))) << "null is an empty store, not a corrupt one";
}

TEST_F(SaveSystemJsonTest, TheWriteCounterCountsOnOrStartsAgainWhenItCannot) {
  // Text that parses is raised by one, even with a leading space: " -3" gives -2. Words, a value
  // past the int range, and 2147483647, which has no next int, start again at 0, as does a file
  // with no counter.
  const std::vector<std::pair<std::string, std::string>> counters{
      {R"({"_v":"5"})", "6"},          {R"({"_v":" -3"})", "-2"},       {R"({"_v":"five"})", "0"},
      {R"({"_v":"2147483647"})", "0"}, {R"({"_v":"9999999999"})", "0"}, {R"({})", "0"},
  };
  for (const auto& [stored, next] : counters) {
    Put("Plain", stored);
    auto store = PlainStore();
    store->InitSaveData();
    // A forced save writes and counts even though no value was set.
    store->SaveData(SaveMode::Force);
    // Reserved keys may be read, but a string read expects JSON quotes around the text, so the
    // bare digits give the default.
    EXPECT_EQ(store->GetValue<std::string>("_v", "?"), "?") << "the counter is decimal text, not a JSON string";
    EXPECT_NE(File("Plain").find(R"("_v":")" + next + "\""), std::string::npos) << stored << " gives " << File("Plain");
  }
}

TEST_F(SaveSystemJsonTest, TheCooldownHoldsBackNormalWritesUntilForcedOrTheApplicationPausesOrQuits) {
  auto store = MainStore();
  store->InitSaveData();
  std::vector<std::string> calls;
  // Makes a callback that notes its key, with "!" added when it is told nothing was written. A
  // callback that is not called leaves no trace at all.
  auto saved = [&calls](const std::string& key) {
    return [&calls, key](bool toFile) { calls.push_back(key + (toFile ? "" : "!")); };
  };

  store->SetValue<int>("a", 1, SaveMode::Normal, saved("a"));  // the first write, at time 0
  store->SetValue<int>("b", 2, SaveMode::Normal, saved("b"));
  EXPECT_EQ(File("SaveData").find("\"b\""), std::string::npos) << "held back by the cooldown";
  store->SetValue<int>("c", 3, SaveMode::Force, saved("c"));
  EXPECT_NE(File("SaveData").find(R"("b":"2")"), std::string::npos) << "written with the forced one";
  // Skip changes the value in memory only; the next write of any kind takes it along, as "e" does
  // below.
  store->SetValue<int>("d", 4, SaveMode::Skip, saved("d"));
  // Passes the one-second cooldown begun by the forced write of "c", so the normal write of "e"
  // goes straight to the file.
  harness.StepSeconds(1.1f);
  store->SetValue<int>("e", 5, SaveMode::Normal, saved("e"));

  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_NE(File("SaveData").find(R"("d":"4")"), std::string::npos);

  store->SetValue<int>("f", 6, SaveMode::Skip);
  // A pause writes only when a normal write is waiting. "f" was skipped, so nothing is; once "g"
  // is held back, the next pause writes both.
  App().SetPaused(true);
  EXPECT_EQ(File("SaveData").find("\"f\""), std::string::npos) << "a skip alone causes no write";
  App().SetPaused(false);

  store->SetValue<int>("g", 7, SaveMode::Normal, saved("g"));
  App().SetPaused(true);
  EXPECT_NE(File("SaveData").find(R"("g":"7")"), std::string::npos) << "written on pause";
  EXPECT_NE(File("SaveData").find(R"("f":"6")"), std::string::npos);
  App().SetPaused(false);

  store->SetValue<int>("h", 8, SaveMode::Normal, saved("h"));
  harness.Quit();
  EXPECT_NE(File("SaveData").find(R"("h":"8")"), std::string::npos) << "written on quit";
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "e"})) << "no callback for what was held back";
  // A new store checks the digest against the last bytes written, here those from the quit.
  SaveSystemJson reread(App(), "SaveData", true, 1.0f, true);
  EXPECT_TRUE(reread.InitSaveData()) << "the side file follows every write";
}

TEST_F(SaveSystemJsonTest, MisuseRaisesAfterAFalseCallbackAndChangesNothing) {
  auto store = MainStore();
  // Before loading, changes raise an error, while HasKey and GetValue simply act as if the store
  // were empty.
  EXPECT_THROW(store->SetValue<int>("level", 1, SaveMode::Force), std::logic_error) << "never loaded";
  EXPECT_THROW(store->RemoveAllData(), std::logic_error);
  EXPECT_FALSE(store->HasKey("level"));
  EXPECT_EQ(store->GetValue<int>("level", 4), 4);
  store->InitSaveData();

  // A call that misuses the store, given the callback to pass on, and the exact text of the error
  // it must raise.
  struct Case {
    std::function<void(SaveSystemJson::SavedCallback)> call;
    std::string error;
  };
  const std::vector<Case> cases{
      {[&](const auto& done) { store->SetValue<int>("", 1, SaveMode::Force, done); }, "Key must have a value"},
      {[&](const auto& done) { store->SetValue<int>("_v", 1, SaveMode::Force, done); },
       "_v is reserved for SaveSystem and cannot be set by user"},
      {[&](const auto& done) { store->SetValue<int>("_timestamp", 1, SaveMode::Force, done); },
       "_timestamp is reserved for SaveSystem and cannot be set by user"},
      {[&](const auto& done) { store->RemoveKey("_v", SaveMode::Force, done); },
       "_v is reserved for SaveSystem and cannot be removed by user"},
      {[&](const auto& done) { store->RemoveKey("", SaveMode::Force, done); }, "Key must have a value"},
      {[&](const auto& done) {
         // One reserved key refuses the whole call, with a single false callback.
         store->RemoveKeys({"x", "_timestamp"}, SaveMode::Force, done);
       },
       "_timestamp is reserved for SaveSystem and cannot be removed by user"},
  };
  for (const auto& [call, error] : cases) {
    std::vector<bool> told;
    try {
      call([&told](bool toFile) { told.push_back(toFile); });
      ADD_FAILURE() << "no error for " << error;
    } catch (const std::invalid_argument& raised) {
      EXPECT_EQ(std::string(raised.what()), error);
    }
    // Checked after the catch: the callback must have run exactly once, with false, before the
    // error left the call.
    EXPECT_EQ(told, std::vector<bool>{false}) << error;
  }
  EXPECT_THROW(store->GetValue<int>("", 0), std::invalid_argument);

  // Shared by both calls on purpose: the single false comes from RemoveKey, and RemoveKeys adds
  // nothing when none of its keys exist. Neither raises or writes, even when forced.
  std::vector<bool> told;
  store->RemoveKey("absent", SaveMode::Force, [&told](bool toFile) { told.push_back(toFile); });
  store->RemoveKeys({"absent", "gone"}, SaveMode::Force, [&told](bool toFile) { told.push_back(toFile); });
  EXPECT_EQ(told, std::vector<bool>{false}) << "an absent key reports false; only absent keys report nothing";
  EXPECT_EQ(File("SaveData"), "") << "nothing was written";
}

TEST_F(SaveSystemJsonTest, ATypedReadGivesTheDefaultForWhatItCannotReadUnlessTheDefaultIsNullToo) {
  // Every value is text that holds JSON of its own, so "broken" is a good entry in the file and
  // fails only when it is read as a type.
  Put("Plain", R"({"flag":"true","count":"12","text":"\"hi\"","nothing":"null","broken":"{"})");
  auto store = PlainStore();
  store->InitSaveData();

  EXPECT_EQ(store->GetValue<int>("flag", -1), -1);
  EXPECT_EQ(store->GetValue<bool>("count", false), false);
  EXPECT_EQ(store->GetValue<int>("broken", -1), -1);
  // Types are not converted: the number 12 read as a string gives the default, not "12".
  EXPECT_EQ(store->GetValue<std::string>("count", "default"), "default");
  EXPECT_EQ(store->GetValue<std::string>("nothing", "default"), "default");
  EXPECT_EQ(store->GetValue<std::optional<std::string>>("text", std::nullopt), "hi");
  EXPECT_EQ(store->GetValue<std::optional<std::string>>("broken", "default"), "default");
  // With null on both sides there is nothing to return, so the read raises. The same holds below
  // for text that cannot be read when the default is null.
  try {
    store->GetValue<std::optional<std::string>>("nothing", std::nullopt);
    ADD_FAILURE() << "a null read with a null default raises";
  } catch (const std::runtime_error& raised) {
    EXPECT_EQ(std::string(raised.what()),
              "Trying to get value of type string from save system. The saved value and default value was null");
  }
  EXPECT_ANY_THROW(store->GetValue<std::optional<std::string>>("broken", std::nullopt));
  EXPECT_ANY_THROW(store->GetValue<std::optional<std::string>>("count", std::nullopt));
}

// A declared type with two kinds, one of them saved as a subtype.
struct Shape {
  static void Describe(Engine::Type<Shape>& type) { type.Field("id", &Shape::id); }
  // Makes the type polymorphic: a Circle can be deleted through a Shape pointer, and the test can
  // ask for the real type of what was read.
  virtual ~Shape() = default;
  int id = 0;
};
struct Circle final : Shape {
  static void Describe(Engine::Type<Circle>& type) { type.Base<Shape>().Field("radius", &Circle::radius); }
  float radius = 0;
};
// Described like Circle but left out of the list of subtypes below, which is what the refusals in
// the test rest on.
struct Square final : Shape {
  static void Describe(Engine::Type<Square>& type) { type.Base<Shape>(); }
};

}  // namespace
}  // namespace FrameworkTesting

// A specialization has to stand in a namespace that encloses the template, so the test namespaces
// are closed for it and opened again. It must also come before the first use of Shape with a
// store.
template <>
struct Vexmoor::Lite::Utils::SaveSubtypes<FrameworkTesting::Shape> {
  using Types = SaveTypeList<FrameworkTesting::Circle>;
};

namespace FrameworkTesting {
namespace {

TEST_F(SaveSystemJsonTest, ATypeNameInTheFileSelectsOnlyAmongTheTypesRegisteredForIt) {
  auto store = PlainStore();
  store->InitSaveData();
  auto circle = std::make_unique<Circle>();
  circle->id = 4;
  circle->radius = 2.5f;
  // The value is declared as a Shape but holds a Circle, so a type name is written ahead of the
  // fields. The plain Shape below matches its declared type and gets none.
  store->SetValue<std::unique_ptr<Shape>>("shape", std::unique_ptr<Shape>(std::move(circle)), SaveMode::Force);
  store->SetValue<std::unique_ptr<Shape>>("plain", std::make_unique<Shape>(), SaveMode::Force);
  const std::string circleName = Engine::TypeName<Circle>();
  EXPECT_NE(File("Plain").find(R"("shape":"{\"$type\":\")" + circleName + R"(\",\"id\":4,\"radius\":2.5}")"),
            std::string::npos)
      << File("Plain");
  EXPECT_NE(File("Plain").find(R"("plain":"{\"id\":0}")"), std::string::npos) << "no name where the type is declared";

  auto read = store->GetValue<std::unique_ptr<Shape>>("shape", nullptr);
  // The cast succeeds only if the name in the file made a real Circle; a bare Shape would give
  // null.
  auto* readCircle = dynamic_cast<Circle*>(read.get());
  ASSERT_NE(readCircle, nullptr);
  EXPECT_EQ(readCircle->radius, 2.5f);
  EXPECT_THROW(store->SetValue<std::unique_ptr<Shape>>("square", std::make_unique<Square>(), SaveMode::Force),
               std::invalid_argument)
      << "a kind that is not registered cannot be saved";

  // Square is a described Shape, but it is not registered as one.
  const std::string squareName = Engine::TypeName<Square>();
  // Puts a file in place that names Square, which the store itself refuses to write. Loading the
  // same store again replaces what it held with this file.
  Put("Plain", R"({"shape":"{\"$type\":\")" + squareName + R"(\",\"id\":1}"})");
  store->InitSaveData();
  auto fallback = store->GetValue<std::unique_ptr<Shape>>("shape", std::make_unique<Shape>());
  ASSERT_NE(fallback, nullptr);
  // Compares the exact type, because a Square would also pass as a Shape.
  EXPECT_EQ(typeid(*fallback), typeid(Shape)) << "the default, not a Square";
  // With a null default the refused type name has nothing to fall back on, so the read raises.
  EXPECT_ANY_THROW(store->GetValue<std::unique_ptr<Shape>>("shape", nullptr));
}

}  // namespace
}  // namespace FrameworkTesting
