// Buttons run what content wires to them on a click, a press and a release over the same button, and the pointer
// is over the UI exactly where an element takes it.
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using Engine::Vector2;
using UiTesting::UiHarness;

/// What a button's wiring calls by name.
class Counter : public Engine::Component {
 public:
  // These names are what a scene file's "action" entries refer to. Add takes the entry's
  // "argument", while Bump takes none.
  static void Describe(Engine::Type<Counter>& type) {
    type.Action("Add", &Counter::Add).Action("Bump", &Counter::Bump);
  }
  void Add(int amount) { total += amount; }
  void Bump() { ++total; }
  int total = 0;
};

/// A button in the middle of the screen: 200 by 100 around (540, 960).
Engine::Button& MakeButton(UiHarness& h, Engine::SceneObject* parent = nullptr) {
  // On the 1080 by 1920 screen this covers x from 440 to 640 and y from 910 to 1010, the bounds
  // that the pointer positions in the tests below are chosen against.
  Engine::SceneObject& object = h.Element("button", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}}, parent);
  // The image is the button's graphic, the one whose tint follows the button's state.
  object.AddComponent<Engine::UiImage>();
  return object.AddComponent<Engine::Button>();
}

TEST(Button, ContentWiresActionsByNameAndAClickRunsThemInOrder) {
  // Declared before the harness, so the folder is removed only after the application reading from
  // it is gone.
  Testing::TempFolder assets;
  std::filesystem::create_directories(assets / "scenes");
  assets.Put("build.json", R"({"scenes": ["menu"]})");
  // Offsets count from the middle of the screen, (540, 960). Play is thus centred on (540, 660),
  // 120 high from y 600 to 720, and Broken on (540, 1260).
  assets.Put("scenes/menu.json", R"({"objects": [
    {"name": "Counter", "components": [{"type": "Counter"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [300, 120]},
        {"type": "Image", "color": [0.2, 0.6, 1]},
        {"type": "Button", "calls": [
          {"target": "Counter", "component": "Counter", "action": "Add", "argument": 2},
          {"target": "Counter", "component": "Counter", "action": "Bump"}]}]},
      {"name": "Broken", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [300, 120]},
        {"type": "Image"},
        {"type": "Button", "calls": [{"target": "Counter", "component": "Scoreboard", "action": "Add"}]}]}]}]})");
  Testing::Harness h({.assets = assets.Path()});
  // Both registrations must come before LoadScene, since the scene file names the UI types and
  // Counter.
  Engine::RegisterUiTypes(h.App().Types());
  h.App().Types().Register<Counter>("Counter");
  h.App().Scenes().LoadScene("menu");
  h.Step(2);
  Engine::Scene* scene = h.App().Scenes().ActiveScene();
  ASSERT_NE(scene, nullptr);
  Counter* counter = scene->Find("Counter")->GetComponent<Counter>();
  auto* button = scene->Find("Canvas/Play")->GetComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] {
    // Add with its argument 2 and then Bump make 3. Any other total here would mean that the
    // listener ran before or between the wired calls.
    EXPECT_EQ(counter->total, 3) << "content's calls run before the code's listeners";
    ++clicks;
  });
  // Press and release are pushed ahead of a single Step, so a click that begins and ends within
  // one frame must count too.
  auto tap = [&](Vector2 at) {
    h.App().GetPointer().Push({Engine::PointerAction::Down, at});
    h.App().GetPointer().Push({Engine::PointerAction::Up, at});
    h.Step();
  };
  tap({540, 660});
  EXPECT_EQ(counter->total, 3);
  EXPECT_EQ(clicks, 1);
  tap({540, 760});  // above the button
  EXPECT_EQ(counter->total, 3);
  // Has to stand before the tap on Broken, which logs errors on purpose.
  h.ExpectNoErrors();

  // Wiring to a component that is not there is an error that names both ends.
  tap({540, 1260});
  EXPECT_TRUE(h.Logged("Canvas/Broken"));
  EXPECT_TRUE(h.Logged("has no Scoreboard"));
  EXPECT_EQ(counter->total, 3);
}

