#pragma once
// The test player's route through each shipped level: the gates it takes, by their zones, and the drones it lands
// on. They fit the levels as tools/make_content.py writes them.
#include <map>
#include <string>

#include "tests/play/support/test_player.h"

namespace PlayTesting {

/// Each level's route: the gates taken, by their zones, and the drones landed on.
inline const std::map<std::string, Plan>& Routes() {
  static const std::map<std::string, Plan> routes = {
      {"1",
       {.gates = {"Stat gates 1/Good", "Dual shot gate 1/Gate", "Spread shot gate 1/Gate", "Win Line"},
        .stomps = {"Bouncy 1", "Patrol 2"}}},
      {"2", {.gates = {"Stat gates 1/Good", "Win Line"}}},
      {"3", {.gates = {"Dual shot gate 1/Gate", "Stat gates 1/Good", "Win Line"}, .hunt = true}},
      {"4", {.gates = {"Spread shot gate 1/Gate", "Stat gates 1/Good", "Win Line"}, .hunt = true}},
      {"5",
       {.gates = {"Stat gates 1/Good", "Dual shot gate 1/Gate", "Win Line"},
        .stomps = {"Bouncy 2", "Bouncy 4"},
        .hunt = true}},
      {"6", {.gates = {"Spread shot gate 1/Gate", "Stat gates 1/Good", "Win Line"}, .hunt = true}},
      {"7", {.gates = {"Spread shot gate 1/Gate", "Dual shot gate 2/Gate", "Win Line"}, .hunt = true}},
      {"8",
       {.gates = {"Stat gates 1/Good", "Stat gates 2/Good", "Stat gates 3/Good", "Stat gates 4/Good",
                  "Stat gates 5/Good", "Win Line"},
        .hunt = true}},
      {"9",
       {.gates = {"Stat gates 1/Good", "Spread shot gate 1/Gate", "Stat gates 2/Good", "Stat gates 3/Good", "Win Line"},
        .hunt = true}},
      {"10",
       {.gates = {"Spread shot gate 1/Gate", "Stat gates 1/Good", "Stat gates 2/Good", "Dual shot gate 2/Gate",
                  "Stat gates 3/Good", "Win Line"},
        .hunt = true}},
  };
  return routes;
}

}  // namespace PlayTesting
