// The message banner shows each message in its colour and hides two seconds after the first of a burst; the status
// line plays its show again for every message; popups take the slots of their ring in turn, each animation ending
// where it should on the slot it began on; the gesture hint shows the sprite of each gesture, and a swipe up rises
// and ends without one; one call gives every active text a typeface.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fonts.h"
#include "engine/ui/ui_image.h"
#include "shell/messages/game_gesture_ui.h"
#include "shell/messages/game_message_ui.h"
#include "shell/messages/game_popup_ui.h"
#include "shell/messages/global_ui.h"
#include "tests/shell/messages/messages_fixture.h"

namespace ShellTesting {
namespace {

using Ostwick::GestureType;
using Ostwick::PopupAnimation;

// Fires signals on the bus and checks what the listening components do to the texts, images and
// views of one screens scene. The constructor loads that scene, so every test starts with an
// untouched banner, status line, popup ring and hint. A test reads the state right after a signal,
// then steps time and reads it again, so the step lengths decide which phase of an animation is
// seen. Popup signals carry world points, gesture signals screen points.
class MessagesTest : public PartsTest {
 protected:
  MessagesTest() : PartsTest(std::filesystem::path(__FILE__).parent_path() / "fixtures") { Load("messages/screens"); }

  // Popup texts stand in screen space, so an expected place goes through the main camera before it
  // is compared.
  Engine::Vector3 ScreenPoint(const Engine::Vector3& world) {
    return Engine::Camera::Main(App())->WorldToScreenPoint(world);
  }
  Engine::Text& Popup(int slot) { return Get<Engine::Text>("Canvas/Popups/P" + std::to_string(slot)); }
  float Alpha(int slot) { return Get<Engine::CanvasGroup>("Canvas/Popups/P" + std::to_string(slot)).alpha; }
  float Scale(int slot) { return Popup(slot).GetTransform().LocalScale().x; }
  Engine::Vector3 Place(int slot) { return Popup(slot).GetTransform().Position(); }
  void Pop(const Engine::Vector3& world, const char* message, PopupAnimation animation) {
    Bus().Fire(Ostwick::GamePopupSignal{world, message, Engine::Color::White, animation});
  }
  Engine::UiImage& Hint() { return Get<Engine::UiImage>("Canvas/Hint"); }
  void Gesture(GestureType type, Engine::Vector3 at) { Bus().Fire(Ostwick::GameGestureSignal{type, at}); }
  // The hint's sprite is compared by address, which relies on the assets giving the same texture
  // for the same name.
  Engine::Texture* Sprite(const char* name) { return App().GetAssets().Load<Engine::Texture>(name).Get(); }
};

// Positions are in screen units, so half a unit is close enough. Depth is left out, since only the
// place on the screen matters.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.5f);
  EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

TEST_F(MessagesTest, TheBannerShowsEachMessageInItsColourAndHidesTwoSecondsAfterTheFirst) {
  Views::View& banner = ViewAt("Canvas/Banner");
  const Engine::Color red{1, 0, 0, 1};
  Bus().Fire(Ostwick::GameMessageSignal{"Watch out!", red});
  EXPECT_EQ(TextAt("Canvas/Banner/Text"), "Watch out!");
  EXPECT_EQ(Get<Engine::Text>("Canvas/Banner/Text").color, red);
  EXPECT_TRUE(banner.IsShowing());
  EXPECT_FALSE(banner.autoHide) << "the banner, not the view, decides when it goes";

  // The second message comes 1 s after the first. The next two steps reach 1.9 s and 2.05 s, on
  // either side of the two-second limit; had the second message restarted the wait, the banner
  // would stay until 3 s.
  harness.StepSeconds(1);
  Bus().Fire(Ostwick::GameMessageSignal{"Again", Engine::Color::White});
  harness.StepSeconds(0.9f);
  EXPECT_TRUE(banner.IsVisible());
  harness.StepSeconds(0.15f);
  EXPECT_TRUE(banner.IsHiding() || banner.IsHidden()) << "two seconds after the first message";
  // The view's own automatic hiding is switched off only while the banner is up, and is given back
  // once the hide begins.
  EXPECT_TRUE(banner.autoHide);
  harness.StepSeconds(1.2f);
  EXPECT_TRUE(banner.IsHidden());

  // By name, the banner plays its show again with the text it has.
  ASSERT_TRUE(Get<Ostwick::GameMessageUI>("Canvas/Banner").CallAction("ShowMessage"));
  EXPECT_TRUE(banner.IsShowing());
  EXPECT_EQ(TextAt("Canvas/Banner/Text"), "Again");
}

TEST_F(MessagesTest, TheStatusLinePlaysItsShowAgainForTheSameMessage) {
  Views::View& status = ViewAt("Canvas/Status");
  Bus().Fire(Ostwick::GameMessageSignal{"3", Engine::Color::White});
  // Lets the first show finish, so that a progress below 0.1 after the next signal can only come
  // from a show begun anew.
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(status.IsVisible());
  Bus().Fire(Ostwick::GameMessageSignal{"3", Engine::Color{1, 0, 0, 1}});
  EXPECT_TRUE(status.IsShowing());
  EXPECT_LT(status.VisibilityProgress(), 0.1f);
  EXPECT_EQ(TextAt("Canvas/Status/Text"), "3");
  EXPECT_EQ(Get<Engine::Text>("Canvas/Status/Text").color, (Engine::Color{0, 1, 0, 1})) << "its colour stays";
}

TEST_F(MessagesTest, PopupsTakeTheSlotsInTurnAndEachAnimationEndsWhereItShould) {
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Alpha(slot), 0) << "every slot starts unseen";
  const Engine::Vector3 a(1, 2, 0);
  const Engine::Vector3 b(-2, 0, 0);
  const Engine::Vector3 c(0, -3, 0);
  // The start of an animation is applied as the signal is fired: the checks before the first step
  // already see scale 0, alpha 1 and the place on the screen.
  Pop(a, "pop", PopupAnimation::ScalePop);
  EXPECT_EQ(Scale(0), 0);
  EXPECT_EQ(Alpha(0), 1);
  ExpectNear(Place(0), ScreenPoint(a));
  Pop(b, "+5", PopupAnimation::MoveUpAndFade);
  Pop(c, "up", PopupAnimation::ScaleUpDownAndFade);
  // This animation starts 150 above the projected point, unlike the scale pop, which stands right
  // on it.
  ExpectNear(Place(2), ScreenPoint(c) + Engine::Vector3(0, 150, 0));
  EXPECT_EQ(Scale(2), 0);
  // Three popups have filled slots 0 to 2, so the ring of three wraps to 0.
  EXPECT_EQ(Get<Ostwick::GamePopupUI>("Canvas/Popups").NextSlot(), 0);