TEST(Button, OnlyAPressAndAReleaseOverTheSameButtonClick) {
  struct Case {
    const char* name;
    Vector2 down;
    Vector2 up;
    bool clicks;
  };
  // The second case moves from (460, 930) to (620, 990), both inside the button, so movement alone
  // does not cancel a click. The last two each have one end at y 1200, well above the top edge at
  // 1010.
  const Case cases[] = {
      {"tap", {540, 960}, {540, 960}, true},
      {"slides within", {460, 930}, {620, 990}, true},
      {"released elsewhere", {540, 960}, {540, 1200}, false},
      {"pressed elsewhere", {540, 1200}, {540, 960}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case keeps a press or a click count from carrying over into the next.
    UiHarness h;
    Engine::Button& button = MakeButton(h);
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    h.App().GetPointer().Push({Engine::PointerAction::Down, c.down});
    // Unlike a quick tap, the press gets a frame of its own, so the pressed state can be seen
    // before the release.
    h.Step();
    // Only the case that begins at (540, 1200) starts off the button; the other three must show it
    // pressed.
    EXPECT_EQ(button.IsPressed(), c.down == Vector2(540, 1200) ? false : true);
    h.App().GetPointer().Push({Engine::PointerAction::Up, c.up});
    h.Step();
    // The pressed state ends with any release, even one that lands elsewhere and gives no click.
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  }
}

TEST(Button, ALockedOrCoveredButtonTakesNoClick) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing and get what
    // they need as arguments.
    void (*lock)(UiHarness&, Engine::Button&);
  };
  const Case cases[] = {
      {"not interactable", [](UiHarness&, Engine::Button& button) { button.interactable = false; }},
      {"group not interactable",
       [](UiHarness&, Engine::Button& button) {
         button.GetSceneObject().AddComponent<Engine::CanvasGroup>().interactable = false;
       }},
      {"disabled", [](UiHarness&, Engine::Button& button) { button.SetEnabled(false); }},
      {"covered by a panel",
       [](UiHarness& h, Engine::Button&) {
         // Anchors from 0 to 1 with no size of its own stretch the panel over the whole canvas. It
         // is added after the button, so it lies in front and takes the pointer first.
         h.Element("panel", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}).AddComponent<Engine::UiImage>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiHarness h;
    Engine::Button& button = MakeButton(h);
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The lock is applied after the listener is added, so a count of zero comes from the lock and
    // not from a missing listener.
    c.lock(h, button);
    h.Tap({540, 960});
    EXPECT_EQ(clicks, 0);
  }
}

TEST(Button, ItsGraphicShowsWhetherItIsPressedOrLocked) {
  UiHarness h;
  Engine::Button& button = MakeButton(h);
  auto& image = *button.GetComponent<Engine::UiImage>();
  // Press and release get separate frames here, because the pressed tint could not be seen if both
  // fell into one.
  h.App().GetPointer().Push({Engine::PointerAction::Down, {540, 960}});
  h.Step();
  EXPECT_EQ(image.Tint(), button.pressedColor);
  h.App().GetPointer().Push({Engine::PointerAction::Up, {540, 960}});
  h.Step();
  EXPECT_EQ(image.Tint(), button.normalColor);
  button.interactable = false;
  // The tint is read only after a frame has run with the new value.
  h.Step();
  EXPECT_EQ(image.Tint(), button.disabledColor);
  const auto list = h.Ui().BuildDrawLists()[0];
  // Looks at a vertex as well, to show that the tint reaches what is drawn and not just the
  // image's own state.
  EXPECT_FLOAT_EQ(list.batches.at(0).vertices.at(0).color.a, button.disabledColor.a);
}

TEST(Button, ThePointerIsOverTheUiOnlyWhereAnElementTakesIt) {
  UiHarness h;
  MakeButton(h);  // around (540, 960)
  Engine::SceneObject& label = h.Element("label", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 400}, {600, 100}});
  label.AddComponent<Engine::Text>().text = "LEVEL 3";
  Engine::SceneObject& passive = h.Element("passive", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, -400}, {600, 100}});
  passive.AddComponent<Engine::UiImage>();
  // With this off, the image is still there but the pointer passes through it, which differs from
  // the locked group below only in how it gets there.
  passive.AddComponent<Engine::CanvasGroup>().blocksRaycasts = false;
  Engine::SceneObject& locked = h.Element("locked", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, -600}, {600, 100}});
  locked.AddComponent<Engine::UiImage>();
  locked.AddComponent<Engine::CanvasGroup>().interactable = false;
  // A world-space canvas whose world coordinates happen to match screen points near (540, 200).
  Engine::SceneObject& world = h.Object("world");
  world.AddComponent<Engine::Canvas>().renderMode = Engine::CanvasMode::WorldSpace;
  world.AddComponent<Engine::RectTransform>().sizeDelta = {400, 400};
  // Taken as screen pixels, this 400 by 400 rectangle would span x 340 to 740 and y 0 to 400. A
  // hit test that mixed up world and screen coordinates would report the UI at (540, 200).
  world.GetTransform().SetPosition({540, 200, 0});
  h.Element("sign", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, &world).AddComponent<Engine::UiImage>();

  struct Case {
    const char* name;
    Vector2 at;
    bool over;
  };
  // Heights are 960 plus each element's offset: the label at 1360, the passive image at 560 and
  // the locked one at 360.
  const Case cases[] = {
      {"button", {600, 990}, true},
      {"plain label", {540, 1360}, false},
      {"group lets it through", {540, 560}, false},
      {"locked group", {540, 360}, false},
      {"world-space canvas", {540, 200}, false},
      {"nothing", {100, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only moves are sent, so being over the UI does not depend on a press.
    h.App().GetPointer().Push({Engine::PointerAction::Move, c.at});
    h.Step();
    EXPECT_EQ(Engine::IsPointerOverUi(h.App()), c.over);
  }
}

}  // namespace
