// Scenes load by name or index, at once or held back, single or additive; the old scene is wholly gone before
// the new one's first callback, and the stores reach the disk on every switch.
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "tests/support/harness.h"

namespace {

// Gathers entries from all Witness components in one list, so the order between scenes can be
// checked. It outlives each test, so the fixture must empty it.
std::vector<std::string> journal;

/// Notes its scene's name at OnCreate and OnDestroy.
class Witness : public Engine::Component {
 protected:
  void OnCreate() override { journal.push_back(GetScene().Name() + ":create"); }
  void OnDestroy() override { journal.push_back(GetScene().Name() + ":destroy"); }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  // Witness is registered before boot is loaded, because boot's scene file names that type. The
  // Step lets the load happen, and the second clear drops "boot:create", so a test's journal holds
  // only what the test itself causes.
  SceneManagerTest() : harness(Options()) {
    journal.clear();
    harness.App().Types().Register<Witness>("Witness");
    harness.App().Scenes().LoadScene("boot");
    harness.Step();
    journal.clear();
  }

  // Runs while harness is still being built, so it must be static and touch no member. The folder
  // is a static local that outlives every harness reading from it; each test writes the same files
  // again.
  static Testing::HarnessOptions Options() {
    static Testing::TempFolder content;
    // The place in this list is the build index: boot is 0, one is 1 and two is 2.
    content.Put("build.json", R"({"scenes": ["boot", "one", "two"]})");
    std::filesystem::create_directories(content / "scenes");
    for (const char* name : {"boot", "one", "two"}) {
      content.Put(std::string("scenes/") + name + ".json",
                  R"({"objects": [{"name": "Root", "components": [{"type": "Witness"}]}]})");
    }
    Testing::HarnessOptions options;
    options.assets = content.Path();
    return options;
  }

  Engine::SceneManager& Scenes() { return harness.App().Scenes(); }
  Testing::Harness harness;
};

TEST_F(SceneManagerTest, AHeldLoadStopsAtNinetyPercentAndSwitchesWhenAllowed) {
  auto operation = Scenes().LoadSceneAsync("one");
  ASSERT_NE(operation, nullptr);
  operation->SetAllowSceneActivation(false);
  // Several frames pass while the switch is held, so 0.9 is a resting value and not just a moment
  // in the load.
  harness.Step(3);
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(Scenes().ActiveScene()->Name(), "boot");

  operation->SetAllowSceneActivation(true);
  harness.Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
  EXPECT_EQ(Scenes().ActiveScene()->Name(), "one");
  // The order matters as much as the entries: boot's component is destroyed before one's is
  // created.
  EXPECT_EQ(journal, (std::vector<std::string>{"boot:destroy", "one:create"}));
  EXPECT_EQ(Scenes().Scenes().size(), 1u);
}

TEST_F(SceneManagerTest, AdditiveLoadsByIndexKeepTheActiveScene) {
  Scenes().LoadScene(2, Engine::LoadSceneMode::Additive);
  harness.Step();
  ASSERT_EQ(Scenes().Scenes().size(), 2u);
  EXPECT_EQ(Scenes().ActiveScene()->Name(), "boot");
  // The argument is a build index and not a position among the loaded scenes: only two are loaded
  // here, so position 2 would not exist.
  EXPECT_EQ(Scenes().SceneAt(2)->Name(), "two");
  Scenes().UnloadSceneAsync(2);
  harness.Step();
  EXPECT_EQ(Scenes().Scenes().size(), 1u);
  // No entry from boot appears, so neither the additive load nor the unload touched its objects.
  EXPECT_EQ(journal, (std::vector<std::string>{"two:create", "two:destroy"}));
}

TEST_F(SceneManagerTest, AnObjectKeptAcrossLoadsSurvivesASingleLoad) {
  Engine::SceneObject* root = Scenes().ActiveScene()->Find("Root");
  ASSERT_NE(root, nullptr);
  // The Ref turns false if the object is destroyed, so it can be tested after the switch, when the
  // plain pointer might dangle.
  Engine::Ref<Engine::SceneObject> kept(root);
  harness.App().KeepAcrossLoads(*root);
  Scenes().LoadScene("one");
  harness.Step();
  ASSERT_TRUE(kept);
  EXPECT_EQ(&kept->GetScene(), &harness.App().PersistentScene());
  // There is no "boot:destroy": the kept object's Witness lives on in the persistent scene, while
  // one still loads its own Root.
  EXPECT_EQ(journal, (std::vector<std::string>{"one:create"}));
}

TEST_F(SceneManagerTest, UnknownScenesAndIndicesAreErrorsAndChangeNothing) {
  EXPECT_EQ(Scenes().LoadSceneAsync("nowhere"), nullptr);
  // The build list has three scenes, so 0 to 2 are the valid indices.
  Scenes().LoadScene(7);
  harness.Step();
  EXPECT_TRUE(harness.Logged("\"nowhere\""));
  EXPECT_TRUE(harness.Logged("build index 7"));
  EXPECT_EQ(Scenes().ActiveScene()->Name(), "boot");
}

// Gives an empty string when the file cannot be read, so a missing file fails the caller's search
// instead of ending the test early.
std::string StoredPreferences(const Testing::Harness& harness) {
  return Engine::ReadFile(harness.DataFolder() / "preferences.json").value_or("");
}

TEST_F(SceneManagerTest, PreferencesReachTheDiskOnASwitchBeforeTheirSecondIsUp) {
  harness.App().GetPreferences().SetInt("LEVELKEY", 4);
  Scenes().LoadScene("one");
  // This one step, with its scene switch, is all that lies between setting the value and reading
  // the file.
  harness.Step();
  EXPECT_NE(StoredPreferences(harness).find("LEVELKEY"), std::string::npos);
}

TEST_F(SceneManagerTest, PreferencesReachTheDiskOnFocusLossAndQuit) {
  harness.App().GetPreferences().SetInt("focus", 1);
  // No Step follows, so losing focus has to write the file within this call.
  harness.App().SetFocus(false);
  EXPECT_NE(StoredPreferences(harness).find("focus"), std::string::npos);
  // A second key is used because "focus" is already on disk and would prove nothing about
  // quitting.
  harness.App().GetPreferences().SetInt("quit", 1);
  harness.Quit();
  EXPECT_NE(StoredPreferences(harness).find("quit"), std::string::npos);
}

}  // namespace
