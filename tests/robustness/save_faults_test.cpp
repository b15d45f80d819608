// Saving when the file system fails: every operation of a save fails in turn, once or for good, and the next start
// finds the old data or the new, whole; a read-only data folder or a full disk is logged, and play goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "shell/installers/start_project.h"
#include "tests/robustness/save_stores.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace Robustness {
namespace {

/// A harness whose stored data goes through a faulty file system.
class SaveFaultTest : public ::testing::Test {
 protected:
  SaveFaultTest() { Vexmoor::RegisterTypes(App().Types()); }

  Engine::Application& App() { return harness.App(); }
  void Restart() {
    harness.Restart();
    Vexmoor::RegisterTypes(App().Types());
  }
  /// Fails the test if a frame let an exception out, or a callback caught one.
  void ExpectNoExceptions() {
    for (const auto& line : LoggedAtLeast(App(), Engine::LogLevel::Exception)) ADD_FAILURE() << "raised: " << line;
  }
  bool LoggedErrorAbout(const std::string& file) {
    for (const auto& line : LoggedAtLeast(App(), Engine::LogLevel::Error)) {
      if (line.find(file) != std::string::npos) return true;
    }
    return false;
  }

  FaultyFileSystem files;
  Testing::Harness harness{Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .fileSystem = &files}};
};

using Case = std::tuple<int, Operation, bool>;  // stored file, the operation that fails, for good

class EachOperationFailing : public SaveFaultTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EachOperationFailing, TheNextStartFindsTheOldDataOrTheNewWholeAndTheGameGoesOn) {
  const auto [index, operation, forGood] = GetParam();
  const StoredFile file = StoredFiles()[index];

  // How many operations of the kind one save over old data is made of.
  file.save(App(), 1);
  files.Count();
  file.save(App(), 2);
  const int operations = files.Counted(operation);
  ASSERT_GT(operations, 0) << file.name << " is saved without any " << ToString(operation);

  for (int nth = 1; nth <= operations; ++nth) {
    SCOPED_TRACE(file.name + ": " + ToString(operation) + " " + std::to_string(nth) + " of " +
                 std::to_string(operations) + (forGood ? " fails for good" : " fails once"));
    Restart();
    files.Heal();
    file.save(App(), 10 * nth + 1);
    harness.ExpectNoErrors();

    files.Fail(operation, nth, forGood);
    ASSERT_NO_THROW(file.save(App(), 10 * nth + 2));
    EXPECT_GT(files.Failures(), 0);
    EXPECT_TRUE(LoggedErrorAbout(file.name)) << "the failed save is logged";
    harness.StepSeconds(2.5f);
    ExpectNoExceptions();

    // The fault, if for good, still holds while the game quits and starts again.
    Restart();
    const std::optional<std::int64_t> found = file.load(App());
    EXPECT_TRUE(found == 10 * nth + 1 || found == 10 * nth + 2) << "found generation " << found.value_or(-1);
    EXPECT_TRUE(SetAside(harness.DataFolder()).empty()) << "a start found an unreadable file";
    harness.ExpectNoErrors();

    // Once the fault is gone, saving works again.
    files.Heal();
    file.save(App(), 10 * nth + 3);
    harness.ExpectNoErrors();
    Restart();
    EXPECT_EQ(file.load(App()), 10 * nth + 3);
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = StoredFiles()[std::get<0>(info.param)].name + "_" + ToString(std::get<1>(info.param)) +
                     (std::get<2>(info.param) ? "_for_good" : "_once");
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(StoredFiles, EachOperationFailing,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(StoredFiles().size())),
                                            ::testing::Values(Operation::Open, Operation::Write, Operation::Sync,
                                                              Operation::Rename),
                                            ::testing::Bool()),
                         CaseName);

