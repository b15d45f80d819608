/*
 * Keeps 32 layer slots, five of them named at first, and looks them up by name or number; an empty
 * name marks an unnamed slot and is never matched.
 */
#include "engine/scene/layers.h"

#include <utility>

namespace Engine {

Layers::Layers() : _names(32) {
  _names[0] = "Default";
  _names[1] = "TransparentFX";
  _names[2] = "Ignore Raycast";
  _names[4] = "Water";
  _names[5] = "UI";
}

int Layers::NameToLayer(std::string_view name) const {
  for (std::size_t i = 0; i < _names.size(); ++i) {
    if (!_names[i].empty() && _names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Throws std::out_of_range outside 0 to 31; -1 converts to a huge index and throws too.
const std::string& Layers::LayerToName(int layer) const { return _names.at(static_cast<std::size_t>(layer)); }

void Layers::SetName(int layer, std::string name) { _names.at(static_cast<std::size_t>(layer)) = std::move(name); }

}  // namespace Engine
