#pragma once
/// Panel: the debug options panel. Opened, it covers the screen and lists the entries of every registered option
/// class, grouped by category, an operation as a button and a value as a line of text; its close button hides it.
/// It draws on the canvas of its own object, which a high sorting order keeps above the game's screens.
#include <functional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "modules/debug_panel/option_list.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace DebugPanel {

class Panel final : public Engine::Component {
 public:
  static void Describe(Engine::Type<Panel>& type);

  std::string title = "DEBUG OPTIONS";
  /// Drawn nine-sliced behind the card, the rows and the buttons; plain rectangles without one.
  Engine::Ref<Engine::Texture> sprite;
  /// The sprite's pixels on each side that do not stretch: left, bottom, right, top.
  Engine::Vector4 border{0, 0, 0, 0};
  Engine::Color shadeColor{0.04f, 0.04f, 0.09f, 0.8f};
  Engine::Color cardColor{0.08f, 0.09f, 0.16f, 0.96f};
  Engine::Color headerColor{1.0f, 0.55f, 0.16f, 1};
  Engine::Color buttonColor{0.24f, 0.74f, 0.38f, 1};
  Engine::Color valueColor{0.16f, 0.17f, 0.27f, 1};
  Engine::Color closeColor{0.85f, 0.27f, 0.3f, 1};
  Engine::Color textColor{1, 1, 1, 1};
  Engine::Color outlineColor{0.1f, 0.09f, 0.16f, 1};

  /// Lists the entries as they are now; does nothing while open.
  void Open();
  /// Hides the panel at the end of the frame.
  void Close();
  bool IsOpen() const;

 private:
  void OnDisable() override { Close(); }
  Engine::SceneObject& Box(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 position,
                           Engine::Vector2 size);
  void Fill(Engine::SceneObject& object, const Engine::Color& color, bool raycast) const;
  Engine::Text& Label(Engine::SceneObject& parent, const std::string& text, float fontSize, const Engine::Color& color,
                      bool left, float inset);
  void AddButton(Engine::SceneObject& parent, const std::string& caption, Engine::Vector2 position,
                 Engine::Vector2 size, const Engine::Color& color, std::function<void()> onClick);

  OptionList _shown;  // what the open panel's buttons call
  Engine::Ref<Engine::SceneObject> _screen;
};

}  // namespace DebugPanel
