/*
 * Lets content choose a text and the measure it shows, both described as fields, while the screen
 * manager arrives by injection. The enum's names are given to the engine by a specialisation after
 * the class.
 */
#pragma once
/// ShowScreenAttribute: a native sample's text with one measure of the device's screen.
#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "framework/native/screen_manager.h"

namespace Vexmoor::Native::Samples {

class ShowScreenAttribute final : public Engine::Component {
 public:
  enum class ScreenAttribute { Height = 0, Width = 1, ScaleFactor = 2 };

  static void Describe(Engine::Type<ShowScreenAttribute>& type) {
    type.Field("screenAttributeText", &ShowScreenAttribute::screenAttributeText)
        .Field("screenAttribute", &ShowScreenAttribute::screenAttribute)
        .Inject(&ShowScreenAttribute::_screenManager);
  }

  Engine::Ref<Engine::Text> screenAttributeText;
  // Used when nothing sets the field.
  ScreenAttribute screenAttribute = ScreenAttribute::Height;

 private:
  void OnStart() override;

  Engine::Ref<ScreenManager> _screenManager;
};

}  // namespace Vexmoor::Native::Samples

template <>
struct Engine::EnumNames<Vexmoor::Native::Samples::ShowScreenAttribute::ScreenAttribute> {
  using E = Vexmoor::Native::Samples::ShowScreenAttribute::ScreenAttribute;
  // The size is written out, so a new enumerator needs both a larger size and its own pair;
  // raising the size alone would add an entry with an empty name.
  static constexpr std::array<std::pair<E, std::string_view>, 3> values{
      {{E::Height, "Height"}, {E::Width, "Width"}, {E::ScaleFactor, "ScaleFactor"}}};
};
