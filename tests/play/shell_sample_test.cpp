// The shell's sample scene, played through the pointer: every button of it pressed in turn, with what each shows on
// the screen and tells the log: the message banner and status line, the three popups, the round of gesture hints,
// the two-step tutorial that waits for its button, the final score with its stars, the screen effects and, last, a
// level change behind the loading overlay; nothing is logged as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/image_effect.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "modules/views/view.h"
#include "shell/loading/load_with_comments.h"
#include "shell/tutorial/tutorial_controller.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_game.h"

namespace PlayTesting {
namespace {

// Loads the sample scene for the test and wraps the lookups by path that it is written in. Paths
// are resolved in whatever scene is active at the call, so after a level change they no longer
// reach the sample's objects.
class ShellSampleTest : public ::testing::Test {
 protected:
  ShellSampleTest() : harness(Testing::HarnessOptions{.assets = Testing::ShippedAssets(), .seed = 3}) {
    Engine::Application& app = App();
    Testing::ComposeGame(app);
    Testing::StartForSceneByName(app);
    app.Scenes().LoadScene("samples/shell");
    harness.Step(2);
  }

  Engine::Application& App() { return harness.App(); }
  Engine::Scene& Active() { return *App().Scenes().ActiveScene(); }
  // A missing object throws instead of using ASSERT_NE, which gtest allows only in functions
  // returning void; the exception fails the test and names the path.
  Engine::SceneObject& At(const std::string& path) {
    Engine::SceneObject* object = Active().Find(path);
    if (object == nullptr) throw std::runtime_error("no object " + path);
    return *object;
  }
  template <typename T>
  T& Get(const std::string& path) {
    T* component = At(path).GetComponent<T>();
    if (component == nullptr) throw std::runtime_error("no such component on " + path);
    return *component;
  }
  const std::string& TextAt(const std::string& path) { return Get<Engine::Text>(path).text; }
  Views::View& ViewAt(const std::string& path) { return Get<Views::View>(path); }
  // The test compares this pointer with the hint image's own, so it relies on one path giving one
  // texture object.
  Engine::Texture* Sprite(const char* path) { return App().GetAssets().Load<Engine::Texture>(path).Get(); }

  /// A press and a release on the middle of an element, as laid out now.
  void Press(const std::string& path) {
    // The corners come from the last layout, so it is brought up to date before the point to press
    // is worked out.
    App().Service<Engine::UiSystem>().UpdateLayout();
    const auto corners = Get<Engine::RectTransform>(path).WorldCorners();
    // Corners 0 and 2 are taken as opposite ones, so half their sum is the middle: (100, 200) and
    // (300, 260) give (200, 230).
    const Engine::Vector2 centre = (Engine::Vector2(corners[0]) + Engine::Vector2(corners[2])) * 0.5f;
    App().GetPointer().Push({Engine::PointerAction::Down, centre});
    // Down and Up go to separate frames, so each press also moves game time on by two frames.
    harness.Step();
    App().GetPointer().Push({Engine::PointerAction::Up, centre});
    harness.Step();
  }

