// The window turns the desktop's events into the game's: one pointer in game pixels, focus, pause and quit. These
// run on SDL's offscreen driver, with events pushed as the desktop would send them.
#include "engine/window/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/offscreen_surface.h"
#include "engine/scene/application.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector2;

/// Counts the pauses it is told of.
class PauseProbe : public Engine::Component {
 public:
  int pauses = 0;
  int resumes = 0;

 private:
  void OnPause(bool paused) override { (paused ? pauses : resumes) += 1; }
};

class WindowEvents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process's own context keeps the graphics driver loaded while test windows come and go.
    Engine::OffscreenSurface::MakeProcessContextCurrent();
  }

  WindowEvents() : window(Engine::WindowOptions{.size = {200, 200}, .allowOffscreen = true}) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    Push(event);
  }
  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  }
  static void WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    Push(event);
  }
  /// A frame as the game loop runs it: the window's events, then the step.
  void Frame() {
    window.PumpEvents(harness.App());
    harness.Step();
  }
  Engine::Pointer& pointer() { return harness.App().GetPointer(); }

  Testing::Harness harness;
  Engine::Window window;
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 10) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(WindowEvents, TheMouseIsThePointerInGamePixelsThroughTheLetterbox) {
  // A square window: the 9:16 screen stands in its middle, about 113 pixels wide, from x = 43.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  Frame();
  EXPECT_TRUE(pointer().WentDown());
  ExpectNear(pointer().Position(), {540, 960});
  Mouse(SDL_MOUSEMOTION, 44, 199);  // near the game's bottom left corner
  Frame();
  ExpectNear(pointer().Position(), {0, 0});
  Mouse(SDL_MOUSEMOTION, 156, 0);  // near its top right corner
  Frame();
  ExpectNear(pointer().Position(), {1080, 1920});
  // Released outside the window: still a release, off the screen.
  Mouse(SDL_MOUSEBUTTONUP, 260, -30);
  Frame();
  EXPECT_TRUE(pointer().WentUp());
  EXPECT_FALSE(pointer().IsDown());
  EXPECT_GT(pointer().Position().x, 1080);
  EXPECT_GT(pointer().Position().y, 1920);
}

TEST_F(WindowEvents, APressAndReleaseWithinOneFrameBothCount) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  Mouse(SDL_MOUSEBUTTONUP, 100, 100);
  Frame();
  EXPECT_TRUE(pointer().WentDown());
  EXPECT_TRUE(pointer().WentUp());
  EXPECT_FALSE(pointer().IsDown());
}

TEST_F(WindowEvents, TheFirstTouchDrivesThePointerAndOthersAreIgnored) {
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 8, 0.3f, 0.9f);
  Frame();
  EXPECT_TRUE(pointer().IsDown());
  ExpectNear(pointer().Position(), {540, 960});
  Finger(SDL_FINGERUP, 8, 0.3f, 0.9f);
  Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f);
  Frame();
  EXPECT_TRUE(pointer().IsDown());
  ExpectNear(pointer().Position(), {540, 1440});
  Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
  Frame();
  EXPECT_FALSE(pointer().IsDown());
}

TEST_F(WindowEvents, FocusPauseAndQuitReachTheApplication) {
  auto& probe = harness.Object("probe").AddComponent<PauseProbe>();
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_FALSE(harness.App().Focused());
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Frame();
  EXPECT_TRUE(harness.App().Focused());
  EXPECT_EQ(probe.pauses, 1);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  SDL_Event background{};
  background.type = SDL_APP_DIDENTERBACKGROUND;
  Push(background);
  Frame();
  EXPECT_EQ(probe.resumes, 1);
  EXPECT_EQ(probe.pauses, 2);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  window.PumpEvents(harness.App());
  EXPECT_TRUE(harness.App().QuitRequested());
}

TEST(WindowWithoutDisplay, RefusesToOpenWhereItWouldDrawOffscreen) {
  Engine::OffscreenSurface::MakeProcessContextCurrent();  // SDL runs on its offscreen driver, as with no display
  try {
    Engine::Window window;
    ADD_FAILURE() << "a window opened where no one could see it";
  } catch (const Engine::WindowError& error) {
    EXPECT_NE(std::string(error.what()).find("--headless"), std::string::npos) << error.what();
  }
}

}  // namespace
