#pragma once
/// Layers: the names of the 32 layers an object can be on, as content and code refer to them.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Named layers 0 to 31.
class Layers {
 public:
  Layers();
  /// -1 for a name that no layer has.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  void SetName(int layer, std::string name);

 private:
  std::vector<std::string> _names;
};

}  // namespace Engine