  harness.StepSeconds(0.5f);
  EXPECT_GT(Scale(0), 0.9f) << "grown in half the time";
  EXPECT_EQ(Alpha(1), 1) << "the fade waits for half the time";
  // Now 1.1 s after the signals, all three animations are over. Each leaves its slot in another
  // state: the pop at scale 0, the rise 300 higher, the last at full scale but faded out. The next
  // user of a slot has to undo these.
  harness.StepSeconds(0.6f);
  EXPECT_EQ(Scale(0), 0) << "the same text shrank, though other popups came between";
  EXPECT_EQ(Alpha(0), 0);
  ExpectNear(Place(0), ScreenPoint(a));
  ExpectNear(Place(1), ScreenPoint(b) + Engine::Vector3(0, 300, 0));
  EXPECT_EQ(Alpha(1), 0);
  EXPECT_EQ(Scale(2), 1);
  EXPECT_EQ(Alpha(2), 0);
  EXPECT_EQ(Popup(1).text, "+5");

  // The fourth popup reuses the first slot, and moves up at full size though a pop shrank that slot.
  Pop(b, "four", PopupAnimation::MoveUpAndFade);
  EXPECT_EQ(Popup(0).text, "four");
  EXPECT_EQ(Scale(0), 1);
  EXPECT_EQ(Alpha(0), 1);
  EXPECT_EQ(Get<Ostwick::GamePopupUI>("Canvas/Popups").NextSlot(), 1);

