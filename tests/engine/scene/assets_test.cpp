// Assets read each file once, keep what they made, refuse paths that leave their folder and take loaders for
// further kinds of file.
#include "engine/scene/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/content_types.h"
#include "tests/support/temp_folder.h"

namespace {

using ContentTesting::ContentHarness;
using ContentTesting::DroneSettings;
using Engine::ContentFault;

namespace fs = std::filesystem;

// Missing parent folders are made first, because an ofstream does not create them. Opening the
// file truncates it, so a second call for the same path replaces the text, and the stream closes
// at the end of the statement, which puts the text on disk before the next line runs.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Turns a thrown ContentFault into its text so that faults can be compared as strings. An
// exception of another type passes through and fails the test.
std::string FaultOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ContentFault& fault) {
    return fault.what();
  }
  return "(no fault)";
}

TEST(Assets, EachFileIsParsedOnce) {
  Testing::TempFolder folder;
  // The test rewrites and deletes files below, so it works on a copy of the fixtures.
  fs::copy(ContentTesting::Fixtures(), folder.Path(), fs::copy_options::recursive);
  Write(folder / "data/broken.json", R"({"type": "DroneSettings", "speed": "fast"})");
  ContentHarness harness(folder.Path());
  Engine::Assets& assets = harness.Assets();

  Engine::Ref<DroneSettings> settings = assets.Load<DroneSettings>("data/drone_settings");
  // The failure is provoked while the file is still wrong, since its text is compared after the
  // file has been repaired.
  const std::string brokenFault = FaultOf([&] { assets.Load<DroneSettings>("data/broken"); });
  Engine::Scene first(harness.App(), "level", -1);
  assets.BuildScene(first);

  // What was read is kept: the files may change or go without anything loaded from them changing.
  Write(folder / "data/drone_settings.json", R"({"type": "DroneSettings", "speed": 9})");
  Write(folder / "data/broken.json", R"({"type": "DroneSettings", "speed": 3})");
  fs::remove_all(folder / "templates");
  fs::remove_all(folder / "scenes");

  // The same address means the same object, not an equal one read again: a second reading would
  // give speed 9, and a second OnLoaded would make loadedCalls 2.
  EXPECT_EQ(assets.Load<DroneSettings>("data/drone_settings").Get(), settings.Get());
  EXPECT_EQ(settings->speed, 2.5f);
  EXPECT_EQ(settings->loadedCalls, 1);
  // The template was first reached through the "drone" field of the settings, and loading it by
  // path gives that same object although its file is gone.
  EXPECT_EQ(assets.Load<Engine::Template>("templates/drone").Get(), settings->drone.Get());
  EXPECT_EQ(FaultOf([&] { assets.Load<DroneSettings>("data/broken"); }), brokenFault);
  EXPECT_EQ(brokenFault, R"(data/broken.json: asset "DroneSettings" field "speed": expected a number)");
  Engine::Scene second(harness.App(), "level", -1);
  assets.BuildScene(second);
  EXPECT_EQ(second.Find("Level/Squad/Lead/Body")->GetComponent<ContentTesting::Health>()->max, 9);
  // The path is already loaded as DroneSettings, so asking for it as a Template has to fault
  // instead of handing out the wrong type.
  EXPECT_NE(FaultOf([&] { assets.Load<Engine::Template>("data/drone_settings"); }), "(no fault)");
}

TEST(Assets, ASceneWithAFaultIsLoggedAndComesUpEmpty) {
  Testing::TempFolder folder;
  Write(folder / "build.json", R"({"scenes": ["s"]})");
  // A is sound and only B is at fault, which shows that one fault keeps the whole scene empty.
  Write(folder / "scenes/s.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Health"}]},
                        {"name": "B", "components": [{"type": "Health", "max": "x"}]}]})");
  ContentHarness harness(folder.Path());

  harness.App().Scenes().LoadScene("s");
  harness.Step();

  ASSERT_NE(harness.App().Scenes().FindScene("s"), nullptr);
  EXPECT_EQ(harness.App().Scenes().FindScene("s")->RootObjects().size(), 0u);
  EXPECT_TRUE(harness.Logged(R"(scenes/s.json: object "B" component "Health" field "max": expected a number)"));
  EXPECT_EQ(ContentTesting::loadJournal, std::vector<std::string>{}) << "no OnLoaded on content at fault";
}

TEST(Assets, PathsThatClimbOutOfTheFolderAreRefused) {
  Testing::TempFolder root;
  const std::string outside = R"({"type": "DroneSettings", "speed": 4})";
  // The file outside is valid content, so a load that got through would succeed and not fail for
  // some other reason.
  Write(root / "outside.json", outside);
  Write(root / "elsewhere/t.json", R"({"name": "T"})");
  Write(root / "assets/build.json", R"({"scenes": []})");
  Write(root / "assets/data/inside.json", outside);
  // The links have harmless names inside the folder and lead out of it only once they are
  // followed.
  fs::create_symlink(root / "outside.json", root / "assets/data/linked.json");
  fs::create_symlink(root / "elsewhere", root / "assets/templates");
  ContentHarness harness(root / "assets");

  // "data//inside" and "./data/inside" lead to a file that is inside, yet they are refused for how
  // they are spelled.
  const std::vector<std::string> paths = {"../outside",   "data/../../outside", root.Path().string() + "/outside",
                                          "data//inside", "./data/inside",      "data\\..\\..\\outside",
                                          "data/linked",  "templates/t"};
  for (const std::string& path : paths) {
    // Looking for "refused" tells these faults from one about a file that does not exist.
    // LoadAsset takes the path without its extension and ReadText takes the full file name.
    EXPECT_NE(FaultOf([&] { harness.Assets().LoadAsset(path); }).find("refused"), std::string::npos) << path;
    EXPECT_NE(FaultOf([&] { harness.Assets().ReadText(path + ".json"); }).find("refused"), std::string::npos) << path;
  }
  // The plain spelling of the same file still works, so the refusals above are not refusals of
  // everything.
  EXPECT_EQ(harness.Assets().Load<DroneSettings>("data/inside")->speed, 4);
  EXPECT_EQ(harness.Assets().ReadText("data/inside.json"), outside);
}

/// A file of text, made by a loader.
class Note : public Engine::Asset {
 public:
  std::string text;
};

TEST(Assets, LoadersMakeAssetsOfFurtherKindsOfFile) {
  Testing::TempFolder folder;
  Write(folder / "build.json", R"({"scenes": []})");
  Write(folder / "notes/hello.txt", "hello");
  Write(folder / "notes/bad.txt", "");
  ContentHarness harness(folder.Path());
  int made = 0;
  harness.Assets().AddLoader("txt", [&](const fs::path& file) {
    ++made;
    auto note = std::make_unique<Note>();
    note->text = *Engine::ReadFile(file);
    // This is not a ContentFault, yet Check below reports it as a fault with the file's path in
    // front.
    if (note->text.empty()) throw std::runtime_error("an empty note");
    return note;
  });

  EXPECT_EQ(harness.Assets().Load<Note>("notes/hello")->text, "hello");
  EXPECT_EQ(harness.Assets().Load<Note>("notes/hello")->Path(), "notes/hello");
  EXPECT_EQ(harness.Assets().Check(), std::vector<std::string>{"notes/bad.txt: an empty note"});
  // Two loads of hello call the loader once, and Check calls it once more for bad.txt, where the
  // count rises before the throw: 1 + 1 = 2.
  EXPECT_EQ(made, 2);
}

}  // namespace
