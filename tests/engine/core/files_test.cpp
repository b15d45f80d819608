/*
 * Runs the file helpers in real temporary folders and checks both what a call returns or throws
 * and what is left on disk. Failures are brought about by handing ReplaceFile a file system that
 * breaks one chosen operation, while the reads that check the outcome go through the default one.
 * Each test makes its own folder, so nothing carries over between them.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/core/failing_file_system.h"
#include "tests/support/temp_folder.h"

namespace Engine {
namespace {

using Testing::FailingFileSystem;

TEST(Files, ReadFileGivesNothingForAMissingFile) {
  Testing::TempFolder folder;
  EXPECT_EQ(ReadFile(folder / "absent.json"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "no_folder" / "absent.json"), std::nullopt);
  // The length of 9 keeps the embedded nul and what follows it; built from the literal alone, the
  // string would end after "with".
  const std::string bytes("with\0nul\n", 9);
  folder.Put("present.bin", bytes);
  EXPECT_EQ(ReadFile(folder / "present.bin"), bytes);
}

TEST(Files, ReadFileNamesAnUnreadablePath) {
  Testing::TempFolder folder;
  // The path exists but holds no readable bytes, so this takes the throwing path and not the empty
  // result of a missing file.
  std::filesystem::create_directory(folder / "a_folder");
  try {
    ReadFile(folder / "a_folder");
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find((folder / "a_folder").string()), std::string::npos) << error.what();
  }
}

TEST(Files, ReplaceFileMakesFoldersAndReplaces) {
  Testing::TempFolder folder;
  const auto path = folder / "one" / "two" / "data.json";
  ReplaceFile(path, "first");
  ReplaceFile(path, "second, longer");
  EXPECT_EQ(ReadFile(path), "second, longer");
  // Listing the folder shows up any working file left beside the finished one.
  EXPECT_EQ(Testing::TempFolder::Names(path.parent_path()), std::vector<std::string>{"data.json"});
}

TEST(Files, AFailedReplacementLeavesTheOldFileWhole) {
  using Operation = FailingFileSystem::Operation;
  for (const auto operation :
       {Operation::Open, Operation::Write, Operation::Sync, Operation::Close, Operation::Rename}) {
    // A new folder and file system for each operation keep one round's leftovers out of the next.
    Testing::TempFolder folder;
    const auto path = folder / "records.json";
    folder.Put("records.json", "old and whole");
    FailingFileSystem fileSystem;
    fileSystem.failing = operation;
    try {
      ReplaceFile(path, "new bytes that never arrive", fileSystem);
      ADD_FAILURE() << "no error when operation " << static_cast<int>(operation) << " fails";
    } catch (const std::runtime_error& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find(path.string()), std::string::npos) << text;
      EXPECT_NE(text.find(FailingFileSystem::Error().message()), std::string::npos) << text;
    }
    EXPECT_EQ(ReadFile(path), "old and whole");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"records.json"}) << static_cast<int>(operation);
  }
}

TEST(Files, AFailedFolderSyncIsReported) {
  Testing::TempFolder folder;
  FailingFileSystem fileSystem;
  fileSystem.failing = FailingFileSystem::Operation::Sync;
  fileSystem.passBefore = 1;  // The file's own sync.
  EXPECT_THROW(ReplaceFile(folder / "records.json", "new", fileSystem), std::runtime_error);
  // The first sync passes and uses up passBefore, and the second fails after the rename, so the
  // file already has its final name although the call threw.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"records.json"});
}

TEST(Files, SetAsideCorruptReplacesAnOlderCopy) {
  Testing::TempFolder folder;
  folder.Put("preferences.json", "{broken");
  folder.Put("preferences.json.corrupt", "older");
  EXPECT_EQ(SetAsideCorrupt(folder / "preferences.json"), folder / "preferences.json.corrupt");
  EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt"), "{broken");
  EXPECT_EQ(ReadFile(folder / "preferences.json"), std::nullopt);
  // The first call moved the file away, so there is nothing left to set aside.
  EXPECT_THROW(SetAsideCorrupt(folder / "preferences.json"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
