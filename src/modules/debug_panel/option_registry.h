#pragma once
/// OptionRegistry: the option classes a debug options panel lists, each adding its entries when the panel opens.
/// One per Application: app.Service<DebugPanel::OptionRegistry>().
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "modules/debug_panel/option_list.h"

namespace Engine {
class Application;
}

namespace DebugPanel {

class OptionRegistry final : public Engine::Object {
 public:
  explicit OptionRegistry(Engine::Application& /*app*/) {}

  /// describe adds owner's entries; it is dropped once owner is gone.
  void Add(const Engine::Object& owner, std::function<void(OptionList&)> describe);
  /// The entries of every live option class, in the order they were added.
  OptionList Collect();

 private:
  std::vector<std::pair<Engine::Ref<const Engine::Object>, std::function<void(OptionList&)>>> _sources;
};

}  // namespace DebugPanel
