#pragma once
// The shell's project with the screens' fixtures over it: each screen is a template of tests/shell/screens/fixtures,
// placed by a small scene of its own ("screens/win") beside a level driver, as a level places it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/graphics/register_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "modules/views/register_types.h"
#include "modules/views/view.h"
#include "tests/shell/shell_fixture.h"

namespace ShellTesting {

class ScreensTest : public ShellTest {
 protected:
  ScreensTest() {
    namespace fs = std::filesystem;
    // Scenes and templates are read when first loaded, so they may join the content now.
    fs::copy(fs::path(__FILE__).parent_path() / "fixtures", content.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Engine::RegisterGraphicsTypes(App().Types());
    Views::RegisterViewsTypes(App().Types());
  }

  /// The object at path in the active scene ("Win/Panel").
  Engine::SceneObject& At(const std::string& path) {
    Engine::SceneObject* object = Active().Find(path);
    if (object == nullptr) throw std::runtime_error("no object " + path + " in " + Active().Name());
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

  /// The centre of an element on the screen, in pixels, as the layout places it now.
  Engine::Vector2 CentreOf(const std::string& path) {
    App().Service<Engine::UiSystem>().UpdateLayout();
    const auto corners = Get<Engine::RectTransform>(path).WorldCorners();
    return (Engine::Vector2(corners[0]) + Engine::Vector2(corners[2])) * 0.5f;
  }
  /// A tap on the middle of an element.
  void TapOn(const std::string& path) {
    const Engine::Vector2 centre = CentreOf(path);
    Tap(centre.x, centre.y);
  }
};

}  // namespace ShellTesting
