#pragma once
// The test player's route through each shipped level: the gates it takes, by their zones, the drones it lands on,
// and whether it hunts the drones below. tools/make_content.py writes them from each level's layout, to
// tools/playthroughs/routes.json: {"LEVEL": {"gates": [...], "stomps": [...], "hunt": true, "restOn": "path"}}.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "tests/play/support/test_player.h"

namespace PlayTesting {

/// Throws std::runtime_error when the file cannot be read or is not such an object.
inline std::map<std::string, Plan> ReadRoutes(const std::filesystem::path& file) {
  const std::optional<std::string> text = Engine::ReadFile(file);
  if (!text) throw std::runtime_error(file.string() + ": no such file; run tools/make_content.py");
  const Engine::Value document = Engine::ParseJson(*text, file.string());
  auto names = [](const Engine::Value* list) {
    std::vector<std::string> result;
    if (list != nullptr) {
      for (const Engine::Value& item : list->AsArray()) result.push_back(item.AsString());
    }
    return result;
  };
  std::map<std::string, Plan> routes;
  for (const auto& [level, route] : document.Members()) {
    Plan& plan = routes[level];
    plan.gates = names(route.Find("gates"));
    plan.stomps = names(route.Find("stomps"));
    if (const Engine::Value* hunt = route.Find("hunt")) plan.hunt = hunt->AsBool();
    if (const Engine::Value* rest = route.Find("restOn")) plan.restOn = rest->AsString();
  }
  return routes;
}

/// The routes of the levels in assets (the shipped folder), read once.
inline const std::map<std::string, Plan>& Routes(const std::filesystem::path& assets) {
  static const std::map<std::string, Plan> routes =
      ReadRoutes(assets.parent_path() / "tools" / "playthroughs" / "routes.json");
  return routes;
}

}  // namespace PlayTesting