/// A data folder that refuses every save, as a read-only or full one does.
struct Refusal {
  const char* name;
  Operation operation;
  int error;
  bool byPermissions;  ///< Made with chmod rather than the fault seam.
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusingFolder : public SaveFaultTest, public ::testing::WithParamInterface<Refusal> {
 protected:
  void Refuse() {
    const Refusal& refusal = GetParam();
    if (refusal.byPermissions) {
      ASSERT_EQ(::chmod(harness.DataFolder().c_str(), 0500), 0);
    } else {
      files.Fail(refusal.operation, 1, true, refusal.error);
    }
  }
  void Allow() {
    ::chmod(harness.DataFolder().c_str(), 0700);
    files.Heal();
  }
  void SetUp() override {
    // The owner of every file writes through any permission.
    if (GetParam().byPermissions && ::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  }
  void TearDown() override { Allow(); }
};

TEST_P(RefusingFolder, EverySaveIsLoggedAndPlayGoesOnWithTheOldDataKept) {
  const auto stored = StoredFiles();
  for (const StoredFile& file : stored) file.save(App(), 1);
  harness.ExpectNoErrors();

  Refuse();
  for (const StoredFile& file : stored) {
    ASSERT_NO_THROW(file.save(App(), 2)) << file.name;
    EXPECT_TRUE(LoggedErrorAbout(file.name)) << file.name << ": the refused save is logged";
  }
  std::vector<bool> told;
  auto store = SaveStore(App(), "SaveData", true);
  store->SetValue<int>("level", 2, Vexmoor::Lite::Utils::SaveMode::Force,
                       [&told](bool saved) { told.push_back(saved); });
  EXPECT_EQ(told, std::vector<bool>{false}) << "the caller hears that the save failed";
  store.reset();
  harness.StepSeconds(3);
  ExpectNoExceptions();
  // What was saved still serves this run.
  EXPECT_EQ(App().GetPreferences().GetInt("level"), 2);
  EXPECT_EQ(App().Records().Load("level")->value.AsInteger(), 2);

  Restart();
  for (const StoredFile& file : stored) EXPECT_EQ(file.load(App()), 1) << file.name;
  ExpectNoExceptions();

  Allow();
  for (const StoredFile& file : stored) file.save(App(), 3);
  harness.ExpectNoErrors();
  Restart();
  for (const StoredFile& file : stored) EXPECT_EQ(file.load(App()), 3) << file.name;
}

TEST_F(SaveFaultTest, ALineOfTheCallLogCutShortIsDroppedWhenTheLogIsNextWritten) {
  const auto path = harness.DataFolder() / "analytics.jsonl";
  Engine::ReplaceFile(path, "{\"service\":\"Test\",\"call\":\"Whole\"}\n{\"service\":\"Te");
  App().Service<Vexmoor::Analytics::Sdk::ServiceCallLog>().Note("Test", "Next");
  EXPECT_EQ(Engine::ReadFile(path).value_or(""),
            "{\"service\":\"Test\",\"call\":\"Whole\"}\n{\"service\":\"Test\",\"call\":\"Next\"}\n");
  harness.ExpectNoErrors();
}

/// The shipped game, composed as main composes it, on a data folder that takes no file at all.
TEST_P(RefusingFolder, TheShippedGameStartsAndPlaysOnAFolderThatTakesNothing) {
  Refuse();
  Engine::Application& app = App();
  Testing::ComposeGame(app);
  Ostwick::StartProject(app);
  app.Scenes().LoadScene(0);
  auto level = [&app] {
    const Engine::Scene* active = app.Scenes().ActiveScene();
    return active != nullptr ? active->Name() : std::string();
  };
  for (int frame = 0; frame < 15 * 60 && level() != "1"; ++frame) harness.Step();
  ASSERT_EQ(level(), "1") << "the boot scene hands over to level 1";
  harness.StepSeconds(3);
  ExpectNoExceptions();
  EXPECT_FALSE(LoggedAtLeast(app, Engine::LogLevel::Error).empty()) << "the refused saves are logged";
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusingFolder,
                         ::testing::Values(Refusal{"ReadOnlyFolder", Operation::Open, EROFS, false},
                                           Refusal{"NoPermission", Operation::Open, EACCES, false},
                                           Refusal{"FullDisk", Operation::Write, ENOSPC, false},
                                           Refusal{"ReadOnlyByPermissions", Operation::Open, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Robustness
