// The loading transition loads a level by build index behind one overlay kept across loads, which shows the progress
// and goes once the new scene is in, also when the loader's own scene was the one replaced; a level past the last
// is a random one, an empty request the test scene, and anything that is not a number loads nothing. Held back, the
// new scene waits its time and the bar is half time, half load. The comments' overlay types dots from one to four
// with a blank between comments. A level's loading view goes when the level starts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/loading/load_with_comments.h"
#include "shell/loading/scene_loader.h"
#include "tests/shell/messages/messages_fixture.h"

namespace ShellTesting {
namespace {

using Ostwick::LoadingTransition::LoadWithComments;
using Ostwick::LoadingTransition::SceneLoader;

// Drives a SceneLoader placed in a small fixture scene and checks which scene becomes active, what
// the overlay shows and how long it lives. A finished load replaces the scene the loader stands
// in, so a test takes what it needs from Loader() straight after LoadScene, keeps the overlay in a
// Ref and only then steps frames. For the same reason the fixture scene is loaded again before a
// further request, unless the loader was kept across loads.
class LoadingTransitionTest : public PartsTest {
 protected:
  LoadingTransitionTest() : PartsTest(std::filesystem::path(__FILE__).parent_path() / "fixtures") {}

  SceneLoader& Loader() { return Get<SceneLoader>("Loader"); }
  // Returns the root object rather than the overlay component, so callers compare it with the
  // overlay's parent. Null means no persistent root holds an overlay, which is how a refused
  // request is shown to leave nothing behind.
  Engine::SceneObject* PersistentOverlay() {
    for (Engine::SceneObject* root : App().PersistentScene().RootObjects()) {
      if (root->GetComponentInChildren<LoadWithComments>(true) != nullptr) return root;
    }
    return nullptr;
  }
  float Bar(LoadWithComments& overlay) { return overlay.progressSlider->fillAmount; }
};

TEST_F(LoadingTransitionTest, ALevelLoadsBehindTheOverlayWhichGoesOnceTheNewSceneIsIn) {
  Load("loading/loader");
  Loader().LoadScene("3");
  // Taken before any frame runs: once the level is in, the loader that could hand out the overlay
  // is gone. The Ref turns false if the overlay is destroyed, which the later ASSERT relies on.
  Engine::Ref<LoadWithComments> overlay(Loader().Overlay().As<LoadWithComments>());
  ASSERT_TRUE(overlay);
  EXPECT_EQ(PersistentOverlay(), overlay->GetSceneObject().Parent()) << "kept across loads";
  EXPECT_TRUE(overlay->view->IsShowing());
  EXPECT_EQ(Bar(*overlay), 0);
  harness.Step(3);
  EXPECT_EQ(Active().Name(), "3");
  // The level is already in here; the extra time lets the hide animation finish, so the view is
  // hidden and not merely hiding.
  harness.StepSeconds(0.3f);
  ASSERT_TRUE(overlay) << "the overlay outlived the loader's scene";
  EXPECT_TRUE(overlay->view->IsHidden()) << "hidden though the loader that asked has gone";
  EXPECT_FALSE(overlay->IsShown());
  EXPECT_EQ(Bar(*overlay), 1);
  harness.ExpectNoErrors();
}

TEST_F(LoadingTransitionTest, ALevelPastTheLastIsARandomOneAndAnEmptyRequestTheTestScene) {
  std::set<std::string> loaded;
  // The choice is random, so a single load proves little. Twelve results are gathered in a set
  // that must hold all three levels and nothing else.
  for (int i = 0; i < 12; ++i) {
    Load("loading/loader");
    Loader().LoadScene("7");
    harness.Step(3);
    loaded.insert(Active().Name());
  }
  EXPECT_EQ(loaded, (std::set<std::string>{"1", "2", "3"})) << "build indices 1 to 3, never the boot scene";

  Load("loading/loader");
  Loader().LoadScene("");
  harness.Step(3);
  EXPECT_EQ(Active().Name(), "2");

  Load("loading/loader");
  // With one level allowed, a request for "2" would count as past the last and be swapped for a
  // random level. Scene 2 still comes in, so that limit does not touch the test scene.
  Loader().maxLevels = 1;
  Loader().LoadScene("");
  harness.Step(3);
  EXPECT_EQ(Active().Name(), "2") << "the test scene stands even past the last level";
  harness.ExpectNoErrors();
}

TEST_F(LoadingTransitionTest, ARequestThatIsNotALevelNumberLoadsNothing) {
  // A lenient parse such as std::stoi would take 2 from "2b" and " 2", and 1 from "1.5", so these
  // requests show that the whole text has to be a number.
  for (const char* request : {"abc", "2b", " 2", "1.5"}) {
    Load("loading/loader");
    Loader().LoadScene(request);
    harness.Step(3);
    EXPECT_EQ(Active().Name(), "loading/loader") << request;
    EXPECT_TRUE(harness.Logged(std::string("\"") + request + "\" is not a level number")) << request;
    EXPECT_FALSE(Loader().Overlay()) << request;
  }
  // The test scene's name has to be a level number as well: "start" is none, so the active scene
  // stays and no overlay is made.
  Loader().testScene = "start";
  Loader().LoadScene("");
  harness.Step(3);
  EXPECT_EQ(Active().Name(), "loading/loader");
  EXPECT_EQ(PersistentOverlay(), nullptr);
}

TEST_F(LoadingTransitionTest, ALoaderThatOutlivesItsLoadsReusesItsOverlay) {
  Load("loading/loader");
  Engine::Ref<SceneLoader> loader(Get<SceneLoader>("Loader"));
  // The loader now survives the level loads, so the second request comes from the same component,
  // which still holds its first overlay.
  App().KeepAcrossLoads(At("Loader"));
  loader->LoadScene("1");
  Engine::Ref<Ostwick::LoadingTransition::LoadTransitionUIBase> first = loader->Overlay();
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(first->view->IsHidden());
  loader->LoadScene("2");
  EXPECT_EQ(loader->Overlay().Get(), first.Get());
  EXPECT_TRUE(first->view->IsShowing());
  harness.StepSeconds(0.5f);
  EXPECT_EQ(Active().Name(), "2");
  EXPECT_TRUE(first->view->IsHidden());
}

TEST_F(LoadingTransitionTest, AHeldSceneWaitsItsTimeWithTheBarHalfTimeHalfLoad) {
  Load("loading/loader");
  Loader().manualActivation = true;
  Loader().activateAfter = 2;
  Loader().LoadScene("1");
  Engine::Ref<LoadWithComments> overlay(Loader().Overlay().As<LoadWithComments>());
  // One of two seconds gives a time share of 0.5 and the finished load a share of 1, so the bar
  // stands at (0.5 + 1) / 2 = 0.75.
  harness.StepSeconds(1);
  EXPECT_EQ(Active().Name(), "loading/loader");
  EXPECT_NEAR(Bar(*overlay), (0.5f + 1) * 0.5f, 0.03f) << "half the time held and all the load";
  // The steps bracket the two-second wait: 1.9 s in, the old scene is still active; 2.1 s in, the
  // level is.
  harness.StepSeconds(0.9f);
  EXPECT_EQ(Active().Name(), "loading/loader") << "not before two seconds";
  harness.StepSeconds(0.2f);
  EXPECT_EQ(Active().Name(), "1");
  harness.StepSeconds(0.3f);
  EXPECT_TRUE(overlay->view->IsHidden());
  EXPECT_NEAR(Bar(*overlay), 1, 0.03f);
}

TEST_F(LoadingTransitionTest, ASingleCommentShowsWithOneToFourDotsThenABlankThenAgain) {
  Load("loading/loader");
  Loader().manualActivation = true;
  // The hold keeps the overlay up for the whole timetable, whose last check comes at 2.4 s.
  Loader().activateAfter = 10;
  Loader().LoadScene("1");
  Engine::Ref<LoadWithComments> overlay(Loader().Overlay().As<LoadWithComments>());
  const Engine::Text& text = *overlay->commentsText;
  EXPECT_EQ(text.text, "Loading.");
  struct Moment {
    float at;  // seconds after the show
    const char* text;
  };
  float now = 0;
  // The text repeats about every 1.5 s: 2.4 s shows the same three dots as 0.9 s, with the blank
  // seen at 1.2 s and 1.45 s between them.
  for (const Moment& m : {Moment{0.2f, "Loading."}, Moment{0.5f, "Loading.."}, Moment{0.9f, "Loading..."},
                          Moment{1.2f, ""}, Moment{1.45f, ""}, Moment{1.6f, "Loading."}, Moment{2.4f, "Loading..."}}) {
    // The moments count from the show while StepSeconds takes a length, so only the difference is
    // stepped: 0.5 - 0.2 = 0.3 s for the second one.
    harness.StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(text.text, m.text) << m.at;
  }
  harness.ExpectNoErrors();
}

TEST_F(LoadingTransitionTest, TheLevelsLoadingViewGoesAtLevelStartWhenShownOrComingIn) {
  Load("loading/level");
  EXPECT_TRUE(ViewAt("Canvas/Asked").IsVisible()) << "shown at once when the scene was made";
  // Shown right before the tap, so the level starts while this view is still coming in; it has to
  // turn round and hide like the one fully shown.
  ViewAt("Canvas/Coming").Show();
  TapPlayfield();
  EXPECT_TRUE(ViewAt("Canvas/Asked").IsHiding());
  EXPECT_TRUE(ViewAt("Canvas/Coming").IsHiding());
  EXPECT_TRUE(ViewAt("Canvas/Hidden").IsHidden());
  harness.StepSeconds(0.4f);
  EXPECT_TRUE(ViewAt("Canvas/Asked").IsHidden());
  EXPECT_TRUE(ViewAt("Canvas/Coming").IsHidden());
}

}  // namespace
}  // namespace ShellTesting