  Testing::Harness harness;
};

// One long run: each part starts from what the part before left on the screen. The level change
// has to stay last, since hint and tutorial are references into the sample scene.
TEST_F(ShellSampleTest, EveryButtonShowsItsScreenAndTellsTheLog) {
  ASSERT_EQ(Active().Name(), "samples/shell");

  Press("Canvas/Buttons/Message");
  EXPECT_TRUE(harness.Logged("ShellSample: message \"NICE DROP!\""));
  EXPECT_FALSE(ViewAt("Canvas/Banner").IsHidden());
  EXPECT_EQ(TextAt("Canvas/Banner/Message"), "NICE DROP!");
  EXPECT_EQ(TextAt("Canvas/Status/Text"), "NICE DROP!");
  // The banner is due to go two seconds after the message; the extra half second leaves room for
  // it to finish hiding.
  harness.StepSeconds(2.5f);
  EXPECT_TRUE(ViewAt("Canvas/Banner").IsHidden()) << "two seconds after the message";

  const char* popups[] = {"+10", "POW!", "+25"};
  const char* animations[] = {"MoveUpAndFade", "ScalePop", "ScaleUpDownAndFade"};
  // Press i is expected to fill the popup object numbered i, so the second press puts "POW!" in
  // Popup 1 and logs (ScalePop).
  for (int i = 0; i < 3; ++i) {
    Press("Canvas/Buttons/Popup");
    EXPECT_EQ(TextAt("Canvas/Popups/Popup " + std::to_string(i)), popups[i]);
    EXPECT_TRUE(harness.Logged(std::string("(") + animations[i] + ")"));
  }

  struct Hint {
    const char* name;
    const char* sprite;  // nullptr: none
    bool shown;
  };
  auto& hint = Get<Engine::UiImage>("Canvas/Hint");
  EXPECT_FALSE(hint.Enabled()) << "no hint before the first press";
  // The one button steps through the hints in this order, so the rows can't be reordered on their
  // own. SwipeUp and None have no sprite and must leave the image disabled.
  for (const Hint& h :
       {Hint{"Tap", "samples/shell/hint_tap", true}, Hint{"SwipeUp", nullptr, false},
        Hint{"Drag", "samples/shell/hint_drag", true}, Hint{"Cursor", "samples/shell/hint_cursor", true},
        Hint{"SwipeLeft", "samples/shell/hint_swipe", true}, Hint{"None", nullptr, false}}) {
    Press("Canvas/Buttons/Hint");
    harness.StepSeconds(0.6f);
    EXPECT_TRUE(harness.Logged(std::string("ShellSample: hint ") + h.name));
    // A hint without a sprite must clear the image: after Tap, SwipeUp may not leave hint_tap in
    // place.
    EXPECT_EQ(hint.sprite.Get(), h.sprite != nullptr ? Sprite(h.sprite) : nullptr) << h.name;
    EXPECT_EQ(hint.Enabled(), h.shown) << h.name;
  }

  auto& tutorial = Get<Ostwick::Tutorial::TutorialController>("Tutorial");
  EXPECT_TRUE(ViewAt("Tutorial/Panel").IsHidden()) << "the first step waits for its button";
  Press("Canvas/Buttons/Tutorial");
  EXPECT_TRUE(tutorial.IsTyping());
  // Ok does two things. While the comment types it only completes the text, and the step index
  // stays 0; the next press finishes the step.
  Press("Tutorial/Panel/Ok");
  EXPECT_FALSE(tutorial.IsTyping()) << "the press finished the typing";
  EXPECT_EQ(tutorial.StepIndex(), 0);
  Press("Tutorial/Panel/Ok");
  EXPECT_TRUE(harness.Logged("ShellSample: tutorial step 1 of 2 done"));
  EXPECT_TRUE(TextAt("Tutorial/Panel/Comment").starts_with("A tap while a comment types"));
  // The second comment gets time to type itself out, because a press during the typing would only
  // complete the text and step 2 would not be done after this single Ok.
  harness.StepSeconds(1.2f);
  Press("Tutorial/Panel/Ok");
  EXPECT_TRUE(harness.Logged("ShellSample: tutorial step 2 of 2 done"));
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(ViewAt("Tutorial/Panel").IsHidden());

  Press("Canvas/Buttons/Score");
  EXPECT_TRUE(harness.Logged("ShellSample: final score of 120 with 7 entities"));
  harness.StepSeconds(5);
  EXPECT_TRUE(ViewAt("Score/Panel").IsVisible());
  EXPECT_EQ(TextAt("Score/Panel/Card/Score"), "120");
  EXPECT_EQ(TextAt("Score/Panel/Card/Entities/Value"), "x7");
  EXPECT_TRUE(harness.Logged("ShellSample: the score is in; 3 stars"));
  for (int star = 1; star <= 3; ++star) {
    // Compared exactly, so a star whose fill stops just short of 1 fails.
    EXPECT_EQ(Get<Engine::UiImage>("Score/Panel/Stars/Star " + std::to_string(star) + "/Fill").fillAmount, 1) << star;
  }
  Press("Score/Panel/Close");
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(ViewAt("Score/Panel").IsHidden());

  // The screen effects' buttons, when the sample has them: each switches one effect of the camera.
  if (Engine::SceneObject* bar = Active().Find("Effect Buttons/Bar")) {
    // Effect i is paired with button i below, so the order of the effects under the camera must
    // match the order of the bar's children.
    std::vector<Engine::ImageEffect*> effects = At("Main Camera").GetComponentsInChildren<Engine::ImageEffect>(true);
    ASSERT_EQ(effects.size(), bar->Children().size());
    for (std::size_t i = 0; i < effects.size(); ++i) {
      // Only the change is checked, so an effect may start on or off; the second press puts it
      // back before the next button is tried.
      const bool before = effects[i]->Enabled();
      Press("Effect Buttons/Bar/" + bar->Children()[i]->Name());
      EXPECT_NE(effects[i]->Enabled(), before) << bar->Children()[i]->Name();
      Press("Effect Buttons/Bar/" + bar->Children()[i]->Name());
      EXPECT_EQ(effects[i]->Enabled(), before) << bar->Children()[i]->Name();
    }
  }

  Press("Canvas/Buttons/Loading");
  Ostwick::LoadingTransition::LoadWithComments* overlay = nullptr;
  // The overlay is looked for in the persistent scene, which is why the pointer can still be used
  // after the sample scene has been replaced.
  for (Engine::SceneObject* root : App().PersistentScene().RootObjects()) {
    if (auto* found = root->GetComponentInChildren<Ostwick::LoadingTransition::LoadWithComments>()) overlay = found;
  }
  ASSERT_NE(overlay, nullptr) << "the overlay is kept across the load";
  // Only the two frames of the press have passed, so the view may still be on its way in.
  EXPECT_TRUE(overlay->view->IsVisible() || overlay->view->IsShowing());
  harness.StepSeconds(1);
  EXPECT_EQ(Active().Name(), "samples/shell") << "held back for two seconds";
  EXPECT_FALSE(overlay->commentsText->text.empty());
  // With the second already stepped this makes 2.5 s, past the two seconds for which the load is
  // held back.
  harness.StepSeconds(1.5f);
  EXPECT_EQ(Active().Name(), "1");
  EXPECT_TRUE(overlay->view->IsHidden());
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace PlayTesting