  Get<Ostwick::GamePopupUI>("Canvas/Popups").ShowPopupDebug(Engine::Vector3(9, 9, 9));
  EXPECT_EQ(Popup(1).text, "Debug");
  EXPECT_EQ(Popup(1).color, Engine::Color::Black);
  ExpectNear(Place(1), ScreenPoint(Engine::Vector3(0)));  // over the origin, whatever offset was asked
  harness.ExpectNoErrors();
}

TEST_F(MessagesTest, TheHintShowsEachGesturesSpriteWhereAsked) {
  struct Case {
    GestureType type;
    const char* sprite;  // nullptr: none
    bool enabled;
  };
  // All cases share one hint image, so each has to replace what the one before left. None comes
  // last to show that the coin of the swipe before it is cleared and the image switched off.
  for (const Case& c :
       {Case{GestureType::Cursor, "sprites/round", true}, Case{GestureType::Tap, "sprites/finger", true},
        Case{GestureType::Drag, "sprites/star", true}, Case{GestureType::SwipeLeft, "sprites/coin", true},
        Case{GestureType::SwipeDown, "sprites/coin", true}, Case{GestureType::None, nullptr, false}}) {
    const Engine::Vector3 at(300, 700, 0);
    Gesture(c.type, at);
    // Long enough for a swipe up to finish and drop its sprite, so this also shows that the other
    // gestures keep theirs and stay in place.
    harness.StepSeconds(0.6f);
    EXPECT_EQ(Hint().sprite.Get(), c.sprite != nullptr ? Sprite(c.sprite) : nullptr) << static_cast<int>(c.type);
    EXPECT_EQ(Hint().Enabled(), c.enabled) << static_cast<int>(c.type);
    ExpectNear(Hint().GetTransform().Position(), at);
  }
}

TEST_F(MessagesTest, ASwipeUpRisesAndEndsWithoutASpriteAndTheNextHintHasOneAgain) {
  EXPECT_FALSE(Hint().Enabled()) << "no hint at first";
  Gesture(GestureType::SwipeUp, {500, 600, 0});
  EXPECT_EQ(Hint().sprite.Get(), Sprite("sprites/coin"));
  // The rise is 200 units, from 600 to 800. At its end only the sprite is taken away; the image
  // stays enabled, unlike after None, which disables it.
  harness.StepSeconds(0.6f);
  ExpectNear(Hint().GetTransform().Position(), {500, 800, 0});
  EXPECT_FALSE(Hint().sprite);
  EXPECT_TRUE(Hint().Enabled());

  Gesture(GestureType::Tap, {100, 100, 0});
  EXPECT_EQ(Hint().sprite.Get(), Sprite("sprites/finger"));

  // A hint that comes while a swipe still rises stays where it was put, with its sprite.
  Gesture(GestureType::SwipeUp, {500, 600, 0});
  // The swipe is cut off in mid-rise. The 0.6 s stepped after the drag hint go past the moment
  // when the swipe would have ended, so an animation left running would have moved the hint or
  // removed the star by then.
  harness.StepSeconds(0.2f);
  Gesture(GestureType::Drag, {200, 300, 0});
  harness.StepSeconds(0.6f);
  EXPECT_EQ(Hint().sprite.Get(), Sprite("sprites/star"));
  ExpectNear(Hint().GetTransform().Position(), {200, 300, 0});
}

TEST_F(MessagesTest, SetFontGivesEveryActiveTextTheTypeface) {
  Engine::Font* font = App().Service<Engine::Fonts>().Default();
  ASSERT_NE(font, nullptr);
  Get<Ostwick::GlobalUI>("Canvas").SetFont(*font);
  EXPECT_EQ(Get<Engine::Text>("Canvas/Banner/Text").font.Get(), font);
  // This popup slot is invisible, with alpha 0, but active; being active is what counts, not being
  // seen.
  EXPECT_EQ(Popup(2).font.Get(), font);
  EXPECT_FALSE(Get<Engine::Text>("Canvas/Hidden").font) << "an inactive text is left as it is";
}

}  // namespace
}  // namespace ShellTesting
