/*
 * Stores functions, not entries: each Collect runs them into a new list, so the entries may differ
 * from one opening to the next.
 */
#include "modules/debug_panel/option_registry.h"

namespace DebugPanel {

void OptionRegistry::Add(const Engine::Object& owner, std::function<void(OptionList&)> describe) {
  _sources.emplace_back(Engine::Ref<const Engine::Object>(owner), std::move(describe));
}

OptionList OptionRegistry::Collect() {
  // Swept before the loop, as a function may still refer to its owner.
  std::erase_if(_sources, [](const auto& source) { return source.first.Get() == nullptr; });
  OptionList list;
  for (const auto& [owner, describe] : _sources) describe(list);
  return list;
}

}  // namespace DebugPanel
