/*
 * Builds the options panel out of UI objects on each opening and destroys them on closing. Open
 * collects the entries into _shown, groups them, sizes the card and then walks down it, placing
 * headers, buttons and value lines at a running y. Box makes a placed object, Fill gives it a
 * background, Label adds a text child, and AddButton joins the three with a click handler. The
 * groups point into _shown, so it must not change while they are in use.
 */
#include "modules/debug_panel/debug_panel.h"

#include <algorithm>

#include "engine/graphics/color_field.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "modules/debug_panel/option_registry.h"

namespace DebugPanel {

namespace {
// Canvas units of the 1080x1920 reference screen.
constexpr float cardWidth = 940;
// 80 less than the card, which leaves 40 free on either side of a row.
constexpr float rowWidth = 860;
constexpr float rowHeight = 112;
constexpr float headerHeight = 84;
constexpr float gap = 14;
constexpr float titleHeight = 150;
constexpr float closeHeight = 150;
constexpr float margin = 40;
}  // namespace

void Panel::Describe(Engine::Type<Panel>& type) {
  type.Field("title", &Panel::title)
      .Field("sprite", &Panel::sprite)
      .Field("border", &Panel::border)
      .Field("shadeColor", &Panel::shadeColor)
      .Field("cardColor", &Panel::cardColor)
      .Field("headerColor", &Panel::headerColor)
      .Field("buttonColor", &Panel::buttonColor)
      .Field("valueColor", &Panel::valueColor)
      .Field("closeColor", &Panel::closeColor)
      .Field("textColor", &Panel::textColor)
      .Field("outlineColor", &Panel::outlineColor)
      .Action("Open", &Panel::Open)
      .Action("Close", &Panel::Close);
}

bool Panel::IsOpen() const { return _screen.Get() != nullptr; }

void Panel::Close() {
  if (Engine::SceneObject* screen = _screen.Get()) App().Destroy(*screen);
  // Cleared at once, though the objects last until the frame ends, so IsOpen is false straight
  // away and an Open in the same frame builds a new screen.
  _screen = nullptr;
}

void Panel::Open() {
  if (IsOpen()) return;
  _shown = App().Service<OptionRegistry>().Collect();
  const std::vector<OptionGroup> groups = _shown.Grouped();

  float listHeight = 0;
  for (const OptionGroup& group : groups) {
    // A header takes 84 + 14 and each entry 112 + 14, so a group of three entries adds 98 + 378 =
    // 476.
    listHeight += headerHeight + gap + static_cast<float>(group.options.size()) * (rowHeight + gap);
  }
  // One group of three entries gives 150 + 476 + 150 + 40 = 816. The cap of 1840 leaves 40 above
  // and below on the 1920 high reference screen.
  const float cardHeight = std::min(1840.0f, titleHeight + listHeight + closeHeight + margin);

  Engine::SceneObject& screen = Box(GetSceneObject(), "Options", {0, 0}, {0, 0});
  auto* screenRect = screen.GetComponent<Engine::RectTransform>();
  // With the anchors at opposite corners, sizeDelta is added to the parent's size, so 0 makes the
  // screen fill the canvas whatever its proportions.
  screenRect->anchorMin = {0, 0};
  screenRect->anchorMax = {1, 1};
  screenRect->sizeDelta = {0, 0};
  // Takes every press while open, so nothing under the panel reacts to it.
  Fill(screen, shadeColor, true);
  _screen = screen;

  Engine::SceneObject& card = Box(screen, "Card", {0, 0}, {cardWidth, cardHeight});
  Fill(card, cardColor, false);
  // Heights on the card count upwards from its centre, so a card 816 high has its top edge at 408.
  const float top = cardHeight / 2;
  Engine::SceneObject& heading = Box(card, "Title", {0, top - titleHeight / 2}, {rowWidth, titleHeight});
  Label(heading, title, 72, headerColor, false, 0);

  // From here y is the top edge of the next header or row, whose centre lies half its height
  // lower: on the 816 card y starts at 408 - 150 = 258 and the first header is centred at 258 - 42
  // = 216.
  float y = top - titleHeight;
  for (const OptionGroup& group : groups) {
    Engine::SceneObject& header =
        Box(card, "Category " + group.category, {0, y - headerHeight / 2}, {rowWidth, headerHeight});
    Label(header, group.category, 50, headerColor, true, 8);
    y -= headerHeight + gap;
    for (const Option* option : group.options) {
      const Engine::Vector2 position{0, y - rowHeight / 2};
      // Whether invoke is set decides the kind of row; an entry without it is shown as a value.
      if (option->invoke) {
        AddButton(card, option->name, position, {rowWidth, rowHeight}, buttonColor, option->invoke);
      } else {
        Engine::SceneObject& row = Box(card, option->name, position, {rowWidth, rowHeight});
        Fill(row, valueColor, false);
        Label(row, option->name, 44, textColor, true, 30);
        // Read once, so the text stays as it was on opening. An entry with neither function gets
        // an empty text, as calling an empty std::function throws. This second label shares the
        // row with the name, so it is moved to the right.
        Label(row, option->read ? option->read() : "", 48, headerColor, false, 30).alignment =
            Engine::Alignment::MiddleRight;
      }
      y -= rowHeight + gap;
    }
  }
  // Placed from the card's bottom edge and not from y: on the 816 card its centre is at -408 + 20
  // + 75 = -313.
  AddButton(card, "CLOSE", {0, -top + margin / 2 + closeHeight / 2}, {420, 120}, closeColor, [this] { Close(); });
}

Engine::SceneObject& Panel::Box(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 position,
                                Engine::Vector2 size) {
  Engine::SceneObject& object = GetScene().CreateObject(name, &parent);
  auto& rect = object.AddComponent<Engine::RectTransform>();
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(position);
  return object;
}

void Panel::Fill(Engine::SceneObject& object, const Engine::Color& color, bool raycast) const {
  auto& image = object.AddComponent<Engine::UiImage>();
  image.color = color;
  image.raycastTarget = raycast;
  if (sprite) {
    image.sprite = sprite;
    image.type = Engine::ImageType::Sliced;
    image.border = border;
  }
}

Engine::Text& Panel::Label(Engine::SceneObject& parent, const std::string& text, float fontSize,
                           const Engine::Color& color, bool left, float inset) {
  Engine::SceneObject& object = GetScene().CreateObject("Label", &parent);
  auto& rect = object.AddComponent<Engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // Relative to the stretched anchors, this takes inset off both sides: 30 in a row 860 wide
  // leaves 800 for the text.
  rect.sizeDelta = {-2 * inset, 0};
  auto& label = object.AddComponent<Engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = left ? Engine::Alignment::MiddleLeft : Engine::Alignment::MiddleCenter;
  label.wrap = false;
  label.outlineColor = outlineColor;
  label.outlineWidth = 4;
  // The text lies over its button and would otherwise take the press itself.
  label.raycastTarget = false;
  return label;
}

void Panel::AddButton(Engine::SceneObject& parent, const std::string& caption, Engine::Vector2 position,
                      Engine::Vector2 size, const Engine::Color& color, std::function<void()> onClick) {
  Engine::SceneObject& object = Box(parent, caption, position, size);
  // Unlike a value row's, this fill takes presses, as the button needs a graphic that can be hit.
  Fill(object, color, true);
  Label(object, caption, 48, textColor, false, 0);
  auto& button = object.AddComponent<Engine::Button>();
  button.onClick.Add(*this, std::move(onClick));
}

}  // namespace DebugPanel
